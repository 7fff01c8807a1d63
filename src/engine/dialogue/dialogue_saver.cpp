/*
 * Writes the story as JSON for saved games; without a record it resets, and unreadable data raises
 * a RecordError.
 */
#include "engine/dialogue/dialogue_saver.h"

#include "engine/dialogue/dialogue_system.h"

namespace mirelo {

std::string DialogueSaver::RecordData() {
    return Story().ToJson();
}

void DialogueSaver::ApplyData(const std::optional<std::string>& data) {
    if (!data) return Story().Reset();
    if (!Story().FromJson(*data)) throw RecordError("the dialogue record is damaged");
}

}  // namespace mirelo
