/*
 * Moves a position along a path each frame and brings the target to it, while an animal, if there
 * is one, walks forward. OnFrame moves the position on through Advance and places a plain target
 * at once; with an animal the target is posed in OnLateFrame. The helpers that give points and
 * angles read the shared `sample`, so it must be filled before they are called.
 */
#include "game/presentation/world/follow_spline.h"

#include "game/animals/kitty_ai.h"

namespace mirelo {
namespace {

constexpr float kKeepHeightMetres = 2;
constexpr float kKeepStartHeightMetres = 3;
constexpr float kStartHeadingMetres = 0.1f;

}  // namespace

void FollowSpline::Stop() {
    running = false;
    if (animal) kitty->Move(Vec3(0));
}

Vec3 FollowSpline::StartPos() {
    sample = spline->path.AtDistance(0);
    return SampledPoint(kKeepStartHeightMetres);
}

Vec3 FollowSpline::StartRot() {
    sample = spline->path.AtDistance(kStartHeadingMetres);
    target->SetPosition(SampledPoint(kKeepHeightMetres));
    return HeadedAngles();
}

void FollowSpline::OnFrame() {
    Advance();
    if (!animal && target && placesTarget) PlaceFollower();
}

void FollowSpline::OnLateFrame() {
    if (!animal || !running) return;
    constant = std::min(constant, 1.0f);
    SampleAt(useConstant ? constant : rate);
    kitty->Move(constant < 1 ? kitty->Owner().Forward() * animalSpeed : Vec3(0));
    target->SetPose(SampledPoint(kKeepHeightMetres), Euler(HeadedAngles()));
}

void FollowSpline::Advance() {
    if (useConstant) {
        constant += Time::Delta() * constantSpeed;
        if (constant > 1 && onlyOnce) OnEnd.Raise();
        if (constant > 1 && !onlyOnce) constant = 0;
        return;
    }
    if (DurationInSecond > 0) rate += Time::Delta() / DurationInSecond;
    const float last = spline->path.LastRate();
    if (rate <= last) return;
    // A loop carries the overshoot on: where the last rate is 4, a rate of 4.1 becomes 0.1. A
    // single run is held at 4.
    rate = onlyOnce ? last : rate - last;
    if (onlyOnce) OnEnd.Raise();
}

void FollowSpline::PlaceFollower() {
    float position = useConstant ? constant : rate;
    // By `constant`, a share of 0.25 in reverse samples the path at 0.75.
    if (reverse) position = (useConstant ? 1 : spline->path.LastRate()) - position;
    SampleAt(useCurve ? curve.Evaluate(position) : position);
    target->SetPosition(spline->Owner().LocalToWorld(sample.position));
    if (!rotate) return;
    const Vec3 angles = SampledAngles();
    // In reverse the target must face the other way along the tangent, so pitch changes sign and
    // yaw turns half round: (10, 30, 0) becomes (-10, 210, 0).
    target->SetRotation(Euler(reverse ? Vec3(-angles.x, angles.y + 180, angles.z) : angles));
}

void FollowSpline::SampleAt(float position) {
    const Spline& path = spline->path;
    sample = useConstant ? path.AtDistance(Clamp01(position) * path.Length()) : path.AtRate(position);
}

Vec3 FollowSpline::SampledPoint(float keepHeightWithin) const {
    Vec3 point = spline->Owner().LocalToWorld(sample.position);
    // A path point 2.5 metres above the target keeps the target's height in StartPos, where the
    // limit is 3, but not in motion, where it is 2.
    if (forceY && std::abs(point.y - target->Position().y) < keepHeightWithin) point.y = target->Position().y;
    return point;
}

Vec3 FollowSpline::SampledAngles() const {
    return EulerAngles(spline->Owner().Rotation() * LookRotation(sample.tangent));
}

Vec3 FollowSpline::HeadedAngles() const {
    const Vec3 own = EulerAngles(target->Rotation());
    return {own.x, SampledAngles().y, own.z};
}

}  // namespace mirelo
