/*
 * Builds the control bindings from a script table, lays the player's saved changes over them, and
 * hands the result to Input. Only differences from the defaults are stored, so an untouched
 * binding follows the table when the table changes. Save pairs present bindings with fresh
 * defaults by index, so both lists must keep the order in which the table is read.
 */
#include "game/shell/options/controls.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/save/preferences.h"
#include "engine/save/record.h"
#include "engine/script/data.h"
#include "game/input_action.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr const char* kPreferenceKey = "Bindings";

/// One default binding that the player moved to another control.
struct Rebinding {
    std::string action;
    std::string from;
    std::string to;

    void Describe(RecordFields& field) { field("action", action), field("from", from), field("to", to); }
};

std::vector<Binding> LoadDefaultBindings() {
    std::vector<Binding> bindings;
    for (const Data& row : Data::Load("controls.lua").Items()) {
        // Element 0 is the action, so controls start at 1. A number belongs to the control before
        // it: a row of Move, d, a, -1 gives d a scale of 1 and a a scale of -1.
        for (int index = 1; index < row.Size(); ++index) {
            if (row[index].IsNumber()) continue;
            const float scale = row[index + 1].IsNumber() ? row[index + 1].Float() : 1;
            bindings.push_back({row[0].Text(), row[index].Text(), scale, row["category"].Text("")});
        }
    }
    return bindings;
}

std::vector<Binding> WithSavedChanges(const std::vector<Binding>& defaults) {
    std::vector<Binding> bindings = defaults;
    try {
        // The whole record is read before the loop begins, so a damaged one changes nothing and
        // the defaults stand.
        for (const auto& change :
             Deserialize<std::vector<Rebinding>>(Use<Preferences>().GetString(kPreferenceKey, "[]")))
            for (size_t index = 0; index < defaults.size(); ++index)
                if (defaults[index].action == change.action && defaults[index].control == change.from)
                    bindings[index].control = change.to;
    } catch (const RecordError& error) {
        LogWarning("[Controls] The saved bindings are damaged: {}", error.what());
    }
    return bindings;
}

void SwitchMenuBindings() {
    Input& input = Use<Input>();
    // Furniture mode keeps the menu bindings off only while time runs at 1; at any other scale
    // they are on regardless.
    const bool heldByScreen = MireloGlobal::paused() && !input.CategoryEnabled(InputCategory::FurnitureMode);
    input.SetCategoryEnabled(InputCategory::Menus, Time::Scale() != 1 || heldByScreen);
}

}  // namespace

Controls::Controls() {
    Use<Input>().SetDefaultBindings(LoadDefaultBindings());
    Use<Input>().SetBindings(WithSavedChanges(Use<Input>().Bindings()));
    RunEvery(Phase::Layout, SwitchMenuBindings);
}

void Controls::Save() {
    const std::vector<Binding> defaults = LoadDefaultBindings();
    const std::vector<Binding>& bindings = Use<Input>().Bindings();
    std::vector<Rebinding> changes;
    for (size_t index = 0; index < std::min(defaults.size(), bindings.size()); ++index)
        if (bindings[index] != defaults[index])
            changes.push_back({defaults[index].action, defaults[index].control, bindings[index].control});
    Use<Preferences>().SetString(kPreferenceKey, Serialize(changes));
}

}  // namespace mirelo
