/*
 * Pairs kinds of kitchen tool with their scene objects and gives each kind a printable name.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

// clang-format off
enum class Kitchenware {
    MixBowl, BakingSheet, CakePanRect, CakePanRound, Pot, MuffinPan, Stirrer, RollingPin, CuttingBoard,
};
// clang-format on

struct KitchenwareObject {
    std::string_view Name() const {
        // The order must follow the enum, whose value is the index: Pot is 4 and gives "Pot". The
        // names are literals, so a returned view stays valid after the object is gone.
        constexpr std::array<std::string_view, 9> kNames{"MixBowl",      "BakingSheet", "CakePanRect",
                                                         "CakePanRound", "Pot",         "MuffinPan",
                                                         "Stirrer",      "RollingPin",  "CuttingBoard"};
        return kNames.at(static_cast<std::size_t>(kitchenware));
    }

    Kitchenware kitchenware;
    Ref<SceneObject> kitchenObject;
};

/// Lists the tools that lie about the kitchen.
class KitchenwareManager : public Component {
public:
    std::vector<KitchenwareObject> kitchenObjects;
};

}  // namespace mirelo
