#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace mirelo {

class UiText;

/// A developer's read-out of the time from one frame to the next, by the machine's clock.
class fps : public Component {
public:
    /// Marks the kitchen as complete, to try its achievement.
    void test();

    void OnFirstFrame() override;
    void OnFrame() override;

    bool ShowFPS = false;
    float deltaTime = Time::kFrameSeconds;  ///< smoothed
    Ref<UiText> label;

private:
    std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace mirelo
