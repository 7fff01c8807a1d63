/*
 * Casts a straight line between the two ends of each link beneath the object and switches the
 * link's object on or off by the result. OnCreate gathers the links and colliders first; the test
 * then runs on the first frame, unless a caller has already run or delayed it.
 */
#include "game/people/npcs/off_mesh_link_check.h"

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"

namespace mirelo {
namespace {

constexpr float kLiftMetres = 0.05f;
constexpr float kDelaySeconds = 3;

}  // namespace

void OffMeshLinkCheck::OnCreate() {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) colliders.push_back(collider);
    const float floor = Owner().Position().y;
    for (OffMeshLink* link : Owner().GetAllInChildren<OffMeshLink>()) {
        Links.push_back(link);
        const Vec3 start = link->start->Position();
        // A start below the object's own height is raised just above it: with the floor at 0, a
        // start at -0.02 goes to 0.05.
        if (start.y >= floor) continue;
        link->start->SetPosition({start.x, floor + kLiftMetres, start.z});
        link->UpdatePositions();
    }
}

void OffMeshLinkCheck::OnFirstFrame() {
    if (!initiated) CheckLinks();
}

void OffMeshLinkCheck::CheckLinks() {
    initiated = true;
    // Only those that are on now come back on.
    std::vector<Collider*> own;
    for (Collider* collider : colliders) {
        if (collider && collider->Enabled()) own.push_back(collider);
    }
    // The object's own colliders are off during the casts, or they could block its own links.
    for (Collider* collider : own) collider->SetEnabled(false);
    for (const auto& link : Links) {
        // Set both ways, so a later check can reopen a link whose line has cleared.
        link->Owner().SetActive(!Use<Physics>().Linecast(link->start->Position(), link->end->Position(), Layers));
    }
    for (Collider* collider : own) collider->SetEnabled(true);
}

void OffMeshLinkCheck::CheckLinksDelay() {
    initiated = true;
    After(kDelaySeconds, [this] { CheckLinks(); });
}

}  // namespace mirelo
