/*
 * Gives a moving body its own sounds, footsteps judged by the height of the foot bones and a
 * looping rush of air whose range is set by speed.
 */
#include "content/audio/emitters.h"
#include "game/presentation/audio/footsteps.h"
#include "game/presentation/audio/speed_sound.h"

namespace mirelo {
namespace {

constexpr float kFootLiftedMetres = 0.035f;
constexpr float kFootPlantedMetres = 0.015f;

}  // namespace

Footsteps& AddFootsteps(SceneObject& body, SceneObject& leftFoot, SceneObject& rightFoot, float restHeight) {
    auto& steps = body.Add<Footsteps>();
    steps.frontLeft.foot = leftFoot;
    steps.frontRight.foot = rightFoot;
    // A foot whose bone rests at 0.07 m gets 0.105 m as its up height and 0.085 m as its down
    // height.
    steps.frontUp = steps.backUp = restHeight + kFootLiftedMetres;
    steps.frontDown = steps.backDown = restHeight + kFootPlantedMetres;
    return steps;
}

void AddRushingAir(SceneObject& body) {
    auto& air = body.Add<SpeedSound>();
    air.audio = body.AddChild("Rushing Air").Add<AudioSource>();
    air.loopClip = LoadSound("glide_loop");
    air.moving = true;
    air.velocityMin = 8;
    air.velocityMax = 18;
    air.volumeMin = 0;
    air.pitchMax = 1.6f;
}

}  // namespace mirelo
