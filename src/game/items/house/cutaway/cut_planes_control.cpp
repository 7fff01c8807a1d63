/*
 * Slides the cut planes between two places over time, and separately raises them with the player's
 * climb. Enter and Exit only start a slide, which OnFrame then carries on. The stair calls take
 * effect at once.
 */
#include "game/items/house/cutaway/cut_planes_control.h"

#include "engine/physics/collider.h"

namespace mirelo {

void CutPlanesControl::OnCreate() {
    cutawayMat->SetInt("_CullMode", 0);
}

void CutPlanesControl::Enter() {
    slideBegan = Time::Now();
    transEnter = true;
    transExit = false;
}

void CutPlanesControl::Exit() {
    slideBegan = Time::Now();
    transEnter = false;
    transExit = true;
}

float CutPlanesControl::SlideProgress() const {
    // With no transition time the slide is over at once, and nothing is divided by zero.
    return transitionTime > 0 ? Clamp01((Time::Now() - slideBegan) / transitionTime) : 1;
}

void CutPlanesControl::OnFrame() {
    if (transEnter || transExit) {
        const float progress = SlideProgress();
        ActiveTransition = transEnter ? 1 - progress : progress;
        CutPlanes->SetLocalPosition(Lerp(PlanesInactivePos, PlanesActivePos, ActiveTransition));
        if (progress == 1) transEnter = transExit = false;
    }
    // Set even when no slide runs, since the stair calls move the top plane too.
    cutawayMat->SetFloat("_CutHeight", TopPlane->Position().y);
}

float CutPlanesControl::Climbed(const SceneObject& player) const {
    return InverseLerp(playerBottomY, playerTopY, player.Position().y);
}

void CutPlanesControl::StairLerp(const Collider& player) {
    InitiateStairs(player.Owner());
}

void CutPlanesControl::StairRound(const Collider& player) {
    const float share = Climbed(player.Owner());
    // A share of 0.6 gives 0, while 0.7 stays 0.7, so the planes jump up at the threshold.
    SetHeight(share < kLeastRoundedShare ? 0 : share);
}

void CutPlanesControl::SetHeight(float share) {
    HeightTransition = share;
    TopPlane->SetLocalPosition(Lerp(TopPosLow, TopPosHigh, share));
    BottomPlane->SetLocalPosition(Lerp(BottomPosLow, BottomPosHigh, share));
}

}  // namespace mirelo
