/*
 * Compares what touches after a step with what touched after the one before, and calls the
 * listeners' enter, exit and stay hooks. Collisions are read from Bullet's contact manifolds,
 * while overlaps with triggers are searched for in the collider trees. Both become lists of Touch
 * sorted by a key made of the two serials, so TellChanges can treat them alike. Listeners are game
 * code and may switch off or destroy colliders at any moment, so a touch is checked with Unbroken
 * right before it is told.
 */
#include "engine/physics/backend/contact_reports.h"

#include <algorithm>

#include "engine/physics/backend/physics_world.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

using Touch = ContactReports::Touch;

// The values index the hook tables in TellOverlap and TellCollision, so the order has to match
// theirs.
enum class Stage { Enter, Stay, Exit };

Touch TouchOf(const ColliderProxy& a, const ColliderProxy& b) {
    Touch touch;
    touch.a = a.owner;
    touch.b = b.owner;
    touch.serialA = a.serial;
    touch.serialB = b.serial;
    touch.distance = float(a.pose.getOrigin().distance(b.pose.getOrigin()));
    return touch;
}

/// One of every overlapping pair has a body, so looking around the bodies' colliders finds them all, and the many
/// triggers that stand about the world cost nothing. A solid collider need look only among the triggers.
std::vector<Touch> FindOverlaps(PhysicsWorld& world) {
    std::vector<Touch> found;
    for (const BodyProxy* body : world.bodies) {
        for (const ColliderProxy* own : body->colliders) {
            const ColliderTree& candidates = own->trigger ? world.tree : world.triggers;
            const auto wanted = [&](const ColliderProxy& other) {
                // When both colliders have a body, the pair would turn up from either side, so
                // only the older one's search keeps it. A collider without a body does no
                // searching and is accepted whatever its serial.
                if (other.body == body || (other.body && other.serial < own->serial)) return false;
                return (own->trigger || other.trigger) && world.Meet(*own, other);
            };
            for (const ColliderProxy* other : candidates.Near(own->leaf->volume, wanted)) {
                // The trigger goes first, and of two triggers the older. The order must not depend
                // on whose search found the pair, or its key would change between steps and look
                // like an exit and an entry.
                const bool ownFirst = own->trigger && (!other->trigger || own->serial < other->serial);
                const ColliderProxy& trigger = ownFirst ? *own : *other;
                const ColliderProxy& visitor = ownFirst ? *other : *own;
                // The boxes in the tree have slack, so nearness proves nothing yet. The exact test
                // needs a convex shape on the trigger's side, and a trigger of another kind
                // reports no overlaps.
                if (trigger.Shape().isConvex() && ShapesOverlap(static_cast<const btConvexShape&>(trigger.Shape()),
                                                                trigger.pose, visitor.Shape(), visitor.pose))
                    found.push_back(TouchOf(trigger, visitor));
            }
        }
    }
    std::ranges::sort(found, {}, &Touch::Key);
    return found;
}

// A collider without a body counts as standing still.
btVector3 VelocityOf(const ColliderProxy& collider) {
    return collider.body ? collider.body->velocityBeforeStep : btVector3(0, 0, 0);
}

std::vector<Touch> FindCollisions(PhysicsWorld& world) {
    std::vector<Touch> found;
    for (int i = 0; i < world.dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *world.dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while two bodies are merely near each other, so it may hold no
        // contacts.
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // The point's index says which part of a compound body was touched.
        const ColliderProxy* a = ColliderAt(*manifold.getBody0(), point.m_index0);
        const ColliderProxy* b = ColliderAt(*manifold.getBody1(), point.m_index1);
        if (!a || !b) continue;
        if (!world.Meet(*a, *b)) {
            // Their layers changed, or they were told to ignore each other, while they touched.
            manifold.clearManifold();
            // Sleeping bodies would not notice that the contact is gone, and one could stay
            // hanging where it rested.
            manifold.getBody0()->activate();
            manifold.getBody1()->activate();
            continue;
        }
        // The older collider goes first, so the key is the same whichever way round Bullet holds
        // the pair.
        const bool swapped = a->serial > b->serial;
        if (swapped) std::swap(a, b);
        Touch& touch = found.emplace_back(TouchOf(*a, *b));
        touch.point = FromBullet(point.getPositionWorldOnB());
        // Bullet's normal points from its second body to its first. Turned round after a swap, it
        // still points from `b` to `a`.
        touch.normal = FromBullet(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        touch.relativeVelocity = FromBullet(VelocityOf(*b) - VelocityOf(*a));
        for (int p = 0; p < manifold.getNumContacts(); ++p)
            touch.impulse += float(manifold.getContactPoint(p).getAppliedImpulse());
    }
    // Several manifolds can name the same pair. The stable sort keeps the first one found in
    // front, and the rest are dropped.
    std::ranges::stable_sort(found, {}, &Touch::Key);
    const auto repeats = std::ranges::unique(found, {}, &Touch::Key);
    found.erase(repeats.begin(), repeats.end());
    return found;
}

template <class Call>
void TellObject(SceneObject& object, const Call& call) {
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* listener = ComponentAs<PhysicsListener>(&component))
            Guarded(component, "a contact report", [&] { call(*listener); });
    }
}

template <class Call>
void TellListeners(Collider& collider, const Call& call) {
    // Looked up before the first call, so whatever a listener does to the collider's body, the
    // second object told is the one from before.
    const BodyProxy* body = collider.Proxy().body;
    SceneObject* bodyObject = body ? &body->owner.Owner() : nullptr;
    TellObject(collider.Owner(), call);
    if (bodyObject && bodyObject != &collider.Owner()) TellObject(*bodyObject, call);
}

void TellOverlap(const Touch& touch, Stage stage) {
    constexpr void (PhysicsListener::*kHooks[])(Collider&) = {
        &PhysicsListener::OnTriggerEnter, &PhysicsListener::OnTriggerStay, &PhysicsListener::OnTriggerExit};
    const auto hook = kHooks[int(stage)];
    // The references may be null once a collider is destroyed, so the caller must have checked
    // Unbroken.
    Collider &a = *touch.a, &b = *touch.b;
    TellListeners(a, [&](PhysicsListener& listener) { (listener.*hook)(b); });
    TellListeners(b, [&](PhysicsListener& listener) { (listener.*hook)(a); });
}

void TellCollision(const Touch& touch, Stage stage) {
    constexpr void (PhysicsListener::*kHooks[])(const Collision&) = {
        &PhysicsListener::OnCollisionEnter, &PhysicsListener::OnCollisionStay, &PhysicsListener::OnCollisionExit};
    const auto hook = kHooks[int(stage)];
    const Collision forA{*touch.a, *touch.b, touch.point, touch.normal, touch.relativeVelocity, touch.impulse};
    // The same contact from the other side: the directions turn round, the point and the impulse
    // do not.
    const Collision forB{*touch.b, *touch.a, touch.point, -touch.normal, -touch.relativeVelocity, touch.impulse};
    TellListeners(forA.own, [&](PhysicsListener& listener) { (listener.*hook)(forA); });
    TellListeners(forB.own, [&](PhysicsListener& listener) { (listener.*hook)(forB); });
}

/// Entries come before exits, so that stepping from one part of a compound trigger into the next leaves no gap.
void TellChanges(std::vector<Touch>& before, std::vector<Touch> now, void (*tell)(const Touch&, Stage)) {
    // A binary search, so both lists must be in key order here.
    const auto lacks = [](const std::vector<Touch>& list, const Touch& touch) {
        return !std::ranges::binary_search(list, touch.Key(), {}, &Touch::Key);
    };
    // If pair 2-5 touched before and 2-7 does now, this tells an entry for 2-7, then come an exit
    // for 2-5 and a stay for 2-7.
    for (const Touch& touch : now)
        if (lacks(before, touch) && touch.Unbroken()) tell(touch, Stage::Enter);
    for (const Touch& touch : before)
        if (lacks(now, touch) && touch.Unbroken()) tell(touch, Stage::Exit);
    // Stored before the sort by distance, since the next step searches this list by key.
    before = now;
    std::ranges::stable_sort(now, {}, &Touch::distance);
    // Pairs that have just entered are told to stay in the same step too.
    for (const Touch& touch : now)
        if (touch.Unbroken()) tell(touch, Stage::Stay);
}

}  // namespace

bool ContactReports::Touch::Unbroken() const {
    // A destroyed collider leaves a null reference. A different serial means the collider was
    // enabled anew, so this touch belongs to its earlier time in the world.
    return a && b && a->Proxy().serial == serialA && b->Proxy().serial == serialB;
}

void ContactReports::Report(PhysicsWorld& world) {
    // Collisions first: bringing the colliders up to date may take a body apart, and its contacts with it.
    auto newCollisions = FindCollisions(world);
    world.Flush();
    // The overlaps' listeners run before the collisions are told and may break some of those
    // touches, which TellChanges then leaves out.
    TellChanges(overlaps, FindOverlaps(world), TellOverlap);
    TellChanges(collisions, std::move(newCollisions), TellCollision);
}

}  // namespace mirelo
