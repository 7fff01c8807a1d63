#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/runtime.h"

namespace mirelo {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // hertz

    bool operator==(const Resolution&) const = default;
};

/// What the game knows and wants of its window. The window keeps it true; without one it is simply 1280 x 720.
class Screen : public Service {
public:
    struct Wish {
        Resolution resolution;
        bool fullScreen = false;
    };

    /// The window follows before the next frame.
    void SetResolution(Resolution resolution, bool full) { wish = Wish{resolution, fullScreen = full}; }

    Vec2i size{1280, 720};  // pixels
    bool fullScreen = false;
    /// What the display offers, smallest first.
    std::vector<Resolution> resolutions{{1280, 720, 60}};
    bool verticalSync = true;
    /// Pictures a second; 0 for no limit below the logic's own rate.
    int pictureRateLimit = 0;
    std::optional<Wish> wish;
    /// Whether the window has the keyboard, and how often it has lost it: a loss and a return within one frame
    /// still count.
    bool focused = true;
    int focusLosses = 0;
};

}  // namespace mirelo
