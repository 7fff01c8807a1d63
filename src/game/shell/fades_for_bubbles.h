#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Fades what is drawn under its object while it stands before what a bubble points at, as her own rain cloud hangs
/// over the shop the bubble leads her to; solid again once it hides none.
class FadesForBubbles : public Component {
public:
    void OnLateFrame() override;

    float fadedOpacity = 0.6f;
    float opacityPerSecond = 4;

private:
    /// Whether a bubble drawn last frame points into its box on the screen.
    bool BeforeWhatBubblesPointAt() const;
    void Draw(float shown);

    struct Piece {
        Ref<Renderer> renderer;
        Material solid;
    };
    std::vector<Piece> pieces;
    float opacity = 1;
};

}  // namespace mirelo
