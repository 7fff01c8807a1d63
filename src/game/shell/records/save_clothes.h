#pragma once

#include <vector>

#include "engine/save/saver.h"
#include "game/creator/color_preset.h"
#include "game/creator/colors/mirelo_gradient.h"

namespace mirelo {

class CharCreatorMain;
class ClothesManager;

struct ClothesData {
    std::vector<int> items;
    /// Older games kept only these, in place of `gradients`.
    std::vector<Color> colors;
    std::vector<MireloGradient> gradients;
    std::vector<ColorPreset> colorPresets;

    void Describe(RecordFields& field) {
        field("items", items), field("colors", colors);
        field("gradients", gradients), field("colorPresets", colorPresets);
    }
};

inline constexpr const char* kClothesSaveKey = "Clothes";

/// Saves what the player wears, every colour record (the café's wall and floor among them) and the colour presets.
class SaveClothes : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<ClothesManager> clothesManager;
    Ref<CharCreatorMain> ccMain;
    ClothesData m_data;

private:
    void ApplyColors() const;
    void ApplyItems() const;
};

}  // namespace mirelo
