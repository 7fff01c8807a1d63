#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorMain;
class UiButton;
class UiImage;
class UiText;
struct ColorPreset;

/// What both colour pickers have: a swatch for each of the hub's presets, one of them current.
class PresetRow : public Component {
public:
    /// Gives the picker the current preset's colour.
    virtual void LoadPreset() = 0;
    /// Keeps the picker's colour in the current preset.
    virtual void SavePreset() = 0;
    /// What saving would keep.
    virtual Color ColorOnShow() const = 0;
    void SelectPreset(bool right);
    void SelectPreset(int num);
    /// The player's own pick of a swatch, which only marks it: "Use Swatch", or a click on it, puts its colour on.
    void PickPreset(int num);
    void Pulse() const;

    Ref<CharCreatorMain> ccMain;
    /// Each has a child "Swatch".
    std::vector<Ref<UiButton>> presetButtons;
    /// On the button that loads the current preset, its colour; on the one that saves, the colour on show: each says
    /// which colour it puts where. Optional.
    Ref<UiImage> loadChip;
    Ref<UiImage> saveChip;
    /// Says how to put on a picked swatch's colour while it is not the one on show. Optional.
    Ref<UiText> pickedNote;

protected:
    ColorPreset& CurrentPreset() const;
    UiButton& CurrentButton() const;
    int PresetCount() const;
    /// On opening: the swatches tinted, none picked yet.
    void ShowPresets();
    /// The preset keys, and the chips kept up with what they would do.
    void ReadPresetActions();

private:
    bool picked = false;  // since the picker opened, or its colour last changed hands with a swatch
};

}  // namespace mirelo
