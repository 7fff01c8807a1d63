#pragma once

/// The names of the actions that the game asks `Input` about. Their controls are in assets/controls.lua.
namespace mirelo::InputAction {

inline constexpr const char* MoveHorizontal = "Move Horizontal";
inline constexpr const char* MoveVertical = "Move Vertical";
inline constexpr const char* CameraHorizontal = "Camera Horizontal";
inline constexpr const char* CameraVertical = "Camera Vertical";
inline constexpr const char* Zoom = "Zoom";
inline constexpr const char* Jump = "Jump";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* PlayerSpeed = "PlayerSpeed";
inline constexpr const char* Grab = "Grab";
inline constexpr const char* Store = "Store";
inline constexpr const char* Pet = "Pet";
inline constexpr const char* Mount = "Mount";
inline constexpr const char* UseToy = "Use Toy";
inline constexpr const char* Inventory = "Inventory";
inline constexpr const char* AnimalMenu = "Animal Menu";
inline constexpr const char* JournalNPC = "JournalNPC";
inline constexpr const char* JournalAnimals = "JournalAnimals";
inline constexpr const char* JournalQuests = "JournalQuests";
inline constexpr const char* JournalMap = "JournalMap";
inline constexpr const char* CharacterCreator = "CharacterCreator";
inline constexpr const char* FurnitureMode = "Furniture Mode";
inline constexpr const char* GrabFurniture = "Grab Furniture";
inline constexpr const char* RotateLeft = "Rotate Left";
inline constexpr const char* RotateRight = "Rotate Right";
inline constexpr const char* StoreFurniture = "Store Furniture";
inline constexpr const char* HoldToMoveObject = "Hold To Move Object";
inline constexpr const char* MoveObjectHorizontal = "Move Object Horizontal";
inline constexpr const char* MoveObjectVertical = "Move Object Vertical";
inline constexpr const char* Flip = "Flip";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* UISubmit = "UISubmit";
inline constexpr const char* UICancel = "UICancel";
inline constexpr const char* UIOption = "UIOption";
inline constexpr const char* UIOption2 = "UIOption2";
inline constexpr const char* UITabLeft = "UITabLeft";
inline constexpr const char* UITabRight = "UITabRight";
inline constexpr const char* Enter = "Enter";
inline constexpr const char* HideUI = "Hide UI";

}  // namespace mirelo::InputAction

/// Sets of bindings that are on only some of the time.
namespace mirelo::InputCategory {

/// On while latte art is poured, so that a pad without paddles can set the jug's stream.
inline constexpr const char* Decorating = "Decorating";
inline constexpr const char* FurnitureMode = "Furniture Mode";
inline constexpr const char* Hidden = "Hidden";
/// On whenever a screen or a conversation has the controls, so that the direction pad can steer it.
inline constexpr const char* Menus = "Menus";

}  // namespace mirelo::InputCategory
