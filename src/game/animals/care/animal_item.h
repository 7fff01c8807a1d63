#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/items/item.h"

namespace mirelo {

/// The one hat that an animal wears.
class AnimalItem : public Component {
public:
    Ref<SceneObject> head;  ///< the hat's parent
    /// Added to the hat's own seat.
    Vec3 localPos;
    Vec3 localEuler;
    Vec3 localScale{1};  ///< only x counts

    Ref<SceneObject> equippedItem;
    std::optional<Item> currentItem;
    /// The colours last given. Without any, a hat keeps those it was made with.
    std::optional<MireloGradient> gradient;

    /// The hat it already wears is taken off instead, and the result is false.
    bool EquipItem(const Item& item);
    void EquipItem(const Item& item, const MireloGradient& colours);
    void UnequipItem();
};

}  // namespace mirelo
