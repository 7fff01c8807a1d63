#include "game/people/quests/quest_pointers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/scene.h"

namespace mirelo {

bool QuestPointers::PointsTo(std::string_view target) const {
    return std::ranges::find(wanted, target) != wanted.end();
}

void QuestPointers::OnFirstFrame() {
    Story().OnQuestsChanged.Listen(*this, &QuestPointers::Recheck);
    Recheck();
}

void QuestPointers::OnFrame() {
    if (Time::RealNow() >= nextCheck) Recheck();
}

void QuestPointers::Recheck() {
    nextCheck = Time::RealNow() + recheckSeconds;
    wanted.clear();
    for (const Pointer& pointer : pointers) {
        if (Story().GetEntryState(pointer.quest, pointer.entry) != QuestState::Active) continue;
        const std::string place = fmt::format("{}, pointer to {}", pointer.quest, pointer.target);
        if (pointer.luaConditions.empty() || Dialogue().scripts.IsTrue(pointer.luaConditions, place))
            wanted.push_back(pointer.target);
    }
}

std::function<bool()> PointedTo(std::string target) {
    return [target = std::move(target), pointers = Ref<QuestPointers>()]() mutable {
        if (!pointers) pointers = FindComponent<QuestPointers>();
        return pointers && pointers->PointsTo(target);
    };
}

}  // namespace mirelo
