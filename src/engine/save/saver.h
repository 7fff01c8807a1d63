#pragma once

#include <optional>
#include <string>

#include "engine/save/record.h"
#include "engine/scene/component.h"

namespace mirelo {

/// Keeps one piece of the game's state in saved games, as a JSON record under its key. It takes part while enabled.
class Saver : public Component {
public:
    /// The object's name when empty.
    std::string key;
    /// Adds the class's name, less a trailing "Saver", to the key.
    bool appendSaverTypeToKey = false;
    bool saveAcrossSceneChanges = true;
    bool restoreStateOnStart = false;

    /// The key in use; it is settled on the first call.
    const std::string& Key();

    virtual std::string RecordData() = 0;
    /// Gets nothing when the saved game has no such record. Throwing marks the saved game as damaged.
    virtual void ApplyData(const std::optional<std::string>& data) = 0;
    virtual void OnBeforeSceneChange() {}
    virtual void OnRestartGame() {}

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    std::string settledKey;
};

}  // namespace mirelo
