#pragma once

#include <string>

#include "game/player/use_object.h"

namespace mirelo {

/// A seat for the player, townsfolk or an animal. The player stands up by jumping.
class Chair : public UseObject {
public:
    void Use(SceneObject& user) override;
    void Stop(SceneObject& user) override;
    void StopEmpty() override;
    void StopImmediate(SceneObject* user) override;
    Vec3 ValidNavPos() override;
    std::optional<Vec3> PlaceOnLeaving(const SceneObject& user) const override;
    /// Only from within its use area, laid before the seat: sitting down and getting up then pass clear of the piece.
    bool OfferedFrom(Vec3 place) const override;
    void Sit();
    void SitMessage(const std::string& text);

    void OnCreate() override;
    void OnFrame() override;

    std::string sitAnim;  ///< empty for "SitDown"
    Vec3 chairForward{0, 0, 1};
    Vec3 sitPos;  ///< local; where the sitter's root goes
    bool disableMove = false;
    Vec3 offset;  ///< the present sitter's own correction

    Ref<SceneObject> sitter;
    bool sitting = false;
    Vec3 preSitPos;

protected:
    /// Makes it the user's, without a pose yet.
    void Admit(SceneObject& user);

private:
    /// Where getting up leads: back where the sitter stood before sitting down.
    Vec3 StandingPlace() const { return preSitPos; }
    void MoveOntoSeat();
    void StandUp();
    void Release();

    RoutineHandle release;
};

}  // namespace mirelo
