/*
 * Turns a weekly plan into walking orders: a schedule registers with the clock while enabled, and
 * CheckSchedule picks the rows due at an hour and hands them to NPCNav as destinations. An hour
 * that comes during an errand or a talk waits in heldOver, and OnFrame replays it with its own
 * hour and day. A quest sets questOverride, which makes CheckSchedule do nothing until EndQuest
 * clears it. The QuestAppointment component keeps a call pending until its condition holds, then
 * sends its townsfolk off.
 */
#include "game/people/npcs/npc_schedule.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/people/npcs/npc_nav.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {

int NPCSchedule::DayFlag(std::string_view day) {
    // The third name gives 1 << 2 = 4, so dayNames must run in the order of DayOfWeek's bits. The
    // 0 for an unknown name shares no bit with any row, so nothing is due.
    const auto& names = TimeDateManager::dayNames;
    const auto found = std::ranges::find(names, day);
    return found == names.end() ? 0 : 1 << (found - names.begin());
}

bool NPCSchedule::Due(const Appointment& a, int hour, int today, float friendship) {
    const bool neededInPlace = a.standsInFor.empty() || Story().Friendship(a.standsInFor) == 0;
    // A StartHour24 of 8.5 counts as 8. Friendship equal to the threshold is not enough.
    return (a.daysOfWeek & today) && static_cast<int>(a.StartHour24) == hour && friendship > a.friendThreshold &&
           neededInPlace;
}

NPCNav& NPCSchedule::Nav() const {
    return Owner().Require<NPCNav>();
}

void NPCSchedule::OnEnable() {
    if (!timeDate) timeDate = MireloGlobal::timeDate();
    if (timeDate) timeDate->AddSchedule(this);
}

void NPCSchedule::OnDisable() {
    if (timeDate) timeDate->RemoveSchedule(this);
}

void NPCSchedule::OnFrame() {
    if (!heldOver || Nav().OnErrand() || Nav().Kept()) return;
    // Emptied before the replay, since CheckSchedule may put an hour back into it.
    const Tick tick = *std::exchange(heldOver, std::nullopt);
    CheckSchedule(tick.hour, tick.day);
}

float NPCSchedule::CheckFriendship() const {
    return Story().Friendship(character);
}

void NPCSchedule::CheckSchedule(int hour, std::string_view day) {
    const float friendship = CheckFriendship();
    if (questOverride || friendship == 0) return;
    const int today = DayFlag(day);
    if (debug) LogDebug("Check {} on {} {} {}", Owner().name, day, today, hour);
    std::vector<const Appointment*> due;
    for (const Appointment& a : Appointments) {
        if (debug) LogDebug("Appointment {} {} {} {}", a.location, a.activity, a.daysOfWeek, a.StartHour24);
        if (Due(a, hour, today, friendship)) due.push_back(&a);
    }
    // An hour with nothing due leaves an older held hour waiting; one with rows due replaces or
    // clears it.
    if (due.empty()) return;
    // Someone already where the hour's plan puts her stays put: an earlier row would only get her up from her seat and
    // send her back to it.
    if (Nav().Keeps(PlaceOf(*due.back()), due.back()->activity)) return heldOver.reset();
    // A customer who set off to buy buys before going on, rather than turning round at the counter; one kept for a
    // talk has it first.
    if (Nav().OnErrand() || Nav().Kept()) {
        heldOver = Tick{hour, std::string(day)};
        return;
    }
    heldOver.reset();
    // Rows go out in list order, so the last destination given is that of the row InForce would
    // name.
    for (const Appointment* a : due) {
        StartAppointment(*a);
        Nav().speed = a->run ? NPCNav::MoveSpeed::Run : NPCNav::MoveSpeed::Walk;
    }
}

// Takes no notice of questOverride, so it tells what the plan says even while a quest holds her.
// The pointer is into Appointments and lasts only until that list changes.
const NPCSchedule::Appointment* NPCSchedule::InForce(int hour, std::string_view day) const {
    const float friendship = CheckFriendship();
    const int today = DayFlag(day);
    const Appointment* last = nullptr;
    for (const Appointment& a : Appointments) {
        if (Due(a, hour, today, friendship)) last = &a;
    }
    return last;
}

const std::string& NPCSchedule::PlaceOf(const Appointment& appointment) const {
    return appointment.location.empty() ? Home : appointment.location;
}

// Taken by value, so that Home can be filled in without altering the plan's own row.
void NPCSchedule::StartAppointment(Appointment a) {
    Nav().speed = a.run ? NPCNav::MoveSpeed::Run : NPCNav::MoveSpeed::Walk;
    if (a.location.empty()) a.location = Home;
    if (debug) LogDebug("{} {} {} {}", Owner().name, a.name, a.location, a.activity);
    Nav().SetDestination(a.location, a.activity);
}

void NPCSchedule::QuestAppointment(Appointment appointment) {
    Nav().ResumeNav();
    questOverride = true;
    // The quest has her now, and the plan takes her back only at a whole hour.
    heldOver.reset();
    StartAppointment(std::move(appointment));
}

void NPCSchedule::EndQuest() {
    Nav().ResumeNav();
    questOverride = false;
    Nav().speed = NPCNav::MoveSpeed::Run;
    Nav().SetDestination(Home, "");
}

void QuestAppointment::Call() {
    called = true;
    OnFrame();
}

void QuestAppointment::OnFrame() {
    if (!called || (when && !when())) return;
    // Cleared before starting, so several calls made while the condition fails still start it only
    // once.
    called = false;
    StartAppointment();
}

void QuestAppointment::StartAppointment() {
    OnStart.Raise();
    // Without quest the plan is not suspended, and the next hour with a row due can send them
    // elsewhere.
    for (const auto& npc : npcs) quest ? npc->QuestAppointment(appointment) : npc->StartAppointment(appointment);
}

}  // namespace mirelo
