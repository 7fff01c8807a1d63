#pragma once

#include "engine/save/saver.h"

namespace mirelo {

/// Keeps the dialogue store (money, quests, friendship) in saved games, as data that is never run.
class DialogueSaver : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;
};

}  // namespace mirelo
