#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "game/animals/kitty_ai.h"

namespace mirelo {

class ClothesDesign;

/// Knows every animal: counts the teams, finds the one closest to the player, and parks those that are far away.
/// It sits on the player.
class AnimalManager : public Component {
public:
    using Animal_Team = kitty_AI::Animal_Team;
    using Animal_Type = kitty_AI::Animal_Type;

    int partyLimit = 5;
    int cafeLimit = 10;
    /// How far behind the camera a lost party animal is put back, in metres.
    float teleportDistance = 10;
    /// One place for each café animal: inside for the small, outside for the big.
    std::vector<Ref<SceneObject>> cafeSpawns, cafeOutsideSpawns;
    Ref<ClothesDesign> clothesDesign;  ///< the scene's unless given

    std::vector<Ref<kitty_AI>> kits;
    Ref<kitty_AI> closestAnimal;
    Ref<kitty_AI> previousAnimal;
    float closestDistance = kInfinity;
    int partyAnimals = 0, cafeAnimals = 0, freeAnimals = 0;

    /// After every assignment, even a refused one, and after a conversation.
    Event<> OnTeamChange;

    void FindClosestAll();
    /// Shows an alert instead when that team is full.
    void AssignTeam(kitty_AI& animal, int team);
    /// Shows the alert when that team has no room.
    bool RefuseIfFull(Animal_Team team) const;
    std::vector<Ref<kitty_AI>> GetAnimals() const { return kits; }
    /// By its object's name, in any case.
    bool CheckAnimalTeam(std::string_view name, Animal_Team team) const;
    bool CheckTypeTeam(Animal_Type type, Animal_Team team) const;
    void CheckTeams() { OnTeamChange.Raise(); }
    /// Unlocks the patterns that go with its name and its kind.
    void MeetNew(kitty_AI& animal);
    void HideTopCats();
    void ShowTopCats();
    void ResetParty();
    /// Those shut in by a piece of furniture just put down over them get out from under it.
    void FreeAnimalsUnder(SceneObject& piece);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Count(const kitty_AI& animal);
    void SendBack(kitty_AI& animal);
    /// Says on the alert line where the animal now belongs.
    static void AnnounceTeam(const kitty_AI& animal);
    void Wake(kitty_AI& animal);
    void PlaceNearPlayer(kitty_AI& animal);
    SceneObject* CafePlace(const kitty_AI& animal, int index) const;

    std::size_t count = 0;
    std::int64_t age = 0;  ///< frames
};

/// A trigger in the house that marks the animals which enter it as upstairs, or as downstairs.
class CatTrigger : public Component, public PhysicsListener {
public:
    bool upstairsTrigger = false;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace mirelo
