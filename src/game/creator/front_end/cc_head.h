#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/creator/panels/char_creator_face.h"

namespace mirelo {

class CC_Main;
class HsvPicker;
class UiImage;

/// The face tab. A group is one of the face's slots; the face itself is kept by `CharCreatorFace`.
class CC_Head : public Component {
public:
    /// Takes the layer off when it is the one worn.
    void Equip(int group, const std::string& targetTex);
    /// Opens the colour picker on the group.
    void Picker(int group);
    void SetColor(int group, Color color);
    void UpdateEquipped();

    void OnEnable() override;

    Ref<CC_Main> ccMain;
    Ref<CharCreatorFace> oldFace;
    Ref<HsvPicker> colorPicker;
    /// By group, the buttons' pictures that show its colour.
    std::array<std::vector<Ref<UiImage>>, kFaceSlotCount> tinted;

private:
    void UpdateImages(int group) const;
};

}  // namespace mirelo
