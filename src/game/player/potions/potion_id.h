#pragma once

namespace mirelo {

/// No bird changes size before the first entry of this quest is done.
inline constexpr const char* kFlyingQuest = "Flying Lessons";

/// The item ids of the potions, which decide what they do.
namespace potion_id {
enum : int {
    kAnimalSize = 1,
    kNight = 2,
    kDay = 3,
    kRain = 4,
    kClearSky = 5,
    kSnow = 6,
    kBroomstick = 40,
    kStopTime = 48,
    kFastTime = 49,
    kTeleport = 50,
    kMagicHair = 86,
    kDreamer = 128,
    kFloaty = 135,
    kCat = 148,
    kInversion = 149,
    kRoyalFlower = 150,
    kSundae = 184,
    kPowerMakeover = 225,
    kDance = 255,
    kGriffin = 285,
    kOutline = 290,
    kBigHead = 343,
    kSmallHead = 344,
};
}  // namespace potion_id

}  // namespace mirelo
