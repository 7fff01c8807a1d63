/*
 * Swaps which object of a slot is active: a lookup by object ends in the index form, which does
 * the switching.
 */
#include "game/creator/panels/character_creator.h"

#include <algorithm>

namespace mirelo {

void CharacterCreator::SetItem(const SceneObject& item) {
    for (int style = 0; style < std::ssize(StyleSlots); ++style)
        for (int index = 0; index < std::ssize(StyleSlots[style].items); ++index)
            if (StyleSlots[style].items[index] == &item) SetItem(style, index);
}

void CharacterCreator::SetItem(int style, int item) {
    StyleSlot& slot = StyleSlots.at(style);
    // An index of -1, as `current` or as `item`, stands for none. The old one goes off first, so
    // choosing the same index again leaves it shown.
    if (slot.current >= 0) slot.items.at(slot.current)->SetActive(false);
    slot.current = item;
    if (item >= 0) slot.items.at(item)->SetActive(true);
}

int CharacterCreator::GetStyleIndex(std::string_view name) const {
    const auto found = std::ranges::find(StyleSlots, name, &StyleSlot::Name);
    return found == StyleSlots.end() ? -1 : static_cast<int>(found - StyleSlots.begin());
}

}  // namespace mirelo
