#pragma once

#include "game/items/house/chair.h"

namespace mirelo {

class ScreenFade;

/// Saves the game, sets down any animal she has with her, lays her down, and moves the clock on to the morning while
/// the screen is dark.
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
    /// The same at any hour: the night always runs on to the next 6:00.
    static constexpr const char* kOffer = "Save & Sleep";
    void OnCreate() override { promptLabel = kOffer; }
    void OnFrame() override;
    /// From lying down until the morning has faded up; getting up waits till then.
    bool Asleep() const { return asleep; }

private:
    /// Where an animal she brought is set down: on the floor a little to the side of where she stood.
    Vec3 SpotBeside(Vec3 stood) const;
    Routine Night(Ref<ScreenFade> fade);
    static void TurnTheDay();

    bool asleep = false;
};

}  // namespace mirelo
