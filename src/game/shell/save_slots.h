#pragma once

namespace mirelo {

inline constexpr int kNoSlot = -1;
/// Slots 0 to 3.
inline constexpr int kManualSlotCount = 4;
inline constexpr int kFirstAutoSlot = 4;
inline constexpr int kLastAutoSlot = 5;
inline constexpr int kSettingsSlot = 6;

constexpr bool IsManualSlot(int slot) {
    return slot >= 0 && slot < kManualSlotCount;
}

}  // namespace mirelo
