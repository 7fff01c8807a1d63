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

    // What the item buttons call
    void SelectPupil(const std::string& texture) { Equip(kPupil, texture); }
    void SelectEyeShine(const std::string& texture) { Equip(kEyeShine, texture); }
    void SelectEyebrow(const std::string& texture) { Equip(kEyebrow, texture); }
    void SelectLash(const std::string& texture) { Equip(kEyelash, texture); }
    void SelectMouthShape(const std::string& texture) { Equip(kMouth, texture); }
    void SelectLipsSheen(const std::string& texture) { Equip(kLips, texture); }
    void SelectBlush(const std::string& texture) { Equip(kBlush, texture); }
    void SelectEyeliner(const std::string& texture) { Equip(kEyeliner, texture); }
    void SelectAcc1(const std::string& texture) { Equip(kAccessory1, texture); }
    void SelectAcc2(const std::string& texture) { Equip(kAccessory2, texture); }
    void SelectAcc3(const std::string& texture) { Equip(kAccessory3, texture); }

    // What the colour buttons call
    void Picker_Iris() { Picker(kIris); }
    void Picker_Pupil() { Picker(kPupil); }
    void Picker_Eyebrow() { Picker(kEyebrow); }
    void Picker_Lash() { Picker(kEyelash); }
    void Picker_Lipstick() { Picker(kLips); }
    void Picker_Blush() { Picker(kBlush); }
    void Picker_Eyeliner() { Picker(kEyeliner); }
    void Picker_Acc1() { Picker(kAccessory1); }
    void Picker_Acc2() { Picker(kAccessory2); }
    void Picker_Acc3() { Picker(kAccessory3); }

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
