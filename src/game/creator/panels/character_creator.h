#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

/// Shows one object, or none, of each of its slots.
class CharacterCreator : public Component {
public:
    struct StyleSlot {
        std::string Name;
        std::vector<Ref<SceneObject>> items;
        int current = -1;
    };

    /// In every slot that has it.
    void SetItem(const SceneObject& item);
    void SetItem(int style, int item);
    /// -1 when no slot has that name.
    int GetStyleIndex(std::string_view name) const;

    std::vector<StyleSlot> StyleSlots;
};

}  // namespace mirelo
