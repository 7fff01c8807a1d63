#pragma once

namespace mirelo {

/// The player's situation, as a set of flags. Control prompts show and hide by it.
enum class ControlMode : int {
    None = 0,
    Default = 1,
    HoldSmall = 0x2,
    HoldBig = 0x4,
    InCafe = 0x8,
    Furniture = 0x10,
    Mounted = 0x20,
    Toy = 0x40,
    Fly = 0x80,
    HoldThrow = 0x100,
    HoldPour = 0x200,
    Tiny = 0x400,
    HoldUse = 0x800,
};

constexpr ControlMode operator|(ControlMode a, ControlMode b) {
    return ControlMode(int(a) | int(b));
}
constexpr ControlMode operator&(ControlMode a, ControlMode b) {
    return ControlMode(int(a) & int(b));
}
constexpr ControlMode operator~(ControlMode a) {
    return ControlMode(~int(a));
}
constexpr ControlMode& operator|=(ControlMode& a, ControlMode b) {
    return a = a | b;
}
constexpr bool HasAny(ControlMode mode, ControlMode flags) {
    return (mode & flags) != ControlMode::None;
}

}  // namespace mirelo
