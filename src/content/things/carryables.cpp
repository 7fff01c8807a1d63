/*
 * Turns a bare scene object into something the player can pick up. One shared routine gives it the
 * model, collider, rigid body, pickup and sounds, and each public function then sets how it is
 * carried. A pourable is a throwable with more added, so it keeps the drop behaviour too. The
 * pickup's events drive the sounds and the stream once everything is wired.
 */
#include "content/things/carryables.h"

#include "content/audio/emitters.h"
#include "engine/animation/interaction_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "game/layers.h"
#include "game/player/carry/impact_sound.h"
#include "game/player/carry/pickup_object.h"

namespace mirelo {
namespace {

// A ball reads only `size.x`, as its diameter: 0.4 gives a radius of 0.2, whatever y and z say.
Collider& AddShape(SceneObject& object, const LooseThing& thing) {
    if (thing.round) {
        auto& ball = object.Add<SphereCollider>();
        ball.radius = thing.size.x / 2;
        return ball;
    }
    auto& box = object.Add<BoxCollider>();
    box.size = thing.size;
    return box;
}

PickupObject& AddCarryable(SceneObject& object, const LooseThing& thing) {
    object.tag = tag::kGrabObject;
    object.layer = layer::kProp;
    SpawnModel(object, thing.model);
    // With Maximum the bouncier of two touching surfaces decides, so a lively thing still bounces
    // on a dull floor.
    AddShape(object, thing).material = {.bounciness = thing.bounciness, .bounceCombine = Combine::Maximum};
    auto& body = object.Add<Rigidbody>();
    body.mass = thing.mass;
    body.angularDrag = thing.round ? 3 : 1;
    body.interpolate = true;

    auto& pickup = object.Add<PickupObject>();
    pickup.niceName = thing.name;
    pickup.forceMultiplier = thing.mass;  // so that everything follows the throw's arc
    ReactiveAudio& sound = AddEmitter(object, "Objects");
    pickup.OnPickUp.Wire(sound, [&sound] { sound.PlayRandom("Grab"); });
    pickup.OnThrow.Wire(sound, [&sound] { sound.PlayRandom("Throw"); });
    object.Add<ImpactSound>(sound, thing.impactSound);
    return pickup;
}

}  // namespace

PickupObject& AddHandheld(SceneObject& object, const LooseThing& thing, Vec3 grip) {
    PickupObject& pickup = AddCarryable(object, thing);
    pickup.frontPickup = true;
    // Shifts the object back by the grip, so a grip 0.1 above its middle gives an offset of 0.1
    // down.
    pickup.localOffset = -grip;
    object.Add<InteractionObject>().AddTarget(Effector::RightHand, grip);
    return pickup;
}

PickupObject& AddThrowable(SceneObject& object, const LooseThing& thing) {
    PickupObject& pickup = AddCarryable(object, thing);
    pickup.OnDrop.Wire(pickup, &PickupObject::TempIgnorePlayer);
    return pickup;
}

// `pourSound` is kept as a bare pointer by the pour listener, so its text must outlive the object,
// as a literal does.
ParticleSystem& AddPourable(SceneObject& object, const LooseThing& thing, Vec3 spout, const char* pourSound) {
    PickupObject& pickup = AddThrowable(object, thing);
    pickup.pour = pickup.alwaysForward = true;

    auto& stream = object.AddChild("Stream", spout, Euler(-35, 0, 0)).Add<ParticleSystem>();
    stream.playOnEnable = false;
    stream.shape.kind = EmitterShape::Kind::Cone;
    stream.shape.radius = 0.04f;
    stream.shape.angle = 16;
    stream.acceleration = Physics::kEarthGravity;

    // Present only because AddThrowable has already run.
    auto& sound = object.Require<ReactiveAudio>();
    pickup.OnStartPour.Wire(stream, &ParticleSystem::Play);
    pickup.OnStartPour.Wire(sound, [&sound, pourSound] { sound.StartLoop(pourSound); });
    pickup.OnStopPour.Wire(stream, &ParticleSystem::Stop);
    pickup.OnStopPour.Wire(sound, &ReactiveAudio::StopLoop);
    return stream;
}

}  // namespace mirelo
