/*
 * Each late frame compares the load in the player's hands with the one last treated, asks HidesHer
 * whether it covers her, and moves opacity towards veiledOpacity or 1. Below 1, Veil swaps
 * see-through copies in; at 1, on a change of load or on disabling, GiveBack puts the original
 * materials back.
 */
#include "game/player/carry/load_veil.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "game/player/char_controller.h"

namespace mirelo {
namespace {

// Of her body's height: the middle of her and her knees, which a load held over her head hides first.
constexpr float kSightedShares[] = {0.25f, 0.5f};

}  // namespace

void LoadVeil::OnCreate() {
    player = Owner().GetInParents<char_controller>();
}

void LoadVeil::OnDisable() {
    GiveBack();
    veiling = nullptr;
    opacity = 1;
}

void LoadVeil::OnLateFrame() {
    SceneObject* load = player ? player->m_Holding.Get() : nullptr;
    if (load != veiling) {
        GiveBack();
        veiling = load;
        opacity = 1;
    }
    if (!load || !Camera::Main()) return;
    const float goal = HidesHer(*load) ? veiledOpacity : 1;
    // fadeSeconds is the time for the whole range: at 0.2 s, fading from 1 to 0.35 takes 0.13 s.
    opacity = MoveTowards(opacity, goal, Time::Delta() / fadeSeconds);
    if (opacity >= 1) return GiveBack();
    Veil(*load);
}

bool LoadVeil::HidesHer(SceneObject& load) const {
    if (!player->playerCapsule) return false;
    Bounds drawn;
    for (const MeshRenderer* renderer : load.GetAllInChildren<MeshRenderer>()) drawn.Include(renderer->WorldBounds());
    if (drawn.Empty()) return false;
    const Bounds body = player->playerCapsule->WorldBounds();
    const Vec3 eye = Camera::Main()->Owner().Position();
    // Both sight lines must be blocked: for a body from 0 to 1.6 m they end at 0.4 and 0.8 m. One
    // clear line leaves the load solid.
    for (const float share : kSightedShares) {
        const Vec3 seen(body.Center().x, Lerp(body.min.y, body.max.y, share), body.Center().z);
        if (!SegmentMeetsBox(eye, seen, drawn)) return false;
    }
    return true;
}

// Its own materials are kept, so that it is drawn as before once solid again or set down.
void LoadVeil::Veil(SceneObject& load) {
    if (looks.empty()) {
        for (MeshRenderer* renderer : load.GetAllInChildren<MeshRenderer>())
            if (renderer->material) looks.push_back(Look{renderer, renderer->material, renderer->material->Clone()});
    }
    for (Look& look : looks) {
        if (!look.renderer) continue;
        Material& veiled = *look.veiled;
        // Copied afresh each frame, so a change to the solid material shows in the veiled one too.
        veiled = *look.solid;
        veiled.state.blend = Blend::Alpha;
        veiled.state.depthFirst = true;
        veiled.SetMainColor(look.solid->MainColor().WithAlpha(opacity));
        look.renderer->material = look.veiled;
    }
}

void LoadVeil::GiveBack() {
    // A renderer that wears some other material by now keeps it.
    for (Look& look : looks)
        if (look.renderer && look.renderer->material == look.veiled) look.renderer->material = look.solid;
    looks.clear();
}

}  // namespace mirelo
