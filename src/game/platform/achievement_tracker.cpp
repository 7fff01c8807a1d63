/*
 * Checks an achievement's number and raises OnUnlock with it; a number outside 1 to kLastNumber is
 * logged as an error and raises nothing.
 */
#include "game/platform/achievement_tracker.h"

#include "engine/core/log.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

Ref<AchievementTracker> AchievementTracker::AT() {
    return MireloGlobal::achievements();
}

void AchievementTracker::UnlockAchievement(int number) {
    if (number < 1 || number > kLastNumber) return LogError("Invalid achievement id");
    LogDebug("Unlocking achievement {}", number);
    OnUnlock.Raise(number);
}

}  // namespace mirelo
