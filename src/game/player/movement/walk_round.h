#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class UseObject;

/// Walks the player on her own legs along a way round something she asked to use from the wrong side, such as a seat
/// from behind, and uses it once she is there; or up to where what she asked for can be done. The stick or a jump
/// hands her back at once; but not the push that brought her up to it, still held as she asks, until it is let go or
/// turned another way.
class WalkRound : public Component {
public:
    void Begin(UseObject& target, std::vector<Vec3> way);
    /// Towards `to` until `there` holds, or her body meets what stands there.
    void Begin(Vec3 to, std::function<bool()> there);
    void Cancel();
    bool Walking() const { return target || reached; }
    /// Where she walks this frame, up to 1 long, given the stick.
    Vec3 Steer(Vec3 stick, bool jumped);

    /// Past this she has been held up, and gives it up where she stands.
    float longestSeconds = 4;
    float passMetres = 0.2f;    ///< how near she comes to a turning point on the way
    float arriveMetres = 0.1f;  ///< and to the end
    /// Held up this near the end for this long, as her body meets the piece or its neighbour, she has come as far as
    /// she fits.
    float heldUpMetres = 0.25f;
    float heldUpSeconds = 0.25f;
    float pace = 0.6f;  ///< share of the stick's full push: a walk

private:
    void Start(std::vector<Vec3> way);
    void Arrive();
    bool HandedBack(Vec3 stick);
    bool HeldUpBeside(float left);

    Ref<UseObject> target;
    std::function<bool()> reached;  ///< of a walk with no target: whether she is near enough
    std::vector<Vec3> way;
    float began = 0;
    std::optional<Vec3> askedWith;  ///< the stick as she asked; zero once let go
    float nearest = kInfinity;      ///< the closest she has come to the end, in metres
    float nearestSince = 0;         ///< when she came that close
};

}  // namespace mirelo
