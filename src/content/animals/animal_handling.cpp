#include "content/animals/animal_handling.h"

#include "content/audio/emitters.h"
#include "content/characters/player.h"
#include "content/kit/building.h"
#include "engine/animation/interaction_system.h"
#include "engine/animation/spring_bones.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_motion.h"
#include "game/animals/care/grab_kitty.h"
#include "game/animals/care/petting.h"
#include "game/animals/kitty_ai.h"
#include "game/animals/ragdoll/muscle_presets.h"
#include "game/animals/riding/mirelo_rider.h"
#include "game/animals/riding/mount.h"
#include "game/input_action.h"
#include "game/layers.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/radial_menu.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

const Vec3 kAnimalHold{0.35f, 1.25f, 0.23f};
constexpr float kLeanOutDegrees = 46;  // of an animal in her arms, its head to her right
const Vec3 kGripToLap{0, -0.18f, -0.18f};
constexpr float kRideOfferMetres = 0.3f;  // over the animal's back, as the grab prompt stands over what it names

void AddArms(SceneObject& root) {
    auto& arms = root.Add<GrabKitty>();
    // Up at her right cheek and leaning out, so that its head shows over her shoulder when she is seen from behind.
    arms.holdPoint = root.AddChild("Animal Hold Point", kAnimalHold);
    arms.lean = AngleAxis(-kLeanOutDegrees, kForward);
    // Its bottom is drawn in against her, below and behind where it is held.
    root.AddChild("Lap", kAnimalHold + arms.lean * kGripToLap);
    arms.pickUpTime = 0.11f;
    arms.letGoDelay = 0.2f;
    arms.JiggleSpeed = 2.4f;
    arms.rotateSpeed = 3.5f;
    arms.armLimits = {0.24f, 0.2f};
    arms.ridingOffset = {0.05f, 0.05f, 0};  // a little further to her side in the saddle
}

void AddHeadSeat(SceneObject& seat) {
    seat.SetLocalRotation(Euler(0, 90, 0));
    auto& skull = seat.Add<SpringCollider>();
    skull.radius = 0.22f;
    skull.center = -kUp * skull.radius;
}

/// The free hand rests on the flank of a big animal while the other strokes.
void AddRestingHand(SceneObject& root) {
    Petting::EffectorLink hand;
    hand.enabled = false;
    hand.spherecastFrom = root.AddChild("Touch Origin", {-0.16f, 0.78f, -0.1f});
    hand.interactionObject = root.AddChild("Touch Point", {-0.2f, 0.7f, 0.6f}).Add<InteractionObject>();
    hand.spherecastRadius = 0.03f;
    hand.minDistance = 0.1f;
    hand.touchLayers = LayerBit(layer::kBigAnimal);
    hand.sliding = true;
    root.Add<Petting>().effectorLinks = {hand};
}

void AddRider(SceneObject& root, char_controller& player) {
    auto& rider = root.Add<MireloRider>();
    rider.obstacles = layer::kScenery | LayerBit(layer::kPlayerBlocker);
    rider.disableWhileRiding = player.disableWhilePaused;
    player.minput = root.Add<RiderInput>();
    rider.OnStartMounting.Wire(player, &char_controller::Mount);
    rider.OnStartMounting.Wire(player, &char_controller::FreezeOnMount);
    rider.OnStartDismounting.Wire(rider, &MireloRider::ReturnCamera);
    rider.OnEndDismounting.Wire(player, &char_controller::UnfreezeOnMount);
    rider.OnEndDismounting.Wire(player, [&player] {
        if (player.mountKitty) player.mountKitty->SetProps(preset::kDefault);
        player.Dismount();
    });
}

struct TeamChoice {
    const char* field;
    const char* hint;
    const char* icon;
};

// In the order of the teams.
constexpr TeamChoice kTeams[] = {
    {"Party", "Follows you", "heart"}, {"Cafe", "Lives at the cafe", "cup"}, {"Free", "Roams near home", "leaf"}};

RadialMenuElement AddTeamButton(SceneObject& ring, int team, char_controller& player) {
    constexpr float kRingRadius = 225;
    constexpr float kButtonSize = 190;
    const TeamChoice& choice = kTeams[team];
    UiButton& button = kit::IconButton(ring, choice.field, choice.icon, kButtonSize);
    const float angle = Radians(360.0f * static_cast<float>(team) / std::size(kTeams));
    kit::Box(button).Pin(Anchor::Center, Vec2(std::sin(angle), std::cos(angle)) * kRingRadius);
    kit::Box(button.Owner().Require("Icon")).Pin(Anchor::Center, {0, 22}).Sized(96, 96).ignoreLayout = true;
    kit::Box(kit::Label(button.Owner(), choice.field, 32)).Pin(Anchor::Bottom, {0, 26}).Sized(140, 42).ignoreLayout =
        true;
    button.navigation = Selectable::Navigation::Explicit;
    button.OnClick.Wire(player, &char_controller::AssignTeam, team);
    return {button, choice.hint};
}

SceneObject& AddTeamRing(Scene& scene, char_controller& player) {
    SceneObject& screen = kit::Screen(scene.Add("Team Menu"), kit::Order::Menu, kit::Backdrop::Clear);
    SceneObject& ring = AddRect(screen, "Team Ring").Sized(520, 520).Owner();
    kit::PopIn(ring);
    auto& pop = ring.Require<UiPopIn>();
    kit::WireSound(pop.OnShown, pop, "Open");
    UiImage& band = kit::Shape(ring, "Band", kClear);
    band.borderColor = kit::kBlossom.WithAlpha(0.85f);
    band.borderWidth = 70;
    band.Box().Fill();

    auto& menu = ring.Add<RadialMenu>();
    menu.selectionFollowerContainer = AddRect(ring, "Pointer").Sized(250, 250).Owner();
    kit::Icon(*menu.selectionFollowerContainer, "paw", 64).Box().Pin(Anchor::Top);
    // The paw points where the stick does; with a mouse the cursor already points, so it is shown as the ring opens
    // only to pad and touch players.
    auto& pointerForSticks = ring.Add<UIHideWhileMouse>();
    pointerForSticks.gameObjects.emplace_back(*menu.selectionFollowerContainer);
    pop.OnShown.Wire(pointerForSticks, [&pointerForSticks] { pointerForSticks.SetEnabled(true); });
    for (int team = 0; team < std::ssize(kTeams); ++team) menu.elements.push_back(AddTeamButton(ring, team, player));
    SceneObject& caption = kit::Pill(ring, "Caption");
    kit::Box(caption).Pin(Anchor::Bottom, {0, -110});
    menu.textLabel = kit::Text(caption, "Hint");

    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    kit::PromptButton(footer, InputAction::UICancel, "Back");
    screen.SetActive(false);
    return screen;
}

}  // namespace

void AddAnimalHandling(char_controller& player) {
    SceneObject& root = player.Owner();
    AddArms(root);
    AddHeadSeat(*player.m_Head);
    AddRestingHand(root);
    AddRider(root, player);
    ReactiveAudio& sleeves = AddEmitter(root.AddChild("Sleeves", kUp), "Objects");
    for (Event<>* event : {&player.OnPickup, &player.OnDrop})
        event->Wire(sleeves, [&sleeves] { sleeves.PlayRandom("Rustle"); });
}

void AddAnimalScreens(Scene& scene, char_controller& player) {
    player.TeamUI = AddTeamRing(scene, player);

    // The offer to ride stands at the animal it is for, as the offer to talk stands at the person; the grab prompt
    // over the animal moves aside for it.
    SceneObject& offers = kit::Layer(scene.Add("Animal Offers"), kit::Order::WorldMarkers);
    // On touch the ride has a button of its own among the others.
    offers.Add<ShowOnTouch>(false);
    player.mountText = kit::Hint(offers, InputAction::Mount, "Ride").Owner();
    player.mountText->SetActive(false);
    auto& follow = player.mountText->Add<UIFollowTransform>();
    follow.worldOffset = kUp * kRideOfferMetres;
    follow.clearOfTarget = follow.clearOfMarkers = true;
    follow.keepClearOf = {PlayerFigure(player)};
}

}  // namespace mirelo
