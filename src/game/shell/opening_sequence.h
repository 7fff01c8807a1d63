#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class AutoOrbitCamera;
class CC_Main;
class char_controller;
class CharCreatorMain;
class FollowSpline;
class my_Cam;
class OnScreenKeyboardTMP;
class PauseManager;
class SimpleAnim;
class TypewriterEffect;
class UiTextField;

/// The start of a new game: a name, a letter, the character creator, a flight over the village, and a welcome.
class OpeningSequence : public Component {
public:
    /// After the creator's screens, which may take a press of "Pause" for themselves.
    static constexpr int kPriority = 10;

    void NewGame();
    /// Asks whether the typed name is right, unless it is blank. The name keeps no spaces at its ends.
    void SubmitName();
    /// Back to the title, from the name: nothing has been saved yet.
    void LeaveNameEntry();
    void ConfirmName();
    void CancelName();
    /// Asks whether the character is finished.
    void AskToFinishCreator();
    void ConfirmFinishCreator();
    void CancelFinishCreator();
    /// The flight has reached its end.
    void EndSequence();
    void EndIntroConversation();
    /// Puts the camera where the flight begins.
    void LookDownFlightPath();
    /// Puts the orbit camera on the glide's goal.
    void IntroCam();
    /// Stand-ins for steps of the flight: the first does nothing, the second logs that it was reached.
    void NormalCam() {}
    void Test() const;

    void OnFrame() override;

    Ref<PauseManager> pauseManager;
    Ref<SceneObject> introUI;
    /// What is hidden once the creator opens.
    Ref<SceneObject> introUIContents;
    Ref<SceneObject> nameEntry;
    Ref<UiTextField> nameField;
    Ref<SceneObject> confirmName;
    Ref<SceneObject> creatorTransition;
    Ref<TypewriterEffect> typewriter;
    Ref<CharCreatorMain> charCreator;
    Ref<CC_Main> cc_New;
    Ref<SceneObject> confirmCreator;
    /// What a finger or the mouse presses to get past the transition.
    Ref<SceneObject> TouchPad;
    Ref<my_Cam> camControl;
    Ref<AutoOrbitCamera> autoCam;
    Ref<FollowSpline> followSpline;
    Ref<char_controller> player;
    Vec3 playerSpawn;
    float camSpeed = 1;     ///< of the glide, metres a second
    float camRotSpeed = 2;  ///< degrees a second
    Ref<SceneObject> camSplineTarget;
    Ref<SceneObject> camEndTarget;
    bool movingCam = false;
    Event<> OnStart;
    /// A name was asked for with nothing typed.
    Event<> OnBlankName;
    Event<> OnFlight;
    /// The player has appeared, and the glide begins.
    Event<> OnArrive;
    /// The glide has ended.
    Event<> OnEnd;
    bool didIntro = false;
    Ref<SceneObject> introCharacters;
    bool started = false;
    bool leaving = false;
    Ref<OnScreenKeyboardTMP> osk;
    Ref<SceneObject> defaultKey;
    Ref<SimpleAnim> kivaAnim;

private:
    void ReadInput();
    void ReadNameEntry();
    void PassTransition();
    void BeginFlight();
    Routine Land();
    void Glide();
};

}  // namespace mirelo
