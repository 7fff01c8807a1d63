#pragma once

#include "engine/scene/component.h"

namespace mirelo {

/// The one way in for achievements, which go by number. It keeps nothing: callers remember what they have reported.
class AchievementTracker : public Component {
public:
    static constexpr int kCompleteKitchen = 11;
    static constexpr int kLastNumber = 13;

    /// Nothing outside the world.
    static Ref<AchievementTracker> AT();
    void UnlockAchievement(int number);

    /// Where an online service listens.
    Event<int> OnUnlock;
};

}  // namespace mirelo
