#pragma once

#include <string>
#include <vector>

#include "game/player/use_object.h"

namespace mirelo {

class Collider;

/// A seat for the player, townsfolk or an animal. The player stands up by jumping.
class Chair : public UseObject {
public:
    void Use(SceneObject& user) override;
    void Stop(SceneObject& user) override;
    void StopEmpty() override;
    void StopImmediate(SceneObject* user) override;
    Vec3 ValidNavPos() override;
    std::optional<Vec3> PlaceOnLeaving(const SceneObject& user) const override;
    /// From behind or beside it, round the side of the piece to a free spot before the seat: sitting down and getting
    /// up then pass clear of it. None when there is no such spot.
    std::optional<std::vector<Vec3>> WayToUse(Vec3 from) const override;
    void Sit();
    void SitMessage(const std::string& text);

    void OnCreate() override;
    void OnFrame() override;

    std::string sitAnim;  ///< empty for "SitDown"
    Vec3 chairForward{0, 0, 1};
    Vec3 sitPos;  ///< local; where the sitter's root goes
    bool disableMove = false;
    Vec3 offset;  ///< the present sitter's own correction
    /// Local: where she sits down from straight away, before the seat.
    Bounds beforeSeat{{-0.5f, 0, 0.05f}, {0.5f, 0.6f, 0.9f}};
    float bodyRadius = 0.26f;  ///< of one walking round it, and a little to spare

    Ref<SceneObject> sitter;
    bool sitting = false;
    Vec3 preSitPos;

protected:
    /// Makes it the user's, without a pose yet.
    void Admit(SceneObject& user);

private:
    /// The box of the piece it is the seat of, in its own space.
    Bounds PieceBox() const;
    Bounds LocalBounds(const Collider& solid) const;
    /// Room to stand at that local point, but for the piece itself.
    bool RoomAt(Vec3 local, float height) const;
    /// Her body walking between those local points would meet the piece itself.
    bool ThroughPiece(Vec3 from, Vec3 to, float height) const;
    bool SitsDownFrom(Vec3 local) const;
    /// At that local point she stands level with the piece or before it, not behind its back.
    static bool BesideIt(Vec3 local, const Bounds& piece);
    /// Where getting up leads: back where the sitter stood before sitting down.
    Vec3 StandingPlace() const { return preSitPos; }
    void MoveOntoSeat();
    static bool WantsToStand();
    void StandUp();
    void Release();

    RoutineHandle release;
};

}  // namespace mirelo
