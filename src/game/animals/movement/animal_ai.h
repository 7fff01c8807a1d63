#pragma once

#include <optional>

#include "game/animals/kitty_ai.h"
#include "game/animals/movement/animal_navigator.h"

namespace mirelo {

class Camera;
class Toy;

/// What an animal wants: to follow the player, stroll in the café, wander near home, or play.
class AnimalAI : public AnimalNavigator {
public:
    using Animal_Team = kitty_AI::Animal_Team;

    Ref<SceneObject> myOwner;    ///< its home
    Ref<SceneObject> tempOwner;  ///< a home for now, which comes first
    Ref<SceneObject> wanderAnchor;
    Ref<SceneObject> cafeWander;
    float wanderRange = 10;  ///< metres
    /// A free animal sets off again as soon as it arrives; otherwise it rests a while first.
    bool randomWander = true;
    bool customAI = false;  ///< something else steers it
    bool playWithToys = true;
    /// Quickens every gear while it follows the player or a toy, so that it keeps up. A big one needs less.
    float eagerPace = 1;

    Ref<kitty_AI> kitty;
    Animal_Team team = Animal_Team::Free;
    Vec3 spawnPos;
    bool paused = false;
    int defaultGroundSpeed = 2;
    Ref<Toy> toy;
    Ref<SceneObject> toyTarget;
    bool toyActive = false;

    void SetTeam(Animal_Team newTeam);
    void PauseAnimal();
    void UnpauseAnimal();
    void ResetAI();
    void StartToy(Toy& newToy, SceneObject* chase = nullptr);
    void StopToy();
    /// Stops that far from its target for each size class.
    void StopDistance(float metres);
    void ResetStoppingDistance() { StopDistance(defaultStoppingDistance); }
    void SetHome(SceneObject& home);
    void SetHomePermanent(SceneObject& home);
    /// Where it belongs while it is free.
    Vec3 HomePosition() const;
    /// Heads for a random one of the café's waypoints.
    void ResetWaypoint();
    void RandomWander();
    void RandomWander(Vec3 centre);
    /// Whether that piece of furniture stands where its body is.
    bool ShutInBy(SceneObject& piece) const;
    /// Wakes, and scrambles out to the nearest free floor beside it.
    void ScrambleOutFrom(SceneObject& piece);
    /// Once it has grown: set on the floor, clear of what its bigger body would fill.
    void SettleGrownBody();
    /// Let go in the air: where it lands off the floor it walks, it gets down.
    void LetFall() { falling = true; }
    bool Falling() const { return falling; }

    void OnCreate() override;
    void OnFirstFrame() override { UnpauseAnimal(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void TargetChanged(AnimalTarget* place) override;
    void Steered() override { GearByDistance(); }
    void UpdateParty();
    void UpdateCafe();
    void UpdateStroll(bool wanders);
    void UpdateToy();
    bool WaitsWhileSheFurnishes() const;
    bool WaitsOutside() const;
    void FollowPlayer();
    void StepOutOfView();
    /// Where to stand to be seen beside its target, when it is not seen well where it is.
    std::optional<Vec3> PlaceInView(const Camera& camera) const;
    void GearByDistance();
    void CheckStuck();
    void GetUnstuck();
    /// Plans from where it stands now.
    void FindWay();
    void StepOntoFloor();
    void ScrambleTo(Vec3 spot);
    /// Once it lands from a scramble.
    void FindWayAfresh();
    /// The box round its body, whichever way it faces.
    Bounds Body() const;
    void TeleportOntoMesh();
    void GetDownWhereLanded();
    /// Its body's box, were it standing with its feet there.
    Bounds BodyAt(Vec3 feet) const;
    /// The nearest floor beside that piece with room for its body, seen first `ahead` of `feet`.
    std::optional<Vec3> RoomBeside(const SceneObject& piece, Vec3 feet, Vec3 ahead) const;
    Vec3 WanderCentre() const;

    Ref<char_controller> player;
    float idleTime = 0;  ///< when it last made progress
    Vec3 lastPos;
    bool wasMoving = false;
    bool steppingAside = false;
    bool scrambling = false;          ///< out to free floor, after which it finds its way afresh
    bool falling = false;             ///< thrown or dropped from overhead, and not yet landed
    float sidestepStart = kInfinity;  ///< since it came to stand by its target
};

}  // namespace mirelo
