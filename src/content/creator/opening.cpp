/*
 * Builds the opening of a new game: the name entry with its question, a letter, a last question in
 * the creator, a camera flight past greeters and a welcome at the door. The order of events is
 * left to one OpeningSequence; the code here fills its fields and wires buttons, text fields and
 * the flight's end to its methods. The typed name spreads through the name field's OnChange, which
 * the keyboard, the question and the letter all listen to. That field therefore has to be made
 * first, just as the spline of the flight has to exist before the welcome is wired to its end.
 */
#include "content/characters/human.h"
#include "content/creator/creator.h"
#include "content/creator/creator_parts.h"
#include "content/kit/kit.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/input/input.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/front_end/cc_main.h"
#include "game/input_action.h"
#include "game/people/npcs/npc_nav.h"
#include "game/people/npcs/simple_npc_nav.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/presentation/ui/on_screen_keyboard.h"
#include "game/presentation/world/follow_spline.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/opening_sequence.h"

namespace mirelo {
namespace {

using kit::Box;

constexpr int kNameLetters = 16;
// The translated letter must contain this mark in each language, because replace() throws
// std::out_of_range when find() has no match. Only the first one is filled in.
constexpr std::string_view kNameMark = "{name}";

// Puts the on-screen keyboard under the window and gives the footer hints that follow it.
// opening.nameField is dereferenced at once, so the field has to be set before this is called.
void AddScreenKeys(SceneObject& screen, SceneObject& column, OpeningSequence& opening) {
    OnScreenKeyboardTMP& keys = kit::Keyboard(column);
    opening.osk = keys;
    opening.defaultKey = keys.Owner().Require("Key a");
    SceneObject& hints = kit::Footer(screen);
    // The handlers and conditions below outlive this call, so they share the flag through a
    // shared_ptr instead of referring to a local. It starts false, which leaves Back as the one
    // prompt offered until the keyboard first shows.
    auto shown = std::make_shared<bool>(false);
    keys.OnShow.Wire(hints, [shown] { *shown = true; });
    keys.OnHide.Wire(hints, [shown] { *shown = false; });
    // On a pad one button deletes a letter, and once there are none it goes back, as on the title's other screens.
    const UiTextField& field = *opening.nameField;
    // Delete and Back sit on the same action, so this one condition decides between them. With the
    // keyboard up and "Mo" typed, Delete is offered; after two deletions the field is empty and
    // Back takes its place. On a touch device Back is offered beside Delete as well, since there
    // it is a button of its own to tap.
    const auto deletes = [shown, &field] { return *shown && !field.Text().empty(); };
    auto& offered = hints.Add<OfferedPrompts>();
    offered.Offer(kit::Hint(hints, InputAction::UIOption, "Capitals"), [shown] { return *shown; });
    offered.Offer(kit::Hint(hints, InputAction::UICancel, "Delete"), deletes);
    offered.Offer(kit::Hint(hints, InputAction::Enter, "Done"), [shown] { return *shown; });
    offered.Offer(kit::PromptButton(hints, InputAction::UICancel, "Back"),
                  [deletes] { return !deletes() || Use<Input>().LastDevice() == Device::Touch; });
    // A name starts with a capital.
    keys.SetCaps(true);
    // Counts letters, not bytes: "É" is two bytes in UTF-8 but still one letter. An empty name
    // turns capitals on and a single letter turns them off, also when the player deletes back to
    // it. From the second letter on nothing is changed, so capitals that the player switched on by
    // hand stay on.
    opening.nameField->OnChange.Wire(keys, [&keys](const std::string& name) {
        if (DecodeUtf8(name).size() <= 1) keys.SetCaps(name.empty());
    });
}

/// Says why Done does nothing yet, until a letter is typed.
void AddNameNeeded(SceneObject& window, OpeningSequence& opening) {
    UiText& note = kit::Label(window, "Type a name first", 32);
    note.color = kit::kRose;
    SceneObject& shown = note.Owner();
    kit::PopIn(shown);
    shown.SetActive(false);
    // Switched off and on again, so that a note which is already up is enabled afresh and pops in
    // once more on a second blank try.
    opening.OnBlankName.Wire(shown, [&shown] {
        shown.SetActive(false);
        shown.SetActive(true);
        PlayInterfaceSound("Error");
    });
    // Any change of the text hides the note, a deletion included.
    opening.nameField->OnChange.Wire(shown, [&shown](const std::string&) { shown.SetActive(false); });
}

// Builds the page with the name field, its Done button and the keyboard. The order matters: the
// note and the keyboard both read opening.nameField, and the handlers at the end need opening.osk,
// which AddScreenKeys sets.
void AddNameEntry(SceneObject& contents, OpeningSequence& opening) {
    SceneObject& screen = kit::Screen(contents.AddChild("Name Entry"), kit::Order::Menu, kit::Backdrop::Clear);
    opening.nameEntry = screen;
    SceneObject& column = kit::Column(screen, "Name Column", 20);
    column.Require<UiStack>().stretch = false;
    SceneObject& window = kit::Window(column, "What's your name?", "paw", 900);
    UiTextField& field = kit::TextField(window, "Your name", kNameLetters, false);
    opening.nameField = field;
    // The player is captured by value at this moment, so AddOpening has to set opening.player
    // before it builds the pages. The name reaches the player when editing ends, not with each
    // letter.
    field.OnEndEdit.Wire(field, [player = opening.player](const std::string& name) {
        if (player) player->SetName(name);
    });
    field.OnSubmit.Wire(opening, &OpeningSequence::SubmitName);
    field.OnCancel.Wire(opening, &OpeningSequence::LeaveNameEntry);
    AddNameNeeded(window, opening);

    UiButton& done = kit::Button(kit::Row(window), "Done", "check");
    // Keeps directional navigation from landing on Done. It is clicked or tapped, and the Enter
    // glyph on it shows the key that submits from within the field.
    done.navigation = Selectable::Navigation::None;
    done.OnClick.Wire(opening, &OpeningSequence::SubmitName);
    AddGlyph(done.Owner(), InputAction::Enter);
    AddScreenKeys(screen, column, opening);
    // While the keyboard is up, its footer has a Done hint of its own, so the window's button is
    // hidden. The field leaves the navigation too, so that moving between keys can't wander off
    // into it; both come back when the keyboard hides.
    const auto showKeys = [&done, &field](bool shown) {
        done.Owner().SetActive(!shown);
        field.navigation = shown ? Selectable::Navigation::None : Selectable::Navigation::Automatic;
    };
    opening.osk->OnShow.Wire(field, [showKeys] { showKeys(true); });
    opening.osk->OnHide.Wire(field, [showKeys] { showKeys(false); });
}

/// A question that starts on yes.
kit::Confirmation AddQuestion(SceneObject& parent, const char* name, const char* field, const char* yes,
                              const char* no) {
    const kit::Confirmation question = kit::Confirm(parent, field, yes, no);
    question.root.name = name;
    question.root.Require<UiFocusScope>().first = question.yes;
    return question;
}

// Asks whether the typed name is right, showing it in large letters. It listens to the name field,
// so AddNameEntry has to run first.
void AddNameQuestion(SceneObject& contents, OpeningSequence& opening) {
    const kit::Confirmation question = AddQuestion(contents, "Confirm Name", "Is that right?", "Yes", "No");
    opening.confirmName = question.root;
    question.yes.OnClick.Wire(opening, &OpeningSequence::ConfirmName);
    question.no.OnClick.Wire(opening, &OpeningSequence::CancelName);
    UiText& name = kit::Text(*question.message.Owner().Parent(), "Name", {}, 76);
    name.color = kit::kRose;
    // A long name stays on one line instead of breaking in two.
    name.wrap = false;
    // The text was added last; taking the message's index moves it up, so that the name is read
    // before "Is that right?".
    name.Owner().SetSiblingIndex(question.message.Owner().SiblingIndex());
    opening.nameField->OnChange.Wire(name, [&name](const std::string& typed) { name.text = typed; });
}

void AddLetter(SceneObject& contents, OpeningSequence& opening) {
    SceneObject& screen = kit::Screen(contents.AddChild("Letter"));
    // The typewriter below plays whenever it is enabled, so the screen has to be off before that
    // is added. Showing the screen is then all it takes to start the letter.
    screen.SetActive(false);
    opening.creatorTransition = screen;
    SceneObject& window = kit::Window(screen, "", "", 1180);
    SceneObject& paper = kit::Card(window, "Paper");
    paper.Require<UiStack>().padding = {56, 44, 56, 28};
    UiText& text = kit::Text(paper, "Text", {}, 42);
    text.align = Anchor::TopLeft;
    SceneObject& signature = kit::Row(paper, "Signature");
    kit::Spacer(signature);
    kit::Icon(signature, "heart", 48);
    kit::Label(signature, "Letter Signature", 38).color = kit::kRose;
    kit::Icon(signature, "portraits/kiva", 190);

    auto& typewriter = text.Owner().Add<TypewriterEffect>();
    opening.typewriter = typewriter;
    typewriter.playOnEnable = true;
    typewriter.audioSource = text.Owner().Add<AudioSource>();
    typewriter.audioSource->volume = 0.4f;
    typewriter.SetVoice(LoadSoundTakes("talk_high"));
    // Starts from the translation each time, because the mark is gone once a name has replaced it.
    // Typing "M" and then "Mo" fills a fresh copy twice; editing the text in place would fail at
    // the second letter.
    opening.nameField->OnChange.Wire(text, [&text](const std::string& name) {
        text.text = Translate("Welcome Letter");
        text.text.replace(text.text.find(kNameMark), kNameMark.size(), name);
    });

    kit::Prompt(kit::Footer(screen), InputAction::UISubmit, "Continue", "play");
    // Lets a tap on any part of the letter continue. Its index puts it directly after the window,
    // so it lies over the paper but under the footer, whose prompt was added later and stays on
    // top. It starts off, and the sequence gets hold of it as TouchPad.
    SceneObject& anywhere = AddRect(screen, "Anywhere").Fill().Owner();
    anywhere.Add<UiActionButton>(InputAction::UISubmit);
    anywhere.SetSiblingIndex(window.SiblingIndex() + 1);
    anywhere.SetActive(false);
    opening.TouchPad = anywhere;
}

// Makes the creator's Done button ask before the new game goes on. The question hangs on `intro`
// itself and not on its "Pages" child, so it can be shown while the pages are hidden.
void ConnectCreator(SceneObject& intro, OpeningSequence& opening) {
    const kit::Confirmation question =
        AddQuestion(intro, "Confirm Creator", "Ready to move in?", "Let's go!", "Not yet");
    opening.confirmCreator = question.root;
    question.yes.OnClick.Wire(opening, &OpeningSequence::ConfirmFinishCreator);
    question.no.OnClick.Wire(opening, &OpeningSequence::CancelFinishCreator);

    CC_Main& main = *opening.cc_New;
    main.introUI = intro;
    main.overrideObjects.emplace_back(question.root);
    // The creator also opens in later play, where newGame is false and this handler does nothing.
    main.Owner().Require("Footer/Done").Require<UiButton>().OnClick.Wire(opening, [&opening, &main] {
        if (main.newGame) opening.AskToFinishCreator();
    });
}

// Stands one smiling person on the ground for each row, looping the animation that the row's
// "does" names. They are made under a parent that is switched off, so the sequence can bring out
// all of them at once through introCharacters.
SceneObject& AddGreeters(SceneObject& root, const Data& rows) {
    SceneObject& greeters = root.AddChild("Greeters");
    greeters.SetActive(false);
    for (const Data& row : rows.Items()) {
        const Vec2 at = row["at"].Vector2();
        SceneObject& person = greeters.AddChild("Greeter", OnGround(at.x, at.y), Euler(0, row["yaw"].Float(), 0));
        const Human human = AddHuman(person, {row[0].Text(), {}});
        human.anim.stateName = row["does"].Text();
        human.anim.loop = true;
        human.face->SetExpression("Smile");
    }
    return greeters;
}

// Lays the camera's path through the nodes in the data and remembers the view on which it should
// end. The follower is disabled at once, so the flight waits until the sequence starts it.
void AddFlight(SceneObject& root, OpeningSequence& opening, const Data& data) {
    std::vector<Vec3> nodes;
    for (const Data& node : data["flight"].Items()) nodes.push_back(node.Vector3());
    auto& follower = root.Add<FollowSpline>();
    follower.SetEnabled(false);
    follower.spline = root.Add<SplinePath>();
    // The total time is shared among the spans between nodes: 5 nodes have 4 spans, so a flight of
    // 12 seconds gives 3 for each. The data needs at least two nodes, or this divides by zero. It
    // must also stay above the next line, which moves the nodes away.
    follower.DurationInSecond = data["flight_seconds"].Float() / static_cast<float>(nodes.size() - 1);
    follower.spline->path = Spline(std::move(nodes));
    follower.target = opening.camSplineTarget = root.AddChild("Flight Target");
    follower.onlyOnce = true;
    follower.OnEnd.Wire(opening, &OpeningSequence::EndSequence);
    opening.followSpline = follower;
    opening.introCharacters = AddGreeters(root, data["greeters"]);
    opening.OnStart.Wire(opening, &OpeningSequence::LookDownFlightPath);

    // It ends on the view that play begins with.
    const SceneObject& camera = opening.camControl->Owner();
    // The camera's pose, and the player's position below, are copied while building. Both must
    // already stand where play begins when AddOpening is called.
    opening.camEndTarget = root.AddChild("Start View", camera.Position(), camera.Rotation());
    opening.playerSpawn = opening.player->Owner().Position();
    opening.camSpeed = 3.2f;
    opening.camRotSpeed = 12;
}

// Moves chosen strollers to set points of the village walk as the flight begins. They walk freely
// until then, so placing them while building would not keep them out of the way.
void ClearTheMiddleOfTheFlight(World& world, OpeningSequence& opening, const Data& strollers) {
    const std::vector<SceneObject*>& walk = world.scene.Require("Village Walk").Children();
    for (const Data& row : strollers.Items()) {
        auto& stroller = world.scene.Require(row[0].Text()).Require<SimpleNPCNav>();
        // The data counts the points from 1: a row with 3 takes the child at index 2. A number
        // outside the walk makes at() throw here, while building, and not in the middle of the
        // flight.
        SceneObject& point = *walk.at(row[1].Int() - 1);
        opening.OnFlight.Wire(stroller, [&stroller, &point] { stroller.Teleport(point); });
    }
}

// Has Kiva wait at the door, wave when the flight ends and then open the "Welcome" conversation.
// It wires itself to opening.followSpline, so AddFlight has to come first.
void AddWelcome(World& world, OpeningSequence& opening, const Data& data) {
    SceneObject& kiva = world.scene.Require("Townsfolk/Kiva");
    SceneObject& talk = kiva.Require("Talk Trigger");
    opening.kivaAnim = kiva.Require<SimpleAnim>();
    // However long the player takes, she waits at the door.
    auto& nav = kiva.Require<NPCNav>();
    opening.OnStart.Wire(nav, [&nav] { nav.tempOverride = nav.paused = true; });
    const Vec2 at = data["kiva"]["at"].Vector2();
    SceneObject& mark =
        opening.Owner().AddChild("Welcome Mark", OnGround(at.x, at.y), Euler(0, data["kiva"]["yaw"].Float(), 0));
    // SetPose follows Teleport, so that the mark's exact position and facing are what she ends up
    // with.
    opening.OnFlight.Wire(nav, [&nav, &mark] {
        nav.Teleport(mark);
        nav.Owner().SetPose(mark.Position(), mark.Rotation());
    });
    opening.OnEnd.Wire(nav, [&nav] { nav.tempOverride = false; });
    opening.followSpline->OnEnd.Wire(*opening.kivaAnim, [&anim = *opening.kivaAnim] { anim.PlayLoop("Wave"); });
    opening.OnArrive.Wire(opening, [&opening] { MireloGlobal::poofer()->PoofOne(*opening.player->RigRoot, true); });
    // The trigger is passed as the other party of the conversation, and its OnConversationEnd
    // hands control back to the sequence.
    opening.OnEnd.Wire(talk,
                       [&opening, &talk] { Dialogue().StartConversation("Welcome", &opening.player->Owner(), &talk); });
    talk.Require<DialogueTrigger>().OnConversationEnd.Wire(opening, &OpeningSequence::EndIntroConversation);
}

}  // namespace

// The references from the hub come first, because the builders below read the player, the camera
// and the creator while they build. The whole intro is switched off before its pages are added, so
// none of them shows until the sequence turns it on.
void AddOpening(World& world) {
    const Data data = Data::Load("creator/opening.lua");
    SceneObject& root = world.scene.Add("Opening");
    auto& opening = root.Add<OpeningSequence>();
    opening.pauseManager = world.hub.m_PauseMenu;
    opening.pauseManager->openingSequence = opening;
    opening.player = world.hub.m_Player;
    opening.camControl = world.hub.m_Cam;
    opening.autoCam = world.hub.m_Cam->autoCam;
    opening.charCreator = world.hub.m_charCreator;
    opening.cc_New = world.scene.Require<CC_Main>();

    SceneObject& intro = root.AddChild("Intro");
    intro.SetActive(false);
    opening.introUI = intro;
    opening.introUIContents = intro.AddChild("Pages");
    AddNameEntry(*opening.introUIContents, opening);
    AddNameQuestion(*opening.introUIContents, opening);
    AddLetter(*opening.introUIContents, opening);
    ConnectCreator(intro, opening);
    AddFlight(root, opening, data);
    ClearTheMiddleOfTheFlight(world, opening, data["strollers"]);
    AddWelcome(world, opening, data);
}

}  // namespace mirelo
