#include "game/player/movement/walk_round.h"

#include <algorithm>

#include "game/player/char_controller.h"
#include "game/player/use_object.h"

namespace mirelo {
namespace {

/// Slowing into the last spot, she would stop short of it; this slow she still walks.
constexpr float kLeastPace = 0.3f;
constexpr float kSlowingMetres = 0.3f;
/// The cosine of how far the held stick may turn from the way it was pushed as she asked: 45 degrees.
constexpr float kSameWay = 0.7f;
/// Closing on the last spot by less than this, she is held up there.
constexpr float kCloserMetres = 0.01f;

}  // namespace

void WalkRound::Begin(UseObject& usable, std::vector<Vec3> points) {
    Start(std::move(points));
    target = usable;
}

void WalkRound::Begin(Vec3 to, std::function<bool()> there) {
    Start({to});
    reached = std::move(there);
}

void WalkRound::Start(std::vector<Vec3> points) {
    Cancel();
    way = std::move(points);
    began = Time::Now();
    askedWith.reset();
    nearest = kInfinity;
}

void WalkRound::Cancel() {
    target = nullptr;
    reached = nullptr;
    way.clear();
}

Vec3 WalkRound::Steer(Vec3 stick, bool jumped) {
    if (!Walking()) return stick;
    if (HandedBack(stick) || jumped || (target && target->inUse) || Time::Now() - began > longestSeconds) {
        Cancel();
        return stick;
    }
    const Vec3 at = Owner().Position();
    while (way.size() > 1 && Length(Flat(way.front() - at)) <= passMetres) way.erase(way.begin());
    const Vec3 ahead = Flat(way.front() - at);
    const float left = Length(ahead);
    const bool near = reached ? reached() : left <= arriveMetres;
    if (way.size() == 1 && (near || HeldUpBeside(left))) {
        Arrive();
        return {};
    }
    const float slowing = way.size() == 1 ? std::clamp(left / kSlowingMetres, kLeastPace, 1.0f) : 1.0f;
    return ahead / left * pace * slowing;
}

// Beside a seat whose last spot she cannot quite reach, as between its side and a table before it, she sits from
// as near as she fits rather than pressing on.
bool WalkRound::HeldUpBeside(float left) {
    if (left < nearest - kCloserMetres) {
        nearest = left;
        nearestSince = Time::Now();
    }
    return left <= heldUpMetres && Time::Now() - nearestSince > heldUpSeconds;
}

// Walking up to a seat, she asks for it before she lets go of the stick.
bool WalkRound::HandedBack(Vec3 stick) {
    if (!askedWith) askedWith = stick;
    if (stick == Vec3()) {
        askedWith = Vec3();
        return false;
    }
    return *askedWith == Vec3() || Dot(Normalized(stick), Normalized(*askedWith)) < kSameWay;
}

void WalkRound::Arrive() {
    if (!target) return Cancel();
    UseObject& usable = *target;
    Cancel();
    auto& player = Owner().Require<char_controller>();
    usable.Use(Owner());
    player.lastUse = usable;
}

}  // namespace mirelo
