#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/presentation/audio/object_clips.h"

namespace mirelo {

class Collider;
class TerrainCollider;
class kitty_AI;

/// Watches a body's animated feet, and plays the sound of the ground when one comes down.
class Footsteps : public Component {
public:
    struct Foot {
        Ref<SceneObject> foot;
        Ref<AudioSource> audio;
        float height = 0;  ///< in the body's space
        bool up = false;
        bool back = false;
    };

    Ref<kitty_AI> animal;
    StepType stepType = StepType::human;
    AudioGroup mixerGroup = AudioGroup::Footsteps;
    AudioGroup mixerGroupBig = AudioGroup::BigFootsteps;
    Ref<TerrainCollider> terrain;  ///< the one last stood on
    Ref<TerrainAudio> terrainAudio;
    int posX = 0, posZ = 0;  ///< the cell of the layer maps under the body
    bool stepEvents = false;
    Event<SceneObject&> OnStep;                       ///< with the foot, while `stepEvents` is on
    Foot frontRight, frontLeft, backRight, backLeft;  ///< two legs leave the back ones empty
    float frontUp = 0.15f,
          frontDown = 0.05f;  ///< metres: a foot steps by rising above one, then falling below the other
    float backUp = 0.15f, backDown = 0.05f;
    bool isTerrain = false;
    bool grounded = false;
    std::vector<float> textureValues;  ///< the weight of each terrain layer under the body
    bool fourLegged = false;
    bool isAnimal = false;
    Ref<Collider> currentCollider;
    std::string currentTag = kUntagged;
    ObjectClips::SurfaceType surfaceType = ObjectClips::SurfaceType::wood;

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void FollowAnimalSize();
    void ChooseMixer();
    void Step(const Foot& foot);
    void ProbeGround();
    void NoteGround(Collider& collider);
    void ReadTerrainLayers();

    std::vector<Foot*> feets;
};

}  // namespace mirelo
