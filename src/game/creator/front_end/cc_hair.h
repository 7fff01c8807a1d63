#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CharCreatorClothes;
class HsvPicker;
class UiImage;
struct Item;

/// The hair tab. The style is an item and the colour its slot's record, so both are saved with the clothes.
class CC_Hair : public Component {
public:
    void Picker_Hair();
    void SetColor(Color color);
    /// Takes the style off when it is the one worn.
    void SetHairstyle(const Item& style);

    void OnEnable() override { Refresh(); }

    Ref<CharCreatorClothes> clothes;
    /// The pictures that show the hair's colour.
    std::vector<Ref<UiImage>> hairColorPickers;
    Ref<HsvPicker> colorPicker;

private:
    void Refresh();
};

}  // namespace mirelo
