/*
 * Ties a saver's registration with the save system to the time it is enabled, and works out the
 * key its record is filed under.
 */
#include "engine/save/saver.h"

#include "engine/save/save_system.h"

namespace mirelo {

const std::string& Saver::Key() {
    if (!settledKey.empty()) return settledKey;
    // Renaming the object later no longer changes the key. A PositionSaver without a key on Door
    // gets DoorPosition if it appends its type.
    settledKey = key.empty() ? Owner().name : key;
    if (appendSaverTypeToKey) {
        constexpr std::string_view kEnding = "Saver";
        const std::string type = TypeName(typeid(*this));
        settledKey += type.ends_with(kEnding) ? type.substr(0, type.size() - kEnding.size()) : type;
    }
    return settledKey;
}

void Saver::OnEnable() {
    Use<SaveSystem>().RegisterSaver(*this);
}
void Saver::OnDisable() {
    Use<SaveSystem>().UnregisterSaver(*this);
}

void Saver::OnFirstFrame() {
    if (restoreStateOnStart) ApplyData(Use<SaveSystem>().CurrentData().GetData(Key()));
}

}  // namespace mirelo
