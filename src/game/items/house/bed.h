#pragma once

#include "game/items/house/chair.h"

namespace mirelo {

/// Saves the game, lays the player down and moves the clock on to the morning.
class Bed : public Chair {
public:
    void Use(SceneObject& user) override;
    void Stop(SceneObject& user) override;
    void StopImmediate(SceneObject* user) override;
    /// -1 lies facing left; anything else, right.
    void Sit(float side);
    /// Which side of `forward` the direction is on: 1, -1 or 0.
    static float AngleDir(Vec3 forward, Vec3 direction, Vec3 up);

    /// From either side or the foot: she lies down over the mattress, not through a back or arm.
    std::optional<std::vector<Vec3>> WayToUse(Vec3) const override { return std::vector<Vec3>{}; }
    /// By day the night runs on to tomorrow's morning, which the offer says, so that no day is lost unawares.
    static const char* OfferAt(float hour);
    void OnCreate() override { promptLabel = OfferAt(kNight); }
    void OnFrame() override;

private:
    static constexpr float kNight = 0;
};

}  // namespace mirelo
