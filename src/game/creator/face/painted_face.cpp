/*
 * Copies the baker's skin colour onto the skin pieces each late frame, and passes the head's blend
 * shape weights to the face shader as shares of full weight, packed into one vector for the lids
 * and one for the mouth.
 */
#include "game/creator/face/painted_face.h"

#include <algorithm>

#include "engine/render/meshes/mesh_renderer.h"
#include "game/creator/face/feature_ink.h"
#include "game/creator/face/texture_combine.h"

namespace mirelo {
namespace {

// Full talk with no smile gives 0.6 as the mouth's second number, while a smile of 0.8 outweighs
// it.
constexpr float kTalkWidth = 0.6f;

}  // namespace

void PaintedFace::OnLateFrame() {
    for (MeshRenderer* piece : skin) piece->properties.SetColor("_BaseColor", baker->skinColor);

    const auto weight = [this](const char* shape) {
        return head->BlendShapeWeight(head->BlendShapeIndex(shape)) / SkinnedMeshRenderer::kFullWeight;
    };
    const float talk = weight("Talk"), smile = weight("Smile");
    Properties& face = head->properties;
    face.SetColor("_ColorEyelash", FeatureInkOn(baker->skinColor, baker->EyelashColor));
    face.SetVector("_Lids", Vec3(weight("BlinkL"), weight("BlinkR"), weight("Joy")));
    face.SetVector("_Mouth", Vec3(std::max({talk, smile, weight("Surprised")}), std::max(smile, talk * kTalkWidth),
                                  std::max(weight("Sad"), weight("Angry"))));
}

}  // namespace mirelo
