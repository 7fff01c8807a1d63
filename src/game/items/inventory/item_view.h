#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/items/item.h"

namespace mirelo {

class UiImage;
class UiText;

/// Holds the stack that an item view shows. The view's first child is the icon, its second the count.
class ItemOnObject : public Component {
public:
    /// Writes the icon and the count, as every frame does.
    void Show();
    void OnFrame() override { Show(); }

    std::shared_ptr<Item> item;
    Ref<UiImage> image;
    Ref<UiText> text;
};

/// Uses the stack of its item view.
class ConsumeItem : public Component {
public:
    /// Only furniture is used up.
    void consumeIt();
};

}  // namespace mirelo
