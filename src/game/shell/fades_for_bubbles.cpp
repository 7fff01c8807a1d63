/*
 * Makes an object see-through while it covers the spot a bubble points at. Late in each frame the
 * object's box on the screen is tested against the ends of the drawn pointers, the opacity moves
 * towards the result, and the materials are rewritten only when it has changed.
 */
#include "game/shell/fades_for_bubbles.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/player/parts/target_marker.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

void FadesForBubbles::OnLateFrame() {
    const float wanted = BeforeWhatBubblesPointAt() ? fadedOpacity : 1;
    // At the default 4 per second, going from 1 to 0.6 takes a tenth of a second.
    const float shown = MoveTowards(opacity, wanted, opacityPerSecond * Time::Delta());
    if (shown != opacity) Draw(shown);
}

bool FadesForBubbles::BeforeWhatBubblesPointAt() const {
    const Camera* camera = Camera::Main();
    // Without a main camera or a box on the screen the object hides nothing, so it turns solid
    // again.
    const std::optional<Rect> seen = camera ? DrawnOnScreen(*camera, Owner(), true) : std::nullopt;
    if (!seen) return false;
    return std::ranges::any_of(Use<TargetMarkers>().drawnFor,
                               [&](const TargetMarkers::Drawn& drawn) { return seen->Contains(drawn.pointerEnd); });
}

void FadesForBubbles::Draw(float shown) {
    // Gathered at the first change, while the materials are still untouched, so solid is a true
    // copy. Renderers added later are not included.
    if (pieces.empty())
        for (Renderer* renderer : Owner().GetAllInChildren<Renderer>(Inactive::Include))
            pieces.push_back({renderer, renderer->OwnMaterial()});
    opacity = shown;
    for (Piece& piece : pieces) {
        if (!piece.renderer) continue;
        Material& material = piece.renderer->OwnMaterial();
        // Starting from the solid copy each time gives back the original blend and depth state
        // once opacity reaches 1.
        material = piece.solid;
        if (opacity >= 1) continue;
        material.state.blend = Blend::Alpha;
        material.state.depthFirst = true;
        material.SetOpacity(opacity);
    }
}

}  // namespace mirelo
