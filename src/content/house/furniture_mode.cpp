#include "content/house/furniture_mode.h"

#include "content/audio/emitters.h"
#include "content/characters/player.h"
#include "content/house/designs.h"
#include "content/hud/modes.h"
#include "content/kit/kit.h"
#include "content/things/fixtures.h"
#include "content/world/world_scene.h"
#include "engine/assets/image.h"
#include "engine/dialogue/ui/quest_tracker.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/animals/animal_manager.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/input_action.h"
#include "game/items/house/cafe_wallpaper.h"
#include "game/items/house/cutaway/cut_planes_control.h"
#include "game/items/house/enter_house.h"
#include "game/items/house/furnishing/furniture_colors.h"
#include "game/items/house/furnishing/furniture_input.h"
#include "game/items/house/furnishing/grass_flattener.h"
#include "game/items/house/furnishing/mesh_combiner_runtime.h"
#include "game/items/house/furnishing/piece_prompts.h"
#include "game/items/house/my_cursor.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/pick_up_item.h"
#include "game/layers.h"
#include "game/player/camera/doorway.h"
#include "game/player/camera/see_through.h"
#include "game/player/movement/push_object.h"
#include "game/presentation/animation/squish.h"
#include "game/presentation/world/complex_trigger.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/menus/auto_saver.h"
#include "game/shell/records/save_furniture.h"

namespace mirelo {
namespace {

constexpr float kCursorRadius = 0.2f;
constexpr float kDoorPushHeight = 0.75f;  // metres, as for her
// Harder than she pushes, since the cursor goes faster than she walks and the door must be open before the piece.
constexpr float kDoorPushNewtons = 120;
constexpr float kHiddenMarkerOpacity = 0.65f;  // share of its own
constexpr float kSwatchSize = 104;
constexpr float kSwatchCaptionHeight = 64;  // two lines, for a name such as "Inner Petals"
constexpr float kSwatchCaptionGap = 20;     // more room between dots, so that longer names do not touch
/// Tall enough to find what hangs on a wall.
const Vec3 kReach{0.6f, 2.4f, 0.6f};

/// Every part of a model of the marker hangs from its first renderer's object.
SceneObject& GatherMarker(SceneObject& model) {
    const std::vector<MeshRenderer*> parts = model.GetAllInChildren<MeshRenderer>(Inactive::Include);
    SceneObject& marker = parts.front()->Owner();
    for (MeshRenderer* part : parts) {
        part->shadows = ShadowCasting::Off;
        if (&part->Owner() != &marker) part->Owner().SetParent(&marker);
    }
    return marker;
}

/// A faint copy of each part, drawn only where something stands in front of it, so that a table or a canopy never
/// hides where the cursor is.
void SeeThroughFurniture(SceneObject& marker) {
    for (MeshRenderer* part : marker.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        MaterialPtr ghost = part->material->Clone();
        ghost->state.depthTest = DepthTest::Greater;
        ghost->state.depthWrite = false;
        ghost->state.blend = Blend::Alpha;
        const Color color = ghost->MainColor();
        ghost->SetMainColor(color.WithAlpha(color.a * kHiddenMarkerOpacity));
        ghost->SetFloat("_Outline", 0);
        auto& copy = part->Owner().AddChild("Seen Through").Add<MeshRenderer>(part->mesh, ghost);
        copy.shadows = ShadowCasting::Off;
    }
}

/// From the middle to the tips of the marker's arrows.
constexpr float kMarkerReach = 0.5f;

/// Gives back the marker's squish, for bumps.
Squish& AddBody(SceneObject& root) {
    root.layer = layer::kFurnitureCursor;
    auto& ball = root.Add<SphereCollider>();
    ball.radius = kCursorRadius;
    ball.center = kUp * kCursorRadius;
    auto& body = root.Add<Rigidbody>();
    body.mass = 20;
    body.constraints = freeze::kRotation;
    body.interpolate = true;
    AddTriggerBox(root.AddChild("Reach"), kReach);
    // The cursor raises the marker and squeezes its ring; a bump squishes the whole of it.
    SceneObject& marker = root.AddChild("Marker");
    GatherMarker(SpawnModel(marker.AddChild("Ring"), "furniture/cursor"));
    GatherMarker(SpawnModel(marker, "furniture/cursor_pin"));
    SeeThroughFurniture(marker);
    return marker.Add<Squish>();
}

void AddSounds(my_cursor& cursor) {
    ReactiveAudio& sounds = AddScreenEmitter(cursor.Owner(), "Objects");
    const auto play = [&sounds](Event<>& event, const char* name) {
        event.Wire(sounds, [&sounds, name] { sounds.PlayRandom(name); });
    };
    play(cursor.OnSpawnFurniture, "Poof");
    play(cursor.OnStoreFurniture, "Poof");
    play(cursor.OnPickupFurniture, "Grab");
    play(cursor.OnPlaceFurniture, "Place");
    play(cursor.OnRotate, "Switch");
    play(cursor.OnBump, "Impact Soft");
}

void BuildSwatch(SceneObject& object) {
    object.Add<UiRect>().Sized(kSwatchSize, kSwatchSize);
    auto& face = object.Add<UiImage>();
    face.cornerRadius = UiImage::kRound;
    kit::Style(object.Add<UiButton>(), face);
    kit::Shape(object, "Swatch", kWhite).Box().Fill(12);
    // Says which part the dot dyes; it hangs below the dot so that the dot stays round.
    UiText& caption = kit::Text(object, "Caption", {}, kit::kSmallSize);
    caption.color = kit::kSoftInk;
    caption.Box().Sized(kSwatchSize + 24, kSwatchCaptionHeight).Pin(Anchor::Bottom, {0, -kSwatchCaptionHeight});
    caption.Box().ignoreLayout = true;
}

FurnitureColors& AddColors(SceneObject& root, ColorPickerUI* picker) {
    auto& colors = root.Add<FurnitureColors>();
    colors.palette.texture = LoadImage("palette");
    colors.BuildTable();
    colors.colorPicker = picker;
    colors.slotTemplate = {"Colour", BuildSwatch};

    SceneObject& screen = kit::Screen(root.GetScene().Add("Furniture Colours"), kit::Order::Menu, kit::Backdrop::Clear);
    SceneObject& body = kit::Window(screen, "Colours", "palette", 640);
    kit::Box(body).Pin(Anchor::Right, {-200, 18});
    colors.framedBeside = kit::Box(body);
    colors.SlotContainer = kit::Grid(body, "Swatches", 4, Vec2(kSwatchSize));
    colors.SlotContainer->Require<UiGrid>().spacing += Vec2(kSwatchCaptionGap, kSwatchCaptionHeight);
    AddRect(body, "Caption Room").Sized(0, kSwatchCaptionHeight);
    colors.SlotPanel = screen;
    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    kit::Prompt(footer, InputAction::UIOption2, "Reset Colours", "reset");
    kit::PromptButton(footer, InputAction::UICancel, "Done", "check");
    colors.prompts = footer;
    screen.SetActive(false);
    return colors;
}

void AddSavers(my_cursor& cursor, GrassFlattener& grass) {
    auto& saveColors = cursor.Owner().Add<SaveFurnitureColors>();
    saveColors.key = "Furniture Colors";
    saveColors.furnitureColors = cursor.furnitureColors;
    const EnterHouse& house = *cursor.house;
    for (SceneObject* area : {house.BottomFurniture, house.TopFurniture, house.YardFurniture}) {
        auto& saver = area->Add<SaveFurniture>();
        saver.saveColors = saveColors;
        saver.furnitureColors = cursor.furnitureColors;
        saver.grass = grass;
        saver.yard = area == house.YardFurniture;
    }
}

/// A pad's "UIOption" is the button that takes a piece, so it has another colour key.
void FollowColorKey(UIControl& prompt) {
    const auto key = [] {
        return Use<Input>().LastDevice() == Device::Pad ? InputAction::UICancel : InputAction::UIOption;
    };
    prompt.actionName = key();
    Use<Input>().OnDeviceChanged.Wire(prompt, [&prompt, key] { prompt.SetAction(key()); });
}

/// The grab button's prompts, with and without a piece in hand, say which piece.
void NamePieces(UIControl& prompt, PiecePrompts& names) {
    if (prompt.actionName != InputAction::GrabFurniture) return;
    if (prompt.Owner().tag == hud::kWithoutPiece) names.take.emplace_back(prompt);
    if (prompt.Owner().tag == hud::kWithPiece) names.place.emplace_back(prompt);
}

void CollectPrompts(const Scene& scene, my_cursor& cursor) {
    auto& names = cursor.Owner().Add<PiecePrompts>();
    names.cursor = cursor;
    const auto collect = [&cursor, &names](SceneObject& object) {
        if (object.tag == hud::kWithPiece) cursor.whileHolding.emplace_back(object);
        if (object.tag == hud::kWithoutPiece) cursor.notHolding.emplace_back(object);
        if (auto* prompt = object.Get<UIControl>()) {
            if (prompt->actionName == InputAction::UIOption) FollowColorKey(*prompt);
            NamePieces(*prompt, names);
        }
        return false;
    };
    scene.Require("Bottom HUD").Search(collect, Inactive::Include);
}

void TakePiecesFromBag(InventorySwitcher& bag, my_cursor& cursor) {
    bag.canPlaceFurniture = [&cursor] { return cursor.m_CursorEnabled || cursor.CanOpen(); };
    bag.OnUseFurniture.Wire(cursor, [&cursor](const Item& item) {
        cursor.OpenCursor();
        cursor.item_Spawn(item);
    });
}

GrassFlattener& AddGrassFlattener(World& world, SceneObject& root) {
    auto& grass = root.Add<GrassFlattener>();
    grass.terrain = world.scene.Require<Terrain>();
    grass.yardCollider = world.hub.m_House->yardBounds;
    return grass;
}

/// What the cursor aims at, sets pieces on and keeps off, and the marker that shows where it is.
void AimCursor(my_cursor& cursor, SceneObject& root) {
    cursor.rayMask = MaskOf(layer::kFurniture, layer::kRug);
    cursor.placeMask = layer::kScenery;
    cursor.wallMask = MaskOf(layer::kDefault, layer::kPole);
    cursor.marker = root.Require("Marker");
    cursor.ring = root.Require("Marker/Ring");
    cursor.markerReach = kMarkerReach;
}

/// The house's floors and yard that pieces are combined into, and what must hear when one moves.
void ConnectToHouse(my_cursor& cursor, World& world) {
    EnterHouse& house = *world.hub.m_House;
    cursor.house = house;
    cursor.tempMat = house.cutplanes->cutawayMat;
    cursor.MeshCombinerBottom = house.BottomFurniture->Require<MeshCombinerRuntime>();
    cursor.MeshCombinerTop = house.TopFurniture->Require<MeshCombinerRuntime>();
    cursor.MeshCombinerYard = house.YardFurniture->Require<MeshCombinerRuntime>();
    cursor.c_navMesh = house.root->Require<NavMeshSurface>();
    cursor.musicTrigger = world.scene.Require("Cafe Music Trigger").Require<ComplexTrigger>();
    cursor.frontDoor = world.scene.Require("Cafe Door").Require<Doorway>();
    cursor.stairs = world.scene.Require("Cafe").Require("Stairs").Require("Guided Way").Require<BoxCollider>();
    cursor.autoSaver = world.scene.Require<AutoSaver>();
}

/// Opens a door in the way of a piece being carried through it; off until a piece is held.
void AddDoorPusherTo(my_cursor& cursor, SceneObject& root) {
    cursor.doorPusher = AddDoorPusher(root);
    cursor.doorPusher->Owner().SetLocalPosition(kUp * kDoorPushHeight);
    cursor.doorPusher->force = kDoorPushNewtons;
    cursor.doorPusher->Owner().SetActive(false);
}

/// The colours of pieces share the creator's picker, and the café's wallpaper and floor designs come with them.
void AddColorsAndDesigns(my_cursor& cursor, World& world, SceneObject& root) {
    ColorPickerUI* picker = world.hub.m_charCreator ? world.hub.m_charCreator->colorPicker.Get() : nullptr;
    cursor.furnitureColors = AddColors(root, picker);
    cursor.furnitureColors->furnitureParent = world.hub.m_House->BottomFurniture->Parent();
    cursor.wallpaper = AddDesigns(world, picker);
}

void WireReactions(my_cursor& cursor, Squish& squish, AnimalManager* animals) {
    // Until it is combined with the rest, a new piece is drawn as finely as the café's furniture round it.
    cursor.OnSpawnFurniture.Wire(cursor, [&cursor] {
        if (cursor.heldPickup) cursor.MeshCombinerBottom->DrawLikeArea(cursor.heldPickup->Owner());
    });
    AddSounds(cursor);
    cursor.OnBump.Wire(squish, &Squish::Play);
    if (animals)
        cursor.OnPiecePutDown.Wire(*animals, [animals](SceneObject& piece) { animals->FreeAnimalsUnder(piece); });
}

/// The piece that the cursor would take stays solid where it would fade for standing before the cursor.
void KeepPointedPieceSolid(const Scene& scene, const my_cursor& cursor) {
    const SceneObject* village = scene.Root().Find("Heart Village");
    auto* view = village ? village->Get<SeeThrough>() : nullptr;
    if (!view) return;
    view->pointedAt = [&cursor]() -> const SceneObject* {
        const PickUpItem* piece = cursor.heldPickup ? nullptr : cursor.PieceToName();
        return piece ? &piece->Owner() : nullptr;
    };
}

/// The quest cards may say where a piece stands, as a chair in the yard rather than the café.
void ReadCardsAgainOnPlacing(const World& world, my_cursor& cursor) {
    auto* cards = world.hub.m_controlHUD ? world.hub.m_controlHUD->Owner().Get<QuestTracker>() : nullptr;
    if (!cards) return;
    cursor.OnPlaceFurniture.Wire(*cards, &QuestTracker::UpdateTracker);
    cursor.OnStoreFurniture.Wire(*cards, &QuestTracker::UpdateTracker);
}

}  // namespace

void AddFurnitureMode(World& world) {
    SceneObject& root = world.scene.Add("Furniture Cursor", world.hub.m_House->root->Position());
    Squish& squish = AddBody(root);
    GrassFlattener& grass = AddGrassFlattener(world, root);
    root.Add<FurnitureInput>().SetEnabled(false);

    auto& cursor = root.Add<my_cursor>();
    world.hub.m_Furniture = cursor;
    AimCursor(cursor, root);
    ConnectToHouse(cursor, world);
    AddDoorPusherTo(cursor, root);
    AddColorsAndDesigns(cursor, world, root);
    WireReactions(cursor, squish, world.hub.m_Animals);
    AddSavers(cursor, grass);
    CollectPrompts(world.scene, cursor);
    TakePiecesFromBag(*world.hub.m_Inventory, cursor);
    KeepPointedPieceSolid(world.scene, cursor);
    ReadCardsAgainOnPlacing(world, cursor);
}

}  // namespace mirelo
