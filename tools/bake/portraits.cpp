// A *.portraits.lua file names people's models; each becomes a picture of head and shoulders beside it.

#include <algorithm>

#include "engine/assets/model.h"
#include "engine/script/data.h"
#include "job.h"
#include "sketch.h"

namespace mirelo::bake {
namespace {

constexpr int kPixels = 384;
constexpr float kChestHeight = 0.8f;
constexpr float kFrameMetres = 0.8f;

void BakePortraits(Job& job) {
    // Has to outlive the loop, since each posing points at a clip inside it.
    const Model motion = DecodeModel(job.ReadBaked("models/human/motion.glb"));
    const auto idle = std::ranges::find(motion.clips, "Idle Arm", &Clip::name);
    for (const auto& [name, row] : Data::Parse(job.Text(), job.Path()).Fields()) {
        const Model model = DecodeModel(job.ReadBaked("models/" + row[0].Text() + ".glb"));
        const float height = row["height"].Float(kFrameMetres);
        // The centre rises with the height, so the lower edge stays at the chest: the default 0.8
        // gives a centre of 1.2 and a frame from about 0.8 to 1.6 m, and a height of 1 reaches
        // about 1.8 m.
        const SketchView view{
            .yawDegrees = -16, .pitchDegrees = 2, .centre = {0, kChestHeight + height / 2, 0}, .metresAcross = height};
        Posing posing;
        // Without the clip the pointer is null; the end iterator must not be dereferenced.
        posing.clip = idle == motion.clips.end() ? nullptr : idle->get();
        posing.blendShapes = {"Smile"};
        job.Write(job.Folder() + name + ".png", EncodePng(Sketch(Posed(model, posing), view, kPixels)));
    }
}

const AddKind kPortraits({"portraits", 1, "images/", ".portraits.lua", BakePortraits, 1});

}  // namespace
}  // namespace mirelo::bake
