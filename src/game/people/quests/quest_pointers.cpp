/*
 * Works out which targets the quest markers should point to now and keeps their names in `wanted`,
 * which PointsTo reads. Recheck rebuilds that list when quests change and on a timer: Holds
 * filters the rows, then those marked nearest compete by Metres within their choice. The last list
 * feeds into the next through Metres, which favours a target already pointed to.
 */
#include "game/people/quests/quest_pointers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/scene.h"

namespace mirelo {

namespace {

// The bubble stays with the one it leads to until another is this much nearer, so that it does not flit between two.
constexpr float kSwitchMetres = 3;

bool AnyQuestUnderWay() {
    return std::ranges::any_of(Dialogue().database.quests, [](const Quest& quest) {
        return Story().GetQuestState(quest.title) == QuestState::Active;
    });
}

bool SameChoice(const QuestPointers::Pointer& one, const QuestPointers::Pointer& other) {
    // Offers compete with one another whatever quest they belong to, and never with an entry's
    // rows.
    if (one.offer || other.offer) return one.offer && other.offer;
    return one.quest == other.quest && one.entry == other.entry;
}

}  // namespace

bool QuestPointers::PointsTo(std::string_view target) const {
    return std::ranges::find(wanted, target) != wanted.end();
}

void QuestPointers::OnFirstFrame() {
    Story().OnQuestsChanged.Listen(*this, &QuestPointers::Recheck);
    Recheck();
}

void QuestPointers::OnFrame() {
    // Recheck sets nextCheck anew, so one brought on by a quest change also puts off the timed
    // one.
    if (Time::RealNow() >= nextCheck) Recheck();
}

std::vector<std::string> QuestPointers::Givers() const {
    std::vector<std::string> givers;
    for (const Pointer& pointer : pointers)
        if (pointer.offer && std::ranges::find(givers, pointer.target) == givers.end() && Holds(pointer))
            givers.push_back(pointer.target);
    return givers;
}

bool QuestPointers::Holds(const Pointer& pointer) const {
    if (pointer.offer) {
        if (Story().GetQuestState(pointer.quest) != QuestState::Unassigned || AnyQuestUnderWay()) return false;
    } else if (Story().GetEntryState(pointer.quest, pointer.entry) != QuestState::Active) {
        return false;
    }
    const std::string place = fmt::format("{}, pointer to {}", pointer.quest, pointer.target);
    return pointer.luaConditions.empty() || Dialogue().scripts.IsTrue(pointer.luaConditions, place);
}

std::optional<float> QuestPointers::Metres(const Pointer& pointer) const {
    // With no distanceTo set, targets count as 0 metres away, so the first row of a choice wins
    // unless another is already pointed to.
    const std::optional<float> metres = distanceTo ? distanceTo(pointer.target) : 0.f;
    if (!metres || !PointsTo(pointer.target)) return metres;
    // One led to at 10 metres counts as 7: another at 8 loses to it, and one at 6 takes over.
    return *metres - kSwitchMetres;
}

void QuestPointers::Recheck() {
    nextCheck = Time::RealNow() + recheckSeconds;
    struct Nearest {
        const Pointer* pointer;
        float metres;
    };
    std::vector<Nearest> nearest;
    std::vector<std::string> next;
    for (const Pointer& pointer : pointers) {
        if (!Holds(pointer)) continue;
        if (!pointer.nearest) {
            next.push_back(pointer.target);
            continue;
        }
        const std::optional<float> metres = Metres(pointer);
        if (!metres) continue;
        const auto same = std::ranges::find_if(
            nearest, [&pointer](const Nearest& other) { return SameChoice(*other.pointer, pointer); });
        // The first row of its choice goes in as it is; a later one must be strictly nearer, so on
        // a tie the earlier stays.
        if (same == nearest.end()) {
            nearest.push_back({&pointer, *metres});
        } else if (*metres < same->metres) {
            *same = {&pointer, *metres};
        }
    }
    for (const Nearest& closest : nearest) next.push_back(closest.pointer->target);
    // Replaced only now, since Metres asks PointsTo about the old list all through the loop.
    wanted = std::move(next);
}

std::function<bool()> PointedTo(std::string target) {
    return [target = std::move(target), pointers = Ref<QuestPointers>()]() mutable {
        // Looked up again while none is found, so a marker may be set up before the pointers
        // exist; till then the answer is false.
        if (!pointers) pointers = FindComponent<QuestPointers>();
        return pointers && pointers->PointsTo(target);
    };
}

}  // namespace mirelo
