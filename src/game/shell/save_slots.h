#pragma once

namespace mirelo {

inline constexpr int kNoSlot = -1;
/// Slots 0 to 3.
inline constexpr int kManualSlotCount = 4;
inline constexpr int kFirstAutoSlot = 4;
inline constexpr int kLastAutoSlot = 5;
inline constexpr int kSettingsSlot = 6;

inline constexpr float kLongAlertSeconds = 5;
inline constexpr const char* kUnreadableSaveAlert = "That save is damaged and cannot be loaded";
inline constexpr const char* kDamagedSlotLabel = "Damaged save";
inline constexpr const char* kOlderSaveNotice = "Older Save Continued";
inline constexpr const char* kSettingsResetAlert = "Your settings could not be read and were reset";
inline constexpr const char* kDamagedNotice = "Your save is damaged and cannot be continued";
inline constexpr const char* kDamagedNoticeAutosaveLoads = "Damaged Save Autosave Loads";
inline constexpr const char* kSlotDayLabel = "Day {day}";
inline constexpr const char* kSlotDaySeparator = "  ·  ";

/// What a slot of the list holds, as its icon shows.
enum class SlotState { Empty, Saved, Damaged };

constexpr bool IsManualSlot(int slot) {
    return slot >= 0 && slot < kManualSlotCount;
}

bool HasSave(int slot);
/// Tells the player of a save that failed.
void AlertUnlessSaved(bool saved);

}  // namespace mirelo
