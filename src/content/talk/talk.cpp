#include "content/talk/talk.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/audio/emitters.h"
#include "content/hud/hud.h"
#include "content/kit/building.h"
#include "content/world/world_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/dialogue/ui/talk_panel.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/input_action.h"
#include "game/items/shops/purchase.h"
#include "game/people/quests/quest_handler.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/presentation/audio/sound_banks.h"
#include "game/presentation/ui/bark_bubble.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/input_mode_widgets.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/options/option_widgets.h"
#include "game/shell/records/save_story.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

using kit::Box;

const Vec2 kPanelSize{1240, 246};
// Above the footer's prompts, which would otherwise cover its corner.
constexpr float kPanelBottom = kit::kFooterLift + kit::kRowHeight + 16;
constexpr float kAnswersAbovePanel = 20;
constexpr float kAnswersWidth = 560;
constexpr float kAnswersGap = 12;
constexpr int kMostAnswers = 4;       // the most that a talk offers at once
constexpr float kClearOfPanels = 60;  // canvas units round the box and the choices that a face keeps out of
constexpr float kPortraitSize = 230;
constexpr float kLineSize = 40;
constexpr float kTrackerWidth = 414;
constexpr Color kEmphasis = Color::Hex(0xd4507a);
constexpr const char* kLeaveLabel = "Goodbye";
// The quest card that stands for those with no room below the others.
constexpr const char* kMoreQuests = "More Quests";
// A bark's tail, in canvas units; its outline is as wide as the bubble's.
constexpr float kTailSize = 36;
constexpr float kTailRounding = 6;
constexpr float kBubbleOutline = 4;
// Over the world, a cream bubble with a white edge is lost against anything pale, such as a parasol; a darker cream
// edge keeps it reading on every ground.
constexpr Color kBubbleEdge = Color::Hex(0xe0b48c);

void AddPortrait(TalkPanel& talk, SceneObject& row) {
    UiImage& frame = kit::Shape(row, "Portrait Frame", kit::kBlossom, 44);
    Box(frame).Sized(kPortraitSize - 30, kPortraitSize - 30);
    talk.portraitFrame = frame.Owner();
    talk.portrait = kit::Icon(frame.Owner(), "face", kPortraitSize);
    Box(*talk.portrait).Pin(Anchor::Bottom);
}

void AddLine(TalkPanel& talk, SceneObject& row) {
    UiText& line = kit::Text(row, "Line", "", kLineSize);
    line.richText = true;
    line.align = Anchor::Left;
    Box(line).Sized(0, kPanelSize.y - 80).Flex();
    talk.typewriter = line.Owner().Add<TypewriterEffect>();
    talk.typewriter->audioSource = line.Owner().Add<AudioSource>();
    talk.typewriter->audioSource->volume = 0.5f;
}

/// Lies over the panel's edge instead of in its stack.
void PinOver(const SceneObject& object, Vec2 anchor, Vec2 offset) {
    Box(object).Pin(anchor, offset).ignoreLayout = true;
}

void BuildResponse(SceneObject& row) {
    row.Add<UiRect>();
    row.Add<UiStack>().stretch = true;
    SceneObject& button = kit::BlankButton(row, "Response").Owner();
    kit::Icon(button, "talk", 44);
    UiText& text = kit::Text(button, "Label");
    text.richText = true;
    text.align = Anchor::Left;
    Box(text).Flex();
}

// A press that pages through a greeting in a hurry does not go on to pick the first answer. The answers are clear only
// once a press would be taken, so that one turned down is never seen ignored.
//
// On touch Goodbye comes to stand where Next stood, under the finger that was reading on: it waits with the answers, so
// that a tap of her paging does not end the talk. A key or a pad button of its own is always meant.
void GuardAnswers(TalkPanel& talk, CanvasGroup& leave) {
    auto guard = std::make_shared<CarriedConfirm>();
    const auto holdBackLeave = [guard, leaving = Ref<CanvasGroup>(leave)] {
        const bool byTouch = Use<Input>().LastDevice() == Device::Touch;
        leaving->alpha = byTouch ? guard->Opacity() : 1;
        leaving->interactable = !byTouch || guard->SecondsUntilSettled() == 0;
    };
    talk.onResponsesShown = [guard, holdBackLeave] {
        guard->BeginAnswers(Use<Input>());
        holdBackLeave();
    };
    talk.whileResponsesShow = [guard, holdBackLeave] {
        guard->Heed(Use<Input>());
        holdBackLeave();
    };
    talk.responsesOpacity = [guard] { return guard->Opacity(); };
    talk.mayChoose = [guard] {
        if (!guard->Settled()) return false;
        const char_controller* player = MireloGlobal::player();
        if (player && player->inputs) player->inputs->KeepPaceOverPick();
        return true;
    };
}

// On touch the answers are tapped and Select is not shown; Next's room is kept, unseen, so that Goodbye stays where it
// stood beside Next rather than coming under the finger that was reading on.
void KeepNextsRoomOnTouch(SceneObject& footer) {
    UIControl& room = kit::Prompt(footer, InputAction::UISubmit, "Next", "talk");
    room.Owner().name = "Next's Room";
    auto& unseen = room.Owner().Add<CanvasGroup>();
    unseen.alpha = 0;
    unseen.interactable = false;
    room.Owner().Add<ShowOnTouch>();
}

void AddTalkPanel(SceneObject& holder) {
    auto& talk = holder.Add<TalkPanel>();
    SceneObject& screen = kit::Screen(holder.AddChild("Talk Screen"), kit::Order::Talk, kit::Backdrop::None);
    talk.screen = screen;
    UiRect& anywhere = AddRect(screen, "Tap Anywhere").Fill();
    anywhere.Owner().Add<UiPointerArea>().OnPointerClick.Wire(talk, &TalkPanel::Advance);

    SceneObject& panel = kit::Panel(screen, "Talk Panel", kPanelSize);
    Box(panel).Pin(Anchor::Bottom, {0, kPanelBottom});
    panel.Require<UiPointerArea>().OnPointerClick.Wire(talk, &TalkPanel::Advance);
    panel.Require<UiStack>().padding = {24, 22, 60, 22};
    kit::PopIn(panel);
    SceneObject& row = kit::Row(panel, "Row", 32);
    Box(row).Flex();
    AddPortrait(talk, row);
    AddLine(talk, row);

    SceneObject& namePlate = kit::Pill(panel, "Name Plate");
    PinOver(namePlate, Anchor::TopLeft, {246, 38});
    talk.speakerName = kit::Text(namePlate, "Speaker Name", "", 42);
    talk.continueArrow = kit::Icon(panel, "paw", 48).Owner();
    PinOver(*talk.continueArrow, Anchor::BottomRight, {-28, 20});
    kit::PopIn(*talk.continueArrow);

    talk.responseList = kit::Column(screen, "Responses", kAnswersGap);
    talk.responseList->Add<CanvasGroup>();
    Box(*talk.responseList)
        .Sized(kAnswersWidth, 0)
        .Pin(Anchor::Bottom, {kPanelSize.x / 2, kPanelBottom + kPanelSize.y + kAnswersAbovePanel});
    talk.responseTemplate = {"Response Row", BuildResponse};
    // The way out of a talk is shown beside the way on, and is a button, so that a mouse or a finger has one too.
    talk.continuePrompt = kit::Footer(screen);
    kit::PromptButton(*talk.continuePrompt, InputAction::UICancel, kLeaveLabel);
    kit::Prompt(*talk.continuePrompt, InputAction::UISubmit, "Next", "talk");
    talk.choosePrompt = kit::Footer(screen);
    UIControl& leave = kit::PromptButton(*talk.choosePrompt, InputAction::UICancel, kLeaveLabel);
    kit::Hint(*talk.choosePrompt, InputAction::UISubmit, "Select");
    KeepNextsRoomOnTouch(*talk.choosePrompt);
    talk.clickAction = InputAction::Grab;
    GuardAnswers(talk, leave.Owner().Add<CanvasGroup>());
    screen.SetActive(false);
}

void BuildTrackerEntry(SceneObject& row) {
    row.Add<UiRect>();
    row.Add<UiStack>().stretch = true;
    kit::Text(row, "Entry", "", kit::kSmallSize).align = Anchor::Left;
}

/// Lights a quest's card up for a moment when it tells news, a step done, a count gone up or a quest just taken,
/// so that the change is seen and not found later.
class CardNews : public Component {
public:
    Ref<QuestTrackLine> line;
    Ref<UiImage> face;

    void OnLateFrame() override {
        if (!line || !face) return;
        const float age = line->newsAt ? Time::Now() - *line->newsAt : kInfinity;
        const float light = age < kNewsSeconds ? Lit(age) : 0;
        face->color = Lerp(kit::kPaper, kNewsFace, light);
        face->borderColor = Lerp(kit::kSand, kEmphasis, light);
        face->borderWidth = Lerp(kRestBorder, kNewsBorder, light);
    }

private:
    static constexpr float kNewsSeconds = 3.5f;
    static constexpr float kGlowsPerSecond = 1.2f;
    static constexpr float kRestBorder = 3, kNewsBorder = 6;  // canvas units
    static constexpr Color kNewsFace = Color::Hex(0xffe6ef);

    // Full at once, beating gently, then fading out.
    static float Lit(float age) {
        const float fade = 1 - age / kNewsSeconds;
        const float beat = 0.75f + 0.25f * std::cos(2 * kPi * kGlowsPerSecond * age);
        return std::clamp(fade * beat * 1.5f, 0.0f, 1.0f);
    }
};

void BuildTrackerLine(SceneObject& object) {
    object.Add<UiRect>();
    object.Add<UiStack>().stretch = true;
    auto& line = object.Add<QuestTrackLine>();
    SceneObject& card = kit::Card(object, "Quest");
    auto& news = card.Add<CardNews>();
    news.line = line;
    news.face = card.Get<UiImage>();
    card.Require<UiStack>().spacing = 2;
    card.Require<UiStack>().padding = {20, 12};
    SceneObject& heading = kit::Row(card, "Heading", 8);
    kit::Icon(heading, "quest", 36);
    line.description = kit::Text(heading, "Title", "", kit::kSmallSize);
    line.description->color = kEmphasis;
    line.description->align = Anchor::Left;
    Box(*line.description).Flex();
    line.entryContainer = card;
    line.entryTemplate = {"Entry Row", BuildTrackerEntry};
}

/// A chime for each step that is ticked off, and a fanfare for a whole quest.
class QuestChimes : public Component {
public:
    void OnFirstFrame() override {
        heard = Count();
        Story().OnQuestsChanged.Listen(*this, &QuestChimes::Notice);
    }

    void OnLateFrame() override {
        if (!std::exchange(changed, false)) return;
        const Done before = std::exchange(heard, Count());
        if (heard.quests > before.quests) return PlayInterfaceSound("Quest");
        if (heard.entries > before.entries) PlayInterfaceSound("Sparkle");
    }

private:
    struct Done {
        int quests = 0, entries = 0;
    };

    static Done Count() {
        Done done;
        for (const Quest& quest : Dialogue().database.quests) {
            done.quests += Story().GetQuestState(quest.title) == QuestState::Success;
            for (int entry = 1; entry <= std::ssize(quest.entries); ++entry)
                done.entries += Story().GetEntryState(quest.title, entry) == QuestState::Success;
        }
        return done;
    }

    void Notice() { changed = true; }

    Done heard;
    bool changed = false;
};

}  // namespace

// In canvas units from the bottom middle of the screen, as the panel lays them out.
bool TalkPanelsCover(Vec2 share, Vec2 pictureSize) {
    const Vec2 scale = glm::max(pictureSize, Vec2(1)) / Canvas::kReferenceSize;
    const Vec2 canvas = pictureSize / std::min(scale.x, scale.y);
    const Vec2 point{(share.x - 0.5f) * canvas.x, share.y * canvas.y};
    const float answersBottom = kPanelBottom + kPanelSize.y + kAnswersAbovePanel;
    const float answersHeight = kMostAnswers * kit::kRowHeight + (kMostAnswers - 1) * kAnswersGap;
    const float answersMiddle = kPanelSize.x / 2;
    const bool underBox = point.y < kPanelBottom + kPanelSize.y + kClearOfPanels;
    const bool byAnswers = std::abs(point.x - answersMiddle) < kAnswersWidth / 2 + kClearOfPanels &&
                           point.y < answersBottom + answersHeight + kClearOfPanels;
    return underBox || byAnswers;
}

void AddBarks(SceneObject& holder) {
    auto& bark = holder.Add<BarkBubble>();
    SceneObject& layer = kit::Layer(holder.AddChild("Barks"), kit::Order::WorldMarkers);
    bark.group = layer.Add<CanvasGroup>();
    // Behind the bubble, which leaves only a corner of it to be seen.
    UiImage& tail = kit::Shape(layer, "Bark Tail", kit::kCream, kTailRounding);
    tail.borderWidth = kBubbleOutline;
    tail.borderColor = kBubbleEdge;
    tail.shadowColor = kit::kShadow;
    tail.shadowOffset = {0, -4};
    tail.shadowBlur = 8;
    bark.tail = tail.Box().Sized(kTailSize, kTailSize);
    tail.Owner().SetActive(false);
    SceneObject& bubble = kit::Pill(layer, "Bark");
    bubble.Require<UiImage>().borderColor = kBubbleEdge;
    UiImage& face = kit::Shape(bubble, "Tail Face", kit::kCream, kTailRounding);
    const float faceSize = kTailSize - 2 * kBubbleOutline;
    bark.tailFace = face.Box().Sized(faceSize, faceSize);
    bark.tailFace->ignoreLayout = true;
    Box(bubble).pivot = Anchor::Bottom;
    bubble.Require<UiStack>().padding = {24, 6};
    auto& sizer = bubble.Add<ResizeTextBox>();
    sizer.boxImage = AddRect(bubble, "Room");
    sizer.text = bark.text = kit::Text(sizer.boxImage->Owner(), "Bark Text", "", 30);
    sizer.size1 = {250, 56};
    sizer.size2Characters = 14;
    sizer.size2 = {440, 56};
    sizer.size3Characters = 26;
    sizer.size3 = {420, 92};
    bark.follow = bubble.Add<UIFollowTransform>();
    bark.follow->maxDistance = 30;
    kit::PopIn(bubble);
    bubble.SetActive(false);
}

void AddAlertLine(Scene& scene) {
    SceneObject& layer = kit::Layer(scene.Add("Alert Line"), kit::Order::Alert);
    layer.Require<Canvas>().takesPointers = false;
    // Every notice at the top stands in this one column, under the clock's corner and the buttons, so that those which
    // come together, such as "Game Saved!" and the new day's banner, read one under the other.
    SceneObject& notices = kit::Column(layer, kNoticesName, kit::kGap);
    Box(notices).Pin(Anchor::Top, {0, -kNoticesBelowTop});
    // Wide enough for two lines of most alerts, narrow enough to stand between the clock's corner and the buttons.
    auto& between = notices.Add<NoticesBetween>();
    between.widest = 960;
    between.belowTop = kNoticesBelowTop;
    // Level with a screen's footer of prompts, between them and the notices of new things in the left corner.
    between.footLift = kit::kFooterLift;
    SceneObject& pill = kit::Pill(notices, "Alert");
    pill.Add<QuestUpdatePopup>();  // quest news such as "Quest complete!" shows here
    kit::Icon(pill, "sparkle");
    UiText& text = kit::Text(pill, "Alert Text", "", 38);
    kit::PopIn(pill);

    const auto show = [&pill, &text] {
        text.text = Use<Alerts>().Current();
        pill.SetActive(false);
        pill.SetActive(!text.text.empty());
    };
    Use<Alerts>().OnChanged.Wire(text, show);
    Use<Alerts>().OnChanged.Wire(text, [&text] {
        if (!text.text.empty()) PlayInterfaceSound("Alert");
    });
    show();
}

void KeepNoticesClearOf(const Scene& scene, const SceneObject& part) {
    // Some worlds of the tests have no alert line.
    if (auto* notices = scene.Root().GetInChildren<NoticesBetween>(Inactive::Include))
        notices->besides.emplace_back(part.Require<UiRect>());
}

void AddClock(World& world) {
    auto& clock = world.scene.Add("Time and Date").Add<TimeDateManager>();
    world.hub.m_TimeDate = clock;
    clock.Sun = world.scene.Require<SunLight>().Owner();
    clock.OnDayChange.Wire(clock, &TimeDateManager::FixNewDay);
    kit::WireSound(clock.OnDayChange, clock, "New Day");
    clock.OnMorning.Wire(clock, &TimeDateManager::FixSleep);
}

void AddTalk(World& world) {
    SceneObject& holder = world.scene.Add("Dialogue");
    holder.Add<SaveStory>().key = "Dialogue";
    auto& bridge = holder.Add<DialogueBridge>();
    bridge.sound = AddScreenEmitter(holder);
    world.hub.m_lua = bridge;
    Dialogue().OnConversationStart.Wire(world.hub, &MireloGlobal::OnDialogue);
    Dialogue().OnConversationEnd.Wire(world.hub, &MireloGlobal::OnStopDialogue);
    Story().OnQuestsChanged.Wire(world.hub, &MireloGlobal::OnQuestsChanged);
    AddTalkPanel(holder);
    AddBarks(holder);
    AddAlertLine(world.scene);
}

void AddQuestTracker(World& world) {
    SceneObject& hud = world.hub.m_controlHUD->Owner();
    hud.Add<QuestChimes>();
    auto& tracker = hud.Add<QuestTracker>();
    tracker.container = kit::Column(world.scene.Require("Clock Corner"), "Quest Tracker", 10);
    Box(*tracker.container).Sized(kTrackerWidth, 0);
    // Entries may read differently in the dark.
    for (Event<>* change : {&world.hub.m_TimeDate->OnNight, &world.hub.m_TimeDate->OnMorning})
        change->Wire(tracker, &QuestTracker::UpdateTracker);
    tracker.questTrackTemplate = {"Quest Track", BuildTrackerLine};
    tracker.moreHeading = [](int count) { return TranslateCounted(kMoreQuests, count); };
    KeepCardsClearOfControls(world.scene, tracker);
}

}  // namespace mirelo
