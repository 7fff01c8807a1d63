#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/people/biome.h"

namespace mirelo {

class UseObject;

/// The dialogue variable that says up to which `Biome` the world is open.
inline constexpr const char* kBiomesUnlocked = "BiomesUnlocked";

/// A place that townsfolk go to, with things to do there. Its object bears the place's name.
class NPCLocation : public Component {
public:
    Biome biome = Biome::Heart;
    Ref<SceneObject> mapTarget;       ///< this object unless set
    Ref<SceneObject> wanderTarget;    ///< this object unless set
    Ref<SceneObject> activityParent;  ///< this object unless set
    int navMask = -1;                 ///< for wandering here; -1 keeps the walker's own
    float wanderRange = 5;            ///< metres, when there are activities but none is free
    std::vector<Ref<UseObject>> activities;
    Event<> OnNPCArrive;

    void OnArrive(SceneObject& npc);
    /// The activity that the townsperson came for, else any free one, else wandering.
    void RandomActivity(SceneObject& npc);
    UseObject* GetActivity(std::string_view name) const;
    void UpdateActivities();
    /// Whether someone standing at `point` is here: by one of its things to do, or where it is wandered.
    bool Holds(Vec3 point) const;

    void OnCreate() override;
    void OnFirstFrame() override { UpdateActivities(); }

private:
    SceneObject& ActivityRoot() const { return activityParent ? *activityParent : Owner(); }
    void SendOn(SceneObject& user);
};

/// Pairs the dialogue database's location names with the places of the scene.
class LocationsManager : public Component {
public:
    struct Location {
        std::string name;
        Ref<NPCLocation> location;
    };

    std::vector<Location> locations;

    const Location* GetLocation(std::string_view name) const;
    /// Adds an entry, as yet without a place, for each location of the database that has none.
    void Fetch();
};

}  // namespace mirelo
