#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class FoodCookbook;
class UseObject;

/// Offers the practice game at full size once a dish has come from the cookbook, so that a newcomer at the counter
/// meets only the book, to which an arrow leads; and only to one turned to the counter, so that walking along it to the
/// book she is offered the book first.
class PracticeOffer : public Component {
public:
    void OnFrame() override;

    Ref<FoodCookbook> book;
    Ref<UseObject> use;

private:
    float turnedSince = 0;
};

}  // namespace mirelo
