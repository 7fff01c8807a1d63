#include "game/presentation/rendering/quality_follower.h"

#include "engine/render/graphics.h"
#include "game/presentation/rendering/effects/antialiasing.h"
#include "game/presentation/rendering/grass/grass_depth.h"
#include "game/presentation/rendering/grass/grass_follow_player.h"
#include "game/presentation/rendering/grass/grass_procedural.h"
#include "game/presentation/rendering/pp_compute_multipass.h"

namespace mirelo {
namespace {

constexpr float kRowsPerOutlinePixel = 720;
constexpr float kMostOversampledRows = 2160;
constexpr float kGrassLead = 0.36f;  // of the grid's side, so that little of it lies behind the camera
/// Layers of shell grass under the tufts at each level: only the finest two have the room for them.
constexpr int kShellLayers[Graphics::kQualityLevels] = {0, 0, 0, 0, 10, 14};
/// Layers of the creator's lawn, each of which is drawn over all of it: the lowest level has half.
constexpr int kLawnLayers[Graphics::kQualityLevels] = {5, 10, 10, 10, 10, 10};

}  // namespace

void QualityFollower::OnFrame() {
    const Quality& quality = Use<Graphics>().CurrentQuality();
    Camera& camera = outline->Cam();
    camera.renderScale =
        std::min(quality.renderScale, std::max(1.0f, kMostOversampledRows / camera.PixelRect().size.y));
    outline->outlinePixelWidth = static_cast<float>(camera.PixelSize().y) / kRowsPerOutlinePixel;
    if (grass) {
        grass->gridSize = quality.grassGridSize;
        grass->cameraLead.x = kGrassLead * grass->spacing * static_cast<float>(grass->gridSize);
    }
    if (antialiasing) antialiasing->mode = Antialiasing::ModeFor(Use<Graphics>().QualityLevel() == 0);
    if (lawn) lawn->SetLayers(kLawnLayers[Use<Graphics>().QualityLevel()]);
    if (shells) {
        const int layers = kShellLayers[Use<Graphics>().QualityLevel()];
        if (layers > 0 && layers != shells->Layers) shells->SetLayers(layers);
        shells->SetEnabled(layers > 0);
    }
}

}  // namespace mirelo
