#include "content/people/townsfolk.h"

#include "content/characters/human.h"
#include "content/characters/human_controller.h"
#include "content/characters/player.h"
#include "content/kit/kit.h"
#include "content/people/places.h"
#include "content/talk/talk.h"
#include "content/things/fixtures.h"
#include "content/world/village.h"
#include "content/world/world_scene.h"
#include "engine/animation/animator.h"
#include "engine/animation/look_at.h"
#include "engine/core/strings.h"
#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/dialogue/localization.h"
#include "engine/dialogue/proximity_selector.h"
#include "engine/dialogue/ui/talk_panel.h"
#include "engine/dialogue/ui/typewriter_effect.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/script/data.h"
#include "game/animals/waypoint.h"
#include "game/layers.h"
#include "game/people/npcs/npc_character.h"
#include "game/people/npcs/npc_location.h"
#include "game/people/npcs/npc_manager.h"
#include "game/people/npcs/npc_schedule.h"
#include "game/people/npcs/simple_npc_nav.h"
#include "game/people/npcs/walking.h"
#include "game/people/quests/quest_pointers.h"
#include "game/player/camera/see_through.h"
#include "game/player/camera/talk_framing.h"
#include "game/player/char_controller.h"
#include "game/player/context_prompt.h"
#include "game/player/parts/target_marker.h"
#include "game/player/player_zone_trigger.h"
#include "game/player/talk_spacing.h"
#include "game/player/use_object.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/presentation/ui/clock_text.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/dialogue_bridge.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/time_date_manager.h"

namespace mirelo {
namespace {

constexpr float kBodyRadius = 0.22f;
constexpr float kTalkRadius = 0.8f;
constexpr float kNoticeMetres = 3.5f;
constexpr float kLawnCost = 3;                 // times that of a path
constexpr float kWalkSpeed = 1;                // metres a second, as the walk clip moves
constexpr float kMarkerOverHeadMetres = 0.5f;  // from the head bone to a talk marker's middle, just over the hair
constexpr float kMarkerFarthestShift = 40;     // canvas units, two thirds of the marker: still over the head
constexpr float kPointerHeight = 1.85f;        // metres, a little over the head of one standing
constexpr float kHairHeight = 1.55f;           // metres, just over the hair of most; under a roof a bubble points here
constexpr float kWaistHeight = 0.8f;           // metres; down to here a bubble's pointer still marks them
// More see-through than solid, as one faded out of the camera's way is: she can no longer make them out.
constexpr float kFadedOpacity = 0.5f;
// What hides a villager from the camera; lamp posts and trunks are too slim to.
constexpr LayerMask kHideFigures = (layer::kScenery & ~LayerBit(layer::kPole)) | LayerBit(layer::kCameraBlocker);
constexpr const char* kKeepShopActivity = "Keep Shop";
// A keeper met elsewhere sells all the same, as Kiva says: the notice tells so, lest it seem to contradict a sale.
constexpr const char* kShopHoursLine =
    "{name} keeps this shop from {open} to {close}. Come back then, or ask them wherever you find them!";
constexpr const char* kShopAwayLine = "{name} has stepped out. Back soon!";
constexpr float kShopHoursSeconds = 5;
// Where a shopper looks for the keeper, in metres.
constexpr Vec3 kShopFrontSize{5, 2.5f, 5};

UIFollowTransform& AddMarker(SceneObject& canvas, const char* name, const char* icon) {
    SceneObject& marker = kit::Icon(canvas, icon, 60).Owner();
    marker.name = name;
    auto& follow = marker.Add<UIFollowTransform>();
    follow.overPart = "Head";
    follow.worldOffset = kUp * kMarkerOverHeadMetres;
    follow.panelGap = kBubbleClearance;
    follow.onlyInSight = true;
    // Over someone at the screen's edge, moved on and off the hints there, it hung over the grass where nobody stood.
    follow.farthestShift = kMarkerFarthestShift;
    follow.underScreensFrom = kit::Order::Menu;
    kit::PopIn(marker);
    marker.SetActive(false);
    return follow;
}

NPCManager& AddManager(World& world) {
    auto& manager = world.scene.Add("Townsfolk").Add<NPCManager>();
    const auto& talk = world.scene.Require<TalkPanel>();
    manager.UIName = talk.speakerName;
    manager.typewriterEffect = talk.typewriter;
    char_controller& player = *world.hub.m_Player;
    manager.playerHead = player.Owner().Require("Head");
    manager.proximity = player.Owner().Require<ProximitySelector>();

    // Behind the player's own prompt, which takes over within reach.
    SceneObject& canvas = kit::Layer(world.scene.Add("Townsfolk Markers"), kit::Order::WorldMarkers - 1);
    manager.promptFollow = AddMarker(canvas, "Talk Marker", "talk");
    manager.talkPrompt = manager.promptFollow->Owner();
    manager.speechBubble = AddMarker(canvas, "Speech Bubble", "talk");
    manager.speechBubble->selfEnable = true;
    Dialogue().OnConversationEnd.Wire(*manager.speechBubble, &UIFollowTransform::SetTransform, nullptr);

    auto& framing = manager.Owner().Add<TalkFraming>();
    framing.cam = world.hub.m_Cam;
    framing.obstacles = layer::kScenery | LayerBit(layer::kPole);
    framing.walls = LayerBit(layer::kCameraBlocker);
    framing.crowding = (layer::kScenery & ~LayerBit(layer::kTerrain)) | framing.walls;
    framing.posts = LayerBit(layer::kPole);
    framing.people = LayerBit(layer::kNpc);
    framing.panelsCover = TalkPanelsCover;
    Dialogue().OnConversationStart.Wire(framing, [&framing] {
        if (const SceneObject* speaker = Dialogue().Conversant()) framing.Frame(*speaker);
    });
    Dialogue().OnConversationEnd.Wire(framing, &TalkFraming::Release);

    auto& spacing = manager.Owner().Add<TalkSpacing>();
    spacing.player = player;
    spacing.obstacles = layer::kScenery | LayerBit(layer::kPlayerBlocker);
    Dialogue().OnConversationStart.Wire(spacing, [&spacing] {
        if (const SceneObject* speaker = Dialogue().Conversant()) spacing.Begin(*speaker);
    });
    return manager;
}

CapsuleCollider& AddBody(SceneObject& root, CapsuleCollider& player) {
    root.layer = layer::kNpc;
    auto& body = root.Add<CapsuleCollider>();
    body.radius = kBodyRadius;
    body.height = kHumanHeight;
    body.center = kUp * (kHumanHeight / 2);
    auto& agent = root.Add<NavAgent>();
    agent.speed = kWalkSpeed;
    agent.areaMask = nav_area::kTownsfolkMask;
    agent.plainGroundCost = kLawnCost;
    auto& squeeze = root.Add<SqueezePast>();
    squeeze.agent = agent;
    squeeze.body = body;
    squeeze.player = player;
    squeeze.walls = (layer::kScenery & ~LayerBit(layer::kTerrain)) | LayerBit(layer::kPlayerBlocker);
    return body;
}

DialogueTrigger& AddTalkTrigger(SceneObject& root) {
    SceneObject& object = root.AddChild("Talk Trigger");
    object.tag = tag::kNpc;
    auto& reach = object.Add<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kTalkRadius;
    reach.center = kUp * (kHumanHeight / 2);
    auto& trigger = object.Add<DialogueTrigger>();
    trigger.conversation = root.name;
    trigger.volume = reach;
    trigger.range = kNoticeMetres;
    return trigger;
}

bool FadedFromView(SceneObject& figure) {
    const auto* drawn = figure.GetInChildren<MeshRenderer>();
    return drawn && drawn->material && drawn->material->Opacity() < kFadedOpacity;
}

/// A bubble leads the player to a villager whom a quest needs, however far off, until the villager is in bed or at
/// home, or has noticed them.
void AddQuestPointer(SceneObject& root, NPCNav& nav, DialogueTrigger& trigger, NPCManager& manager) {
    // On the head, so as to come down with it onto a bench.
    SceneObject& head = root.Require("Head");
    auto& marker = head.AddChild("Quest Pointer").Add<TargetMarker>();
    marker.worldOffset = kUp * (kPointerHeight - (head.Position().y - root.Position().y));
    marker.icon = "portraits/" + ToLower(root.name);
    marker.label = root.name;
    marker.showsTheWay = true;
    marker.openFronts = WaysIntoPlaces();
    marker.overHeadMetres = kPointerHeight - kHairHeight;
    marker.figureMetres = kPointerHeight - kWaistHeight;
    // Offered the talk, they stand at her side, not up the path beyond: faded or not, it points at them there rather
    // than off at the screen's edge.
    marker.fadedFromView = [figure = Ref(&root), trigger = Ref(&trigger)] {
        const char_controller* player = MireloGlobal::player();
        const bool offered = player && player->prompt && player->prompt->TalkOffer() == &trigger->Owner();
        return figure && !offered && FadedFromView(*figure);
    };
    // Near enough to be noticed, the talk marker over them takes over, but only where it can be seen: behind a
    // counter the bubble stays over where they stand; faded out of the camera's way, as between the lens and her, it
    // points from the screen's edge, for lifted off her it hung over the path beyond and she walked off after it; and
    // with their head out of the picture, as beside the lens, it leads there from the screen's edge too.
    marker.relevant = [wanted = PointedTo(root.name), nav = Ref(&nav), trigger = Ref(&trigger), manager = Ref(&manager),
                       figure = Ref(&root), self = Ref(&marker)] {
        const char_controller* player = MireloGlobal::player();
        const bool noticed = manager->proximity && manager->proximity->Current().Get() == trigger.Get();
        const Camera* camera = Camera::Main();
        const bool seen = noticed && camera && InPlainSight(*camera, *figure, kHideFigures) && self->InView(*camera);
        return player && player->Roaming() && !nav->CannotBeMet() && !seen && wanted();
    };
}

/// One appointment for each hour of a row, so that a game loaded at any hour finds its plan.
void ReadPlan(const Data& row, const LocationsManager& places, NPCSchedule& schedule) {
    if (!row["place"]) {
        for (const Data& inner : row.Items()) ReadPlan(inner, places, schedule);
        return;
    }
    NPCSchedule::Appointment appointment;
    appointment.name = row.Where();
    appointment.location = row["place"].Text();
    appointment.activity = row["activity"].Text("");
    appointment.friendThreshold = row["friendship"].Float(0);
    appointment.standsInFor = row["stands_in_for"].Text("");
    if (!appointment.standsInFor.empty() && !Dialogue().database.FindActor(appointment.standsInFor))
        row["stands_in_for"].Fail("there is no such person");
    if (!appointment.location.empty() && !places.GetLocation(appointment.location)) row.Fail("there is no such place");
    if (row["days"]) appointment.daysOfWeek = 0;
    for (const Data& day : row["days"].Items()) {
        if (NPCSchedule::DayFlag(day.Text()) == 0) day.Fail("there is no such day");
        appointment.daysOfWeek |= NPCSchedule::DayFlag(day.Text());
    }
    for (int hour = row["from"].Int(); hour < row["to"].Int(); ++hour) {
        appointment.StartHour24 = hour;
        schedule.Appointments.push_back(appointment);
    }
}

/// The hours of the shop that someone keeps, from the rows of their plan that keep it.
struct ShopHours {
    std::string shop;
    int opens = 24;
    int closes = 0;
};

ShopHours KeptShop(const NPCSchedule& schedule) {
    ShopHours hours;
    for (const NPCSchedule::Appointment& appointment : schedule.Appointments) {
        if (appointment.activity != kKeepShopActivity) continue;
        hours.shop = appointment.location;
        const int hour = static_cast<int>(appointment.StartHour24);
        hours.opens = std::min(hours.opens, hour);
        hours.closes = std::max(hours.closes, hour + 1);
    }
    return hours;
}

std::string ShopHoursText(const std::string& keeper, const ShopHours& hours) {
    std::string text = TranslateNamed(kShopHoursLine, keeper);
    const auto fill = [&text](std::string_view mark, int hour) {
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), ClockTextAt(hour, 0).Whole());
    };
    fill("{open}", hours.opens);
    fill("{close}", hours.closes);
    return text;
}

/// Within the hours the keeper is only out for a while, off to buy a bite or still on the way, when her plan brings her
/// back to the shop later today; once it does not, as when she goes on elsewhere until closing, only the hours are
/// true.
bool BackLaterToday(const NPCSchedule& schedule, const ShopHours& hours) {
    const TimeDateManager* clock = MireloGlobal::timeDate().Get();
    if (!clock) return false;
    const int hour = static_cast<int>(clock->Hour24);
    if (hour < hours.opens || hour >= hours.closes) return false;
    for (int later = hour + 1; later < hours.closes; ++later) {
        const NPCSchedule::Appointment* row = schedule.InForce(later, clock->DayName());
        if (row && row->activity == kKeepShopActivity) return true;
    }
    // On her way there in the last hour, she is behind it in a moment.
    return schedule.Owner().Require<NPCNav>().Keeps(hours.shop, kKeepShopActivity);
}

/// The story's word, or her standing in the shop on her way to keep it: a game loaded there sets her down at her
/// counter, and the story hears it only once that first walk ends.
bool KeeperIn(const NPCSchedule& schedule, const NPCLocation& shop, const std::string& name) {
    const SceneObject& keeper = schedule.Owner();
    return Story().GetActorField(schedule.character, "CurrentLocation") == ScriptValue(name) ||
           (keeper.Require<NPCNav>().Keeps(name, kKeepShopActivity) && shop.Holds(keeper.Position()));
}

/// A shopper who comes to a shop while its keeper is away is told when it is kept, or that they will be back. Not
/// while she talks, as when she and somebody at night pass the stall: the notice would lie over their words, and the
/// one she was given just before goes once the talk begins. Nor to a game continued by the shop: nobody came to it.
void AddShopHours(const NPCSchedule& schedule, const LocationsManager& places) {
    const ShopHours hours = KeptShop(schedule);
    const auto* entry = hours.shop.empty() ? nullptr : places.GetLocation(hours.shop);
    if (!entry) return;
    // Round the keeper's own spot, at the counter or the crates.
    SceneObject& front = entry->location->Owner().Require(kKeepShopActivity).AddChild("Shop Hours");
    auto& zone = AddPlayerZone(front, kShopFrontSize);
    zone.entersWhereSetDown = false;
    zone.OnEnter.Wire(zone, [&schedule, &shop = *entry->location, keeper = schedule.character, hours] {
        if (Dialogue().IsConversationActive() || KeeperIn(schedule, shop, hours.shop)) return;
        const std::string text =
            BackLaterToday(schedule, hours) ? TranslateNamed(kShopAwayLine, keeper) : ShopHoursText(keeper, hours);
        Use<Alerts>().Show(text, kShopHoursSeconds);
    });
    Dialogue().OnConversationStart.Wire(zone, [keeper = schedule.character, hours] {
        Use<Alerts>().Withdraw(TranslateNamed(kShopAwayLine, keeper));
        Use<Alerts>().Withdraw(ShopHoursText(keeper, hours));
    });
}

/// Behind her counter she is talked to by a shopper before it from as far off as she greets them, since the counter
/// keeps them from stepping up.
void LetTalkOverCounter(const NPCSchedule& schedule, const LocationsManager& places) {
    const ShopHours hours = KeptShop(schedule);
    const auto* entry = hours.shop.empty() ? nullptr : places.GetLocation(hours.shop);
    if (entry) entry->location->Owner().Require(kKeepShopActivity).Require<UseObject>().talkOverMetres = kNoticeMetres;
}

/// Her mouth moves while her own line is typed out, and rests when it is all there or someone else speaks.
void MoveMouthWhileSpeaking(BlendShapeAnimator& face, const DialogueTrigger& trigger, const NPCManager& manager) {
    Dialogue().OnLine.Wire(face, [&face, &trigger, typewriter = manager.typewriterEffect](const DialogueLine& line) {
        face.speaking = nullptr;
        if (line.speaker != &trigger.Owner() || !typewriter) return;
        face.speaking = [typewriter] { return typewriter && typewriter->IsTyping(); };
    });
}

std::string VillagerModel(const Data& row) {
    return "people/" + ToLower(row["name"].Text());
}

std::string StrollerModel(const Data& row) {
    return "people/" + row["model"].Text();
}

Stance ReadPost(const Data& post, const LocationsManager& places) {
    if (!post.IsText()) return ReadStance(post);
    const auto* entry = places.GetLocation(post.Text());
    if (!entry) post.Fail("there is no such place");
    const SceneObject& spot = entry->location->Owner().Require(kKeepShopActivity);
    return {spot.Position(), spot.Rotation()};
}

void AddVillager(SceneObject& parent, const Data& row, const LocationsManager& places, NPCManager& manager,
                 CapsuleCollider& player) {
    const Stance post = ReadPost(row["post"], places);
    SceneObject& root = parent.AddChild(row["name"].Text(), post.position, post.rotation);
    const Human human = AddHuman(root, {VillagerModel(row), {}});
    auto& nav = root.Add<NPCNav>();
    nav.body = AddBody(root, player);
    nav.stopDistance = 0.3f;
    if (row["post"].IsText()) nav.startLocation = row["post"].Text();
    AddDoorPusher(root);

    auto& schedule = root.Add<NPCSchedule>();
    schedule.character = root.name;
    schedule.Home = row["home"].Text();
    ReadPlan(row["plan"], places, schedule);
    AddShopHours(schedule, places);
    LetTalkOverCounter(schedule, places);

    DialogueTrigger& trigger = AddTalkTrigger(root);
    trigger.bark = root.name + "/Bark";
    auto& character = trigger.Owner().Add<NPC_Character>();
    character.character = root.name;
    character.favColor = row["color"].Colour();
    character.voice = LoadSoundTakes(row["voice"].Text());
    character.Head = human.head;
    character.hand = human.rightHand;
    character.wantedByQuest = PointedTo(root.name);
    trigger.OnSelect.Wire(character, &NPC_Character::EnterDialogueTrigger);
    trigger.OnDeselect.Wire(character, &NPC_Character::ExitDialogueTrigger);
    trigger.OnConversationStart.Wire(character, &NPC_Character::OnDialogue);
    trigger.OnConversationEnd.Wire(character, &NPC_Character::OnStopDialogue);
    AddQuestPointer(root, nav, trigger, manager);
    if (human.face) MoveMouthWhileSpeaking(*human.face, trigger, manager);
    Dialogue().OnLine.Wire(character, [&anim = human.anim, &nav, &trigger](const DialogueLine& line) {
        const bool standing = anim.m_Animator->IsInState("Locomotion") && !nav.rotating;
        if (line.speaker == &trigger.Owner() && standing) anim.PlayOnce("Talk");
    });
}

std::vector<SceneObject*> AddWalk(Scene& scene, const Data& points) {
    SceneObject& holder = scene.Add("Village Walk");
    for (const Data& point : points.Items()) {
        const Vec2 at = point.Vector2();
        holder.AddChild("Waypoint", OnGround(at.x, at.y)).Add<MWayPoint>();
    }
    const std::vector<SceneObject*>& loop = holder.Children();
    for (std::size_t i = 0; i < loop.size(); ++i)
        loop[i]->Require<MWayPoint>().nextWayPoints = {loop[(i + 1) % loop.size()]};
    return loop;
}

/// Only what a stroller does, under the names that it asks for.
std::shared_ptr<const AnimatorController> StrollerController(const AnimatorController& human) {
    AnimatorLayer layer{.name = "Base"};
    layer.states = {{SimpleNPCNav::kIdleClip, {"Idle Arm"}},
                    {SimpleNPCNav::kWalkClip, {"Walk"}, {}, "Pace"},
                    {SimpleNPCNav::kTalkClip, {"Talk"}}};
    return std::make_shared<const AnimatorController>(AnimatorController{human.clips, {layer}, {{"Pace", 0.5f}}});
}

void AddStroller(Scene& scene, const Data& row, const std::vector<SceneObject*>& walk, NPCManager& manager,
                 CapsuleCollider& player) {
    SceneObject& start = *walk.at(row["start"].Int() - 1);
    SceneObject& root = scene.Add(row["name"].Text(), start.Position());
    const Human human = AddHuman(root, {StrollerModel(row), {}});
    human.animator.SetController(StrollerController(*human.animator.Controller()), &human.model.Require("Root"));
    human.lookAt.target = manager.playerHead;
    root.Add<Rigidbody>().isKinematic = true;
    AddBody(root, player);
    root.Require<NavAgent>().updateRotation = false;

    auto& nav = root.Add<SimpleNPCNav>();
    nav.animesh = human.animator;
    nav.target = start;
    nav.extraTurn = true;
    nav.stopDistance = 1;
    nav.scaleVariation = 0.15f;
    nav.favColor = row["color"].Colour();

    DialogueTrigger& trigger = AddTalkTrigger(root);
    trigger.OnConversationStart.Wire(nav, &SimpleNPCNav::OnDialogue);
    trigger.OnConversationStart.Wire(*manager.typewriterEffect, &TypewriterEffect::SetVoice,
                                     LoadSoundTakes(row["voice"].Text()));
    trigger.OnConversationEnd.Wire(nav, &SimpleNPCNav::OnStopDialogue);
    trigger.OnConversationEnd.Wire(*human.face, [face = human.face] { face->SetExpression("Default"); });
    MoveMouthWhileSpeaking(*human.face, trigger, manager);
}

}  // namespace

std::vector<std::string> TownsfolkModels() {
    const Data data = Data::Load("people/townsfolk.lua");
    std::vector<std::string> models{kHumanMotions};
    for (const Data& row : data["villagers"].Items()) models.push_back(VillagerModel(row));
    for (const Data& row : data["strollers"].Items()) models.push_back(StrollerModel(row));
    return models;
}

void AddTownsfolk(World& world) {
    const Data data = Data::Load("people/townsfolk.lua");
    RegisterTownsfolkCommands();
    Dialogue().scripts.RegisterFunction("PlayerName", [](const ScriptArgs&) {
        const char_controller* player = MireloGlobal::player();
        return player && !player->playerName.empty() ? player->playerName : "neighbour";
    });

    const LocationsManager& places = AddPlaces(world.scene, data["places"]);
    NPCManager& manager = AddManager(world);
    world.hub.m_NPC = world.hub.m_lua->npcManager = manager;
    world.hub.m_lua->player = world.hub.m_Player;
    auto& player = world.hub.m_Player->Owner().Require<CapsuleCollider>();
    for (const Data& row : data["villagers"].Items()) AddVillager(manager.Owner(), row, places, manager, player);
    const auto walk = AddWalk(world.scene, data["walk"]);
    for (const Data& row : data["strollers"].Items()) AddStroller(world.scene, row, walk, manager, player);

    // One standing between the camera and the player, as in the café's doorway, fades out of her way. The talk prompt
    // stands over whom it offers, never over somebody else, beside them or far off behind.
    auto& view = world.scene.Require("Heart Village").Require<SeeThrough>();
    UIFollowTransform& talk = *world.hub.m_Player->Owner().Require("Reach").Require<ContextPrompt>().talkPrompt;
    world.scene.Root().Search([&view, &talk](SceneObject& object) {
        if (object.layer != layer::kNpc) return false;
        view.people.emplace_back(object);
        talk.keepOffOthers.push_back({object, kHairHeight, kBodyRadius});
        return false;
    });
}

}  // namespace mirelo
