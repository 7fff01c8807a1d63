/*
 * Lets the base class restore the story first, then checks the money variable.
 */
#include "game/shell/records/save_story.h"

#include <algorithm>
#include <cmath>

#include "engine/dialogue/dialogue_system.h"
#include "engine/save/record.h"
#include "game/shell/dialogue_bridge.h"

namespace mirelo {

void SaveStory::ApplyData(const std::optional<std::string>& data) {
    DialogueSaver::ApplyData(data);
    const ScriptValue money = Story().GetVariable(kPlayerMoney);
    if (money.IsNil()) return;
    // Checked before the clamp, because std::max would hand a NaN first argument straight back.
    if (!money.IsNumber() || !std::isfinite(money.AsDouble())) throw RecordError("the money is not a number");
    Story().SetVariable(kPlayerMoney, std::max(money.AsDouble(), 0.0));
}

}  // namespace mirelo
