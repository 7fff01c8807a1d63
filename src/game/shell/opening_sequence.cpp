/*
 * Takes a new game from the name entry to the start of play. The active objects are the state:
 * OnFrame reads input for whichever page is showing, and the handlers switch pages on and off.
 * After the creator, BeginFlight starts the spline, EndSequence starts Land, and Land sets
 * movingCam so that OnFrame runs Glide until the camera arrives. EndIntroConversation then hands
 * the camera over to play and starts the game.
 */
#include "game/shell/opening_sequence.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/text_field.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/front_end/cc_main.h"
#include "game/input_action.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/presentation/ui/on_screen_keyboard.h"
#include "game/presentation/world/follow_spline.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/graphics_settings.h"

namespace mirelo {
namespace {

constexpr float kHoverSeconds = 3;
constexpr float kSettleSeconds = 0.2f;
constexpr float kArrivedMetres = 0.01f;
constexpr float kAlignDegrees = 45;

struct Orbit {
    float distance;
    float focusCentering;
    float minVerticalAngle;
    float maxVerticalAngle;
    float height;
    bool forPlay;
};

// In flight the camera sits on its focus, at distance 0, with its vertical angle kept between 0
// and 5. In play it stays 4 away and aims 1.15 above the focus.
constexpr Orbit kFlightOrbit{0, 0.5f, 0, 5, 0, false};
constexpr Orbit kPlayOrbit{4, 0.95f, -30, 60, 1.15f, true};

void SetOrbit(AutoOrbitCamera& camera, const Orbit& orbit, SceneObject& focus) {
    // Both distances are set, so that neither keeps a value from the other orbit.
    camera.goalDistance = camera.distance = orbit.distance;
    camera.focusCentering = orbit.focusCentering;
    camera.alignSmoothRange = kAlignDegrees;
    camera.minVerticalAngle = orbit.minVerticalAngle;
    camera.maxVerticalAngle = orbit.maxVerticalAngle;
    camera.offset = kUp * orbit.height;
    camera.freezeControl = !orbit.forPlay;
    camera.checkObstacle = orbit.forPlay;
    camera.focus = focus;
}

/// The press that answered a question must not also act on the page behind it.
void TakeAnswer() {
    for (const char* action : {InputAction::UISubmit, InputAction::Enter}) Use<Input>().Consume(action);
}

}  // namespace

void OpeningSequence::NewGame() {
    LogDebug("[OpeningSequence] NewGame() CALLED.");
    // Stays off through the name and the creator; BeginFlight switches it on again.
    camControl->SetEnabled(false);
    started = true;
    player->Pause();
    introUI->SetActive(true);
    OnStart.Raise();
    MireloGlobal::controlHUD()->StartOpening();
}

void OpeningSequence::OnFrame() {
    if (movingCam) Glide();
    if (introUI->ActiveInHierarchy() && !charCreator->EditorShown()) ReadInput();
}

// The two questions answer through their own buttons.
void OpeningSequence::ReadInput() {
    const Input& input = Use<Input>();
    if (nameEntry->ActiveInHierarchy()) {
        ReadNameEntry();
    } else if (creatorTransition->ActiveInHierarchy()) {
        // As in a talk: the first press shows the whole letter, and only a later one turns to the creator.
        if (input.Pressed(InputAction::UISubmit) && typewriter->PressMovesOn()) PassTransition();
    } else if (charCreator->Owner().ActiveInHierarchy() && !confirmCreator->ActiveInHierarchy()) {
        if (!cc_New->overidden && cc_New->PressedToLeave()) AskToFinishCreator();
    }
}

// The name

void OpeningSequence::ReadNameEntry() {
    const Input& input = Use<Input>();
    // The options may have switched the automatic camera on since the start.
    autoCam->SetEnabled(false);
    my_Cam::UpdateCursor(false);
    if (input.Pressed(InputAction::Enter)) return SubmitName();
    // A name never begins with a space; one between words may still be typed.
    if (const std::string& typed = nameField->Text(); typed.starts_with(' '))
        nameField->SetText(typed.substr(std::min(typed.find_first_not_of(' '), typed.size())));
    // Checked every frame, so the page follows a change of device: a keyboard types straight into
    // the field, anything else gets the on-screen keys.
    if (input.LastDevice() == Device::Keyboard) {
        osk->SetActive(false);
        return nameField->BeginEdit();
    }
    osk->SetActiveFocus(nameField);
    UiSystem& ui = Use<UiSystem>();
    // The selection returns to the default key when it is missing, hidden or on the text field
    // itself, so that there is a key to move from.
    if (!ui.Selected() || !ui.SelectedObject()->ActiveInHierarchy() || nameField->IsSelected())
        ui.SelectObject(defaultKey);
    if (input.Pressed(InputAction::UIOption)) osk->SwitchCaps();
    if (!input.Pressed(InputAction::UICancel)) return;
    // On a pad the same button deletes, until there is nothing left to delete; a finger taps Back itself.
    if (nameField->Text().empty() || input.LastDevice() == Device::Touch) return LeaveNameEntry();
    osk->WriteSpecialKey(OnScreenKeyboardTMP::Backspace);
}

void OpeningSequence::LeaveNameEntry() {
    // The exchange gives back the old value: the first call finds false and goes on, and a
    // repeated one finds true and stops, so the title is asked for once.
    if (std::exchange(leaving, true)) return;
    osk->SetActive(false);
    pauseManager->ReturnToTitle();
}

void OpeningSequence::SubmitName() {
    // Spaces at the ends are never seen, so they are not kept either.
    nameField->SetText(Trim(nameField->Text()));
    // A name of three spaces is empty after the trim, so the entry page stays open and only the
    // event is raised.
    if (nameField->Text().empty()) return OnBlankName.Raise();
    // Raised by hand after the trim, so listeners are given "Ann" when "Ann " was typed.
    nameField->OnEndEdit.Raise(nameField->Text());
    osk->SetActive(false);
    nameEntry->SetActive(false);
    confirmName->SetActive(true);
}

void OpeningSequence::ConfirmName() {
    // The confirming press could otherwise be read by ReadInput as the first press on the letter.
    TakeAnswer();
    confirmName->SetActive(false);
    creatorTransition->SetActive(true);
    TouchPad->SetActive(true);
}

void OpeningSequence::CancelName() {
    // The name entry is about to be active again, and an Enter left unconsumed could submit the
    // name at once.
    TakeAnswer();
    nameEntry->SetActive(true);
    confirmName->SetActive(false);
}

// The creator

void OpeningSequence::PassTransition() {
    creatorTransition->SetActive(false);
    TouchPad->SetActive(false);
    introUIContents->SetActive(false);
    // Both flags are set before the creator opens, so OpenCreator already runs with them true.
    charCreator->mainMenu = cc_New->newGame = true;
    charCreator->OpenCreator();
    charCreator->rebake = true;
}

void OpeningSequence::AskToFinishCreator() {
    confirmCreator->SetActive(true);
}

void OpeningSequence::CancelFinishCreator() {
    // The creator is still open beneath, and with the question hidden ReadInput listens for the
    // press to leave again.
    confirmCreator->SetActive(false);
}

void OpeningSequence::ConfirmFinishCreator() {
    // The order differs for the two flags: CloseCreator runs with mainMenu already false and
    // newGame still true.
    charCreator->mainMenu = false;
    charCreator->CloseCreator();
    cc_New->newGame = false;
    // This also ends the reading of input, because OnFrame calls ReadInput only while introUI is
    // active.
    introUI->SetActive(false);
    confirmCreator->SetActive(false);
    BeginFlight();
}

// The flight

void OpeningSequence::LookDownFlightPath() {
    // The sample at rate 0 is the start of the path, in the spline object's own space. Its
    // position therefore goes through LocalToWorld, and the rotation along its tangent is turned
    // by the object's rotation.
    const Spline::Sample start = followSpline->spline->path.AtRate(0);
    const SceneObject& path = followSpline->spline->Owner();
    camSplineTarget->SetPosition(path.LocalToWorld(start.position));
    camControl->Owner().SetPose(camSplineTarget->Position(), path.Rotation() * LookRotation(start.tangent));
}

void OpeningSequence::BeginFlight() {
    camControl->SetEnabled(true);
    // With this set, camControl can be enabled beside autoCam. EndIntroConversation pairs the two
    // in the same way.
    camControl->updateShadersOnly = true;
    // Must come before autoCam is enabled: it moves camSplineTarget, the orbit's focus, to the
    // start of the path.
    LookDownFlightPath();
    introCharacters->SetActive(true);
    SetOrbit(*autoCam, kFlightOrbit, *camSplineTarget);
    autoCam->SetEnabled(true);
    player->HidePlayer();
    followSpline->SetEnabled(true);
    OnFlight.Raise();
}

void OpeningSequence::EndSequence() {
    // It would tell of its end in every frame from now on.
    followSpline->SetEnabled(false);
    introCharacters->SetActive(false);
    StartRoutine(Land());
}

Routine OpeningSequence::Land() {
    co_await Seconds(kHoverSeconds);
    // Glide sets the camera's pose itself, so the orbit camera must not be moving it too. The play
    // orbit is stored now, ready for when autoCam is next enabled.
    autoCam->SetEnabled(false);
    SetOrbit(*autoCam, kPlayOrbit, player->Owner());
    player->Owner().SetPosition(playerSpawn);
    player->ShowPlayer();
    // The player is visible from here but still held, as the glide and the conversation are yet to
    // come.
    player->Pause();
    movingCam = true;
    OnArrive.Raise();
    // Only this routine waits; the glide runs from OnFrame meanwhile. Counted from EndSequence,
    // the player appears after 3 seconds and is set as grounded after 3.2.
    co_await Seconds(kSettleSeconds);
    player->m_Animator->SetBool("Grounded", true);
}

void OpeningSequence::Glide() {
    SceneObject& camera = camControl->Owner();
    // Distance alone decides the arrival, not the angle. At the default speeds of 1 metre and 2
    // degrees a second, a glide of 5 metres lasts about 5 seconds and turns the camera by at most
    // about 10 degrees.
    if (Distance(camera.Position(), camEndTarget->Position()) > kArrivedMetres) {
        return camera.SetPose(MoveTowards(camera.Position(), camEndTarget->Position(), camSpeed * Time::Delta()),
                              TurnTowards(camera.Rotation(), camEndTarget->Rotation(), camRotSpeed * Time::Delta()));
    }
    // Cleared before the event, so the steps below run once for each glide.
    movingCam = false;
    OnEnd.Raise();
    kivaAnim->StopLoop();
    MireloGlobal::controlHUD()->EndOpening();
}

// Changes only the focus and the control; distance, angles and offset stay as the last SetOrbit
// left them.
void OpeningSequence::IntroCam() {
    autoCam->freezeControl = true;
    autoCam->focus = camEndTarget;
    autoCam->SetEnabled(true);
}

void OpeningSequence::Test() const {
    LogDebug("HERE");
}

void OpeningSequence::EndIntroConversation() {
    LogDebug("[OpeningSequence] EndIntroConversation() called. didIntro={} | started={}", didIntro, started);
    // Testing started first matters: a conversation that ends before NewGame returns here without
    // using up didIntro. Once started, the first call goes on and later ones stop.
    if (!started || std::exchange(didIntro, true)) return;
    camControl->SetTarget(&player->Owner());
    camControl->SetAngle();
    // Begins the smoothed position at the player, not at a point left from before.
    camControl->smoothPosition = player->Owner().Position();
    const bool automatic = pauseManager->gfx->useAutoCam;
    // One option sets both cameras: with useAutoCam on, autoCam runs and camControl updates
    // shaders only; with it off, autoCam is disabled and camControl has its full role.
    camControl->updateShadersOnly = automatic;
    autoCam->SetEnabled(automatic);
    pauseManager->StartGame(kNoSlot);
}

}  // namespace mirelo
