#pragma once

#include "engine/dialogue/dialogue_saver.h"

namespace mirelo {

/// Keeps the story in saved games, as `DialogueSaver` does, and holds the game's money to a sum a player could have:
/// a debt becomes nothing, and money that is not a number marks the saved game as damaged.
class SaveStory : public DialogueSaver {
public:
    void ApplyData(const std::optional<std::string>& data) override;
};

}  // namespace mirelo
