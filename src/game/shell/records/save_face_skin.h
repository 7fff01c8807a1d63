#pragma once

#include "engine/save/saver.h"

namespace mirelo {

class CharCreatorFace;
class TextureCombine;

struct SkinData {
    Color skinColor;
    /// Both by face slot.
    std::vector<Color> color;
    std::vector<int> slotCurrent;
    /// False marks the earlier order of the slots.
    bool reorderedUpdate = false;

    void Describe(RecordFields& field);
};

inline constexpr const char* kFaceSaveKey = "Face";

/// Saves the skin colour and the face's layers, and bakes the face when they are loaded.
class SaveFaceSkin : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<CharCreatorFace> faceCreator;
    Ref<TextureCombine> baker;
};

}  // namespace mirelo
