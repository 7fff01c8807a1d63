/*
 * Loads the default bindings from a Lua table once, then sets the menu category anew in each
 * layout phase.
 */
#include "game/shell/controls.h"

#include "engine/input/input.h"
#include "engine/script/data.h"
#include "game/input_action.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

std::vector<Binding> LoadDefaultBindings() {
    std::vector<Binding> bindings;
    for (const Data& row : Data::Load("controls.lua").Items()) {
        // Item 0 is the action and the rest are its inputs, each with an optional scale after it:
        // "a", "b", -1 gives "a" the scale 1 and "b" the scale -1.
        for (int index = 1; index < row.Size(); ++index) {
            if (row[index].IsNumber()) continue;
            const float scale = row[index + 1].IsNumber() ? row[index + 1].Float() : 1;
            bindings.push_back({row[0].Text(), row[index].Text(), scale, row["category"].Text("")});
        }
    }
    return bindings;
}

void SwitchMenuBindings() {
    Input& input = Use<Input>();
    // Being paused does not count while the furniture mode bindings are on.
    const bool heldByScreen = MireloGlobal::paused() && !input.CategoryEnabled(InputCategory::FurnitureMode);
    input.SetCategoryEnabled(InputCategory::Menus, Time::Scale() != 1 || heldByScreen);
}

}  // namespace

Controls::Controls() {
    Use<Input>().SetDefaultBindings(LoadDefaultBindings());
    RunEvery(Phase::Layout, SwitchMenuBindings);
}

}  // namespace mirelo
