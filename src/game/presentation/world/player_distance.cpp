/*
 * Measures how far the player is each frame, to switch objects on and off or to blend a material's
 * colour.
 */
#include "game/presentation/world/player_distance.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void DisableDistance::OnFirstFrame() {
    if (MireloGlobal::player()) m_Player = MireloGlobal::player()->Owner();
}

void DisableDistance::OnFrame() {
    if (!m_Player) return;
    for (const auto& target : Targets) {
        DistanceToPlayer = Distance(target->Position(), m_Player->Position());
        const bool near = DistanceToPlayer <= m_Distance;
        // The target's own active state serves as the memory, so an event is raised only on a
        // change.
        if (near == target->ActiveSelf()) continue;
        if (useEvent) (near ? onTargetEnable : onTargetDisable).Raise();
        target->SetActive(near);
    }
}

void DistanceFade::OnFirstFrame() {
    m_Render = Owner().Require<Renderer>();
    player = FindWithTag(tag::kPlayer);
}

void DistanceFade::OnFrame() {
    if (!player) return;
    const float span = StartFadeDistance - EndFadeDistance;
    // With the default distances the span is 10 metres, so 5 metres give 0.5, halfway between the
    // colours. A zero span gives the end colour and avoids the division.
    distance = span == 0 ? 1 : Distance(Owner().Position(), player->Position()) / span;
    fadeColor = Lerp(StartFadeColor, EndFadeColor, distance);
    m_Render->OwnMaterial().SetColor(ColorName, fadeColor);
}

}  // namespace mirelo
