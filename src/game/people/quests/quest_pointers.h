#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

/// Names who or what an entry of a quest needs while it is to be done, for the markers that point the player there.
class QuestPointers : public Component {
public:
    struct Pointer {
        std::string quest;
        int entry = 0;
        /// The name that its markers are given with `PointedTo`.
        std::string target;
        /// Lua; empty holds.
        std::string luaConditions;
        /// Of an entry's rows that set this and hold, only the one nearest the player leads.
        bool nearest = false;
        /// Leads to whoever gives the quest while it is still to be had and none is under way, not to an entry.
        /// All such rows are one choice of the nearest.
        bool offer = false;
    };

    std::vector<Pointer> pointers;
    /// Metres from the player to a target, or nothing while it cannot be met, such as somebody asleep.
    std::function<std::optional<float>(std::string_view target)> distanceTo;
    /// Conditions can turn on what no event tells of, such as a purchase; real seconds between looks at them.
    float recheckSeconds = 0.5f;

    bool PointsTo(std::string_view target) const;
    /// Who has a quest to give now, awake or not, in the order of the rows, each once.
    std::vector<std::string> Givers() const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Recheck();
    bool Holds(const Pointer& pointer) const;
    std::optional<float> Metres(const Pointer& pointer) const;

    std::vector<std::string> wanted;
    float nextCheck = 0;
};

/// Whether an entry to be done points to the target now; it finds the scene's pointers when first asked.
std::function<bool()> PointedTo(std::string target);

}  // namespace mirelo
