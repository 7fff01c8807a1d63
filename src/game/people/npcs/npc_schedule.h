#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class NPCNav;
class TimeDateManager;

/// A townsperson's weekly plan. Only someone the player has a friendship with keeps one.
class NPCSchedule : public Component {
public:
    enum DayOfWeek : int {
        Monday = 1,
        Tuesday = 2,
        Wednesday = 4,
        Thursday = 8,
        Friday = 16,
        Saturday = 32,
        Sunday = 64,
    };
    static constexpr int kEveryDay = 127;

    struct Appointment {
        std::string name;
        std::string location;  ///< empty for home
        int daysOfWeek = kEveryDay;
        float StartHour24 = 0;  ///< only its whole part counts
        std::string activity;   ///< empty lets the location choose
        bool run = false;
        float friendThreshold = 0;  ///< the friendship must be above it
        /// Someone whose place this takes while the player has yet to meet her; empty for always.
        std::string standsInFor;
    };

    /// 0 for anything but one of the clock's day names.
    static int DayFlag(std::string_view day);

    bool debug = false;
    /// A quest holds the townsperson, and the plan rests.
    bool questOverride = false;
    std::string character;
    std::string Home;
    /// Of several that match an hour, the last is the one in force; someone who already keeps it is left be.
    std::vector<Appointment> Appointments;
    Ref<TimeDateManager> timeDate;

    void CheckSchedule(int hour, std::string_view day);
    /// The row that would be in force at that hour of that day, with today's friendship; none when no row matches.
    const Appointment* InForce(int hour, std::string_view day) const;
    float CheckFriendship() const;
    void StartAppointment(Appointment appointment);
    void QuestAppointment(Appointment appointment);
    void EndQuest();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Tick {
        int hour = 0;
        std::string day;
    };

    NPCNav& Nav() const;
    static bool Due(const Appointment& a, int hour, int today, float friendship);
    /// Where an appointment sends the townsperson: an empty place is home.
    const std::string& PlaceOf(const Appointment& appointment) const;

    /// An hour that struck while an errand was under way, kept once it is done.
    std::optional<Tick> heldOver;
};

/// Sends townsfolk somewhere when a quest's event calls for it.
class QuestAppointment : public Component {
public:
    /// Suspends their plans until `NPCSchedule::EndQuest`.
    bool quest = true;
    std::vector<Ref<NPCSchedule>> npcs;
    NPCSchedule::Appointment appointment;
    /// When set, a call waits until this holds, such as until the player is there to see it.
    std::function<bool()> when;
    /// Runs as the appointment begins.
    Event<> OnStart;

    /// At once, or as soon as `when` holds.
    void Call();
    void StartAppointment();

    void OnFrame() override;

private:
    bool called = false;
};

}  // namespace mirelo
