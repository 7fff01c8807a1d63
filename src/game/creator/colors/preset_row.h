#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorMain;
class UiButton;
struct ColorPreset;

/// What both colour pickers have: a swatch for each of the hub's presets, one of them current.
class PresetRow : public Component {
public:
    /// Gives the picker the current preset's colour.
    virtual void LoadPreset() = 0;
    /// Keeps the picker's colour in the current preset.
    virtual void SavePreset() = 0;
    void SelectPreset(bool right);
    void SelectPreset(int num);
    void Pulse() const;

    Ref<CharCreatorMain> ccMain;
    /// Each has a child "Swatch".
    std::vector<Ref<UiButton>> presetButtons;

protected:
    ColorPreset& CurrentPreset() const;
    UiButton& CurrentButton() const;
    void ShowPresets() const;
    void ReadPresetActions();
};

}  // namespace mirelo
