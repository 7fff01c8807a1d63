/*
 * Assembles the character creator: the hub with its logic, a tabbed window beside a live preview,
 * the colour editors and the savers. AddCreator does this for the player in the world, and its
 * steps depend on each other: the hub brings the face baker, the stage brings the preview figure,
 * and the panels and tabs then build on both. The face is baked last, once its parts have been
 * set. AddSavedLook uses the same baker and clothes to dress a person without opening any of the
 * screens.
 */
#include "content/creator/creator.h"

#include "content/characters/human.h"
#include "content/creator/creator_parts.h"
#include "content/creator/wardrobe.h"
#include "content/kit/building.h"
#include "content/world/world_scene.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/motifs.h"
#include "game/creator/face/painted_face.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/front_end/cc_body.h"
#include "game/creator/front_end/cc_main.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/creator/panels/char_creator_face.h"
#include "game/creator/panels/char_creator_hair.h"
#include "game/input_action.h"
#include "game/player/camera/my_cam.h"
#include "game/player/char_controller.h"
#include "game/player/char_input.h"
#include "game/presentation/ui/small_widgets.h"
#include "game/shell/hud/offered_prompts.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/records/save_clothes.h"
#include "game/shell/records/save_face_skin.h"
#include "game/shell/records/save_player.h"

namespace mirelo {
namespace {

using kit::Box;

constexpr Vec2 kWindowSize{980, 880};
constexpr float kMouseGlyphSize = 50;  // canvas units, as a prompt's
// Where the preview's feet are, as the camera sees them.
const Vec3 kWholeBody{0, -0.78f, 4.2f};
// Between the other two views in distance, 2.7 against 4.2 and 2. The nearer the figure, the lower
// its feet must go to keep the head in sight.
const Vec3 kHeadAndShoulders{0, -1.13f, 2.7f};
const Vec3 kCloseUp{0, -1.19f, 2};

// Makes a new picture on each call, so the face and the eyes don't bake into the same one.
TexturePtr BlankPicture() {
    TexturePtr picture = Texture::Blank({1, 1});
    picture->filter = TextureFilter::Mipmapped;
    return picture;
}

// Puts the baker on the given person with empty outputs, ready for BakedFace to use. Nothing is
// baked yet; that takes CombineFace and CombineEyes.
TextureCombine& AddFaceBaker(SceneObject& player) {
    auto& baker = player.Add<TextureCombine>();
    baker.Output = BlankPicture();
    baker.EyeOutput = BlankPicture();
    // One material under two names: a value set through either is seen through both.
    baker.FaceMaterial = baker.EyeMaterial = Material::Create("face_layers");
    baker.baseTex = Texture::Load("face/base");
    baker.Eye1Tex = Texture::Load("face/iris");
    baker.skinColor = Looks()["skin"].Colour();
    return baker;
}

// Takes the pictures that the baker holds at this moment, so its outputs must have been assigned
// before.
MaterialPtr BakedFace(const TextureCombine& baker) {
    MaterialPtr material = Material::Create("face");
    material->SetTexture("_FaceTex", baker.Output);
    material->SetTexture("_EyeTex", baker.EyeOutput);
    return material;
}

/// Gives a bare person the player's skin and face.
void PaintFace(SceneObject& person, TextureCombine& baker, MaterialPtr material) {
    // The person must already have a BlendShapeSync with a current mesh inside a model, as nothing
    // here checks for one.
    const ModelInstance& body = *person.Require<BlendShapeSync>().current.mesh->Owner().GetInParents<ModelInstance>();
    auto& face = person.Add<PaintedFace>();
    face.baker = baker;
    face.head = dynamic_cast<SkinnedMeshRenderer*>(body.Slot("Face").front());
    // The outline has to be read before the next line replaces the material that holds it.
    material->SetFloat("_Outline", face.head->material->GetFloat("_Outline"));
    face.head->material = std::move(material);
    // A fringe's shadow would hide the eyes.
    face.head->receiveShadows = false;
    for (MeshRenderer* piece : body.Slot("Skin")) face.skin.emplace_back(piece);
    // The head counts as skin too, so it is listed after the body's pieces and can take the same
    // skin colour.
    face.skin.emplace_back(face.head);
}

// Creates the hub and gives it the player, camera, baker and limits of the view. world.hub must
// already have its player and camera.
CharCreatorMain& AddHub(World& world) {
    SceneObject& root = world.scene.Add("Character Creator");
    // Inactive from the start, so the creator stays closed while the rest is built below it.
    root.SetActive(false);
    auto& hub = root.Add<CharCreatorMain>();
    // The tabs have the controls; the panels are their logic.
    hub.disableControls = hub.freezeControls = true;
    hub.player = world.hub.m_Player;
    hub.mainCam = world.hub.m_Cam->Owner().Require<Camera>();
    // The baker sits on the player and not on the hub, so it doesn't go inactive with the creator.
    hub.baker = AddFaceBaker(hub.player->Owner());
    hub.idles = HumanStyles().idles;
    hub.runs = HumanStyles().runs;
    // The limits come from the preset views, so the distance runs from 2 to 4.2 and the height
    // from -1.19 to -0.3. The whole body's view, at -0.78, lies inside.
    hub.minZoom = kCloseUp.z;
    hub.maxZoom = kWholeBody.z;
    hub.minVertical = kCloseUp.y;
    hub.maxVertical = -0.3f;
    hub.zoomSpeed = 0.04f;
    return hub;
}

/// Keys and pads reach it through "Pause", whose glyph it shows while one press would leave: its own key, such as P,
/// leaves from anywhere, and Done always names that one, so that the bar reads alike on every tab and under the mouse
/// as under the keys. The way back steps back from inside a tab to the tabs, and from there leaves as Done does; the
/// bar names it at both, unless Done already names its key, where "Pause" has none of its own. A finger has Done.
UiButton& AddDoneButton(SceneObject& footer, const CC_Main& main) {
    UiButton& done = kit::Button(footer, "Done", "check");
    done.navigation = Selectable::Navigation::None;
    done.colors.normal = Lerp(kit::kMint, kWhite, 0.35f);
    auto& offered = footer.Add<OfferedPrompts>();
    // Holds main by reference, as the copies kept by the prompts do, so main has to outlive the
    // footer.
    const auto leaves = [&main] { return main.PauseLeaves(); };
    const auto doneNamesWayBack = [&main] { return main.WayBackLeaves() && !CC_Main::PauseHasOwnKey(); };
    UIControl& key = AddGlyph(done.Owner(), InputAction::Pause);
    key.apartFrom = InputAction::UICancel;
    // Without a key of its own, Pause is shown only where it leaves and the way back does not.
    // Where both leave, the cancel glyph takes its place on Done and the separate Back goes away.
    offered.Offer(key, [=, &main] { return CC_Main::PauseHasOwnKey() || (leaves() && !main.WayBackLeaves()); });
    offered.Offer(AddGlyph(done.Owner(), InputAction::UICancel), doneNamesWayBack);
    UIControl& back = kit::Hint(footer, InputAction::UICancel, "Back");
    // Takes Done's place in the order, which puts Back just before it.
    back.Owner().SetSiblingIndex(done.Owner().SiblingIndex());
    offered.Offer(back, [=] { return Use<Input>().LastDevice() != Device::Touch && !doneNamesWayBack(); });
    return done;
}

/// What turns the preview on the device in use: a pad's stick, the mouse's button held down over the preview, or a
/// finger. The mouse's turn is no action to bind, so its button is drawn here rather than by a prompt.
class TurnHint : public Component {
public:
    // Checks the device on each frame, so the hint changes as soon as the player picks up another
    // one. Touch shares the wording for dragging but gets no mouse button.
    void OnFrame() override {
        const Device device = Use<Input>().LastDevice();
        auto& text = label->Owner().Require<LocalizedText>();
        const char* field = device == Device::Pad ? "Turn Round" : "Drag to Turn";
        // Sets the field only when it differs, rather than on each frame.
        if (text.Field() != field) text.SetField(field);
        mouseButton->SetActive(device == Device::Keyboard);
    }

    // Must be on an object with a LocalizedText, and both references must be set before the first
    // frame.
    Ref<UiText> label;
    Ref<SceneObject> mouseButton;
};

void AddTurnHint(SceneObject& area) {
    SceneObject& hint = kit::Pill(area, "Turn Hint");
    Box(hint).Pin(Anchor::BottomLeft, {kit::kScreenMargin, 22});
    kit::Icon(hint, "rotate_right", 46);
    auto& turn = hint.Add<TurnHint>();
    turn.mouseButton = kit::Icon(hint, "glyphs/mouse_left", kMouseGlyphSize).Owner();
    turn.mouseButton->name = "Mouse Button";
    turn.label = kit::Label(hint, "Turn Round", 28);
    // Shown for a pad only; the mouse has the drawn button instead.
    AddGlyph(hint, InputAction::CameraHorizontal).joystickOnly = true;
}

/// Lets the stick cross freely between a screen's sections and their contents, and marks the way in and out.
void OpenUpSections(SceneObject& window) {
    // Hidden tabs are searched as well, since only one is open while this runs. Screens without
    // sections of their own keep their restricted navigation.
    for (UINavHighlight* screen : window.GetAllInChildren<UINavHighlight>(Inactive::Include)) {
        const UiTabs* sections = screen->Owner().Get<UiTabs>();
        if (!sections) continue;
        screen->restrictNav = false;
        for (const UiTabs::Tab& tab : sections->Tabs()) {
            for (const char* action : {InputAction::UISubmit, InputAction::UICancel}) {
                UIControl& glyph = AddGlyph(tab.button->Owner(), action);
                glyph.joystickOnly = true;
                glyph.Owner().SetLocalScale(0.7f);
                // Left out of the layout, so a glyph doesn't widen its tab.
                Box(glyph).Pin(Anchor::BottomRight, {8, -10}).ignoreLayout = true;
            }
        }
    }
}

// Adds the four tabs, fills them, and moves the preview to suit the open one. The framing is the
// object that gets moved, not the camera.
void AddTabs(SceneObject& window, CC_Main& main, SceneObject& framing) {
    UiTabs& tabs = kit::Tabs(window);
    tabs.readsTabActions = false;
    UiImage& rule = kit::Shape(tabs.Owner(), "Rule", kit::kSand);
    rule.Box().Sized(0, 5);
    CC_Body& body = AddBodyTab(kit::Tab(tabs, "Body", "body"), main);
    // Face and Hairdo are created before Clothes to fix their place in the row, though their
    // content is added after it.
    SceneObject& face = kit::Tab(tabs, "Face", "face");
    SceneObject& hair = kit::Tab(tabs, "Hairdo", "hair");
    AddClothesTab(kit::Tab(tabs, wardrobe_way::kClothes, "shirt"), main);
    // Has to follow the Clothes tab at once, as it takes whichever tab was added last.
    main.clothesTab = tabs.Tabs().back().button;
    AddFaceTab(face, main);
    AddHairTab(hair, main);

    for (const UiTabs::Tab& tab : tabs.Tabs()) {
        tab.button->navigation = Selectable::Navigation::None;
        tab.button->Owner().Require<UiStack>().padding = {14, 4};
        tab.button->Owner().Require<UiStack>().spacing = 6;
        tab.marker->Require<UiImage>().color = kit::kBlossom.WithAlpha(0.45f);
        // In the order of the tabs, so the index stored in main.active also finds the button here.
        main.buttons.push_back(tab.button);
    }
    // The framing and both positions must be set before ResetZoom uses them.
    body.playerTransform = framing;
    body.bodyPos = kWholeBody;
    body.facePos = kCloseUp;
    body.ResetZoom();
    // Looks at which panel is active, not at the index, so reordering the tabs doesn't break it.
    // This relies on the panels having been switched before the event comes.
    tabs.OnChange.Wire(main, [&main, &body, &face, &hair](int index) {
        main.active = index;
        face.ActiveSelf() ? body.ZoomToFace() : body.ResetZoom();
        // Comes after the zoom has been reset, which would otherwise put the whole body back in
        // view.
        if (hair.ActiveSelf()) body.playerTransform->SetLocalPosition(kHeadAndShoulders);
    });
    OpenUpSections(window);
}

// Ties the player's records to the creator. hub.face and hub.baker must be set by now, and the
// saver is given the blends of both the player and the preview figure.
void AddSavers(CharCreatorMain& hub, SceneObject& figure) {
    SceneObject& player = hub.player->Owner();
    auto& face = player.Add<SaveFaceSkin>();
    face.key = kFaceSaveKey;
    face.faceCreator = hub.face;
    face.baker = hub.baker;
    auto& saver = player.Require<SavePlayer>();
    saver.playerBlends = player.Require<BlendShapeSync>();
    saver.creatorPreview = figure.Require<BlendShapeSync>();
    saver.creatorAnim = figure.Require<SimpleAnim>();
}

}  // namespace

SavedLook AddSavedLook(SceneObject& person) {
    TextureCombine& baker = AddFaceBaker(person);
    // The clothes come before the face, in the same order as for the preview figure.
    ClothesManager& wardrobe = AddClothes(person, true);
    PaintFace(person, baker, BakedFace(baker));
    auto& face = person.Add<CharCreatorFace>();
    face.SetEnabled(false);  // it is only the face's slots, without the panel
    face.baker = baker;
    face.faceSlots = ReadFaceSlots();
    auto& faceRecord = person.Add<SaveFaceSkin>();
    // The records are switched off and only handed back, for the caller to use when it needs them.
    faceRecord.SetEnabled(false);
    faceRecord.key = kFaceSaveKey;
    faceRecord.faceCreator = face;
    faceRecord.baker = baker;
    auto& clothesRecord = person.Add<SaveClothes>();
    clothesRecord.SetEnabled(false);
    clothesRecord.key = kClothesSaveKey;
    clothesRecord.clothesManager = wardrobe;
    // The parts are set first and then combined; the other way round would bake the face without
    // them.
    face.SetAll();
    baker.CombineFace();
    baker.CombineEyes();
    return {person.Require<BlendShapeSync>(), faceRecord, clothesRecord};
}

UIControl& AddGlyph(SceneObject& parent, const char* action) {
    UIControl& glyph = kit::Hint(parent, action, "");
    kit::ShowGlyphOnly(glyph);
    return glyph;
}

// Turns a button with an icon beside its caption into one with the icon on top. It must have
// children named Icon and Label. At a width of 150 the label gets 130, which fits within the
// padding of 8 on each side.
void StackCaption(UiButton& button, float width) {
    SceneObject& object = button.Owner();
    kit::Box(object).Sized(width, kCaptionedHeight);
    object.Require<UiImage>().cornerRadius = 28;
    auto& stack = object.Require<UiStack>();
    stack.direction = UiStack::Direction::Column;
    stack.spacing = 0;
    stack.padding = {8, 6};
    kit::Box(object.Require("Icon")).Sized(50, 50);
    UiText& label = object.Require("Label").Require<UiText>();
    label.fontSize = kit::kSmallSize;
    label.Box().Sized(width - 20, 36);
}

// Adds a hidden name tag over the object, outside its layout. The caller fills the list of buttons
// and their names, as the motif grid does.
NameTag& AddNameTag(SceneObject& over, std::string name) {
    constexpr float kNameSize = 28;
    auto& names = over.Add<NameTag>();
    SceneObject& tag = kit::Pill(over, std::move(name));
    tag.Require<UiImage>().color = kit::kButter;
    tag.Require<UiStack>().padding = {14, 4};
    kit::Box(tag).ignoreLayout = true;
    names.tag = kit::Box(tag);
    names.label = kit::Label(tag, "", kNameSize).Owner().Require<LocalizedText>();
    tag.SetActive(false);
    return names;
}

void AddCreator(World& world) {
    CharCreatorMain& hub = AddHub(world);
    SceneObject& player = hub.player->Owner();
    // The player's input and the world's hub both point at this one creator.
    world.hub.m_charCreator = player.Require<CharInput>().characterCreator = hub;

    SceneObject& screen = kit::Screen(hub.Owner().AddChild("Creator Tabs"), kit::Order::Menu, kit::Backdrop::None);
    auto& main = screen.Add<CC_Main>();
    main.oldMain = hub;
    main.colorManager = screen.Add<ColorManager>();
    // Leaves out the window's width and margin on the right, so the preview keeps to the free part
    // of the screen.
    main.previewRect = AddRect(screen, "Preview Area").Fill({0, 0, kWindowSize.x + kit::kScreenMargin, 0});
    AddTurnHint(main.previewRect->Owner());

    const PreviewStage stage = AddPreviewStage(world.scene, *main.previewRect);
    main.worldSpacePreview = stage.root;
    main.playerPreview = stage.figure;
    hub.preview = stage.framing;
    AddClothes(stage.figure, true);
    PaintFace(player, *hub.baker, BakedFace(*hub.baker));
    // The figure wears the baker's own layer material, while the player gets the baked pictures.
    // The outline that PaintFace copies therefore lands on the material that the baker uses too.
    PaintFace(stage.figure, *hub.baker, hub.baker->FaceMaterial);

    SceneObject& window = kit::Window(screen, "", "", kWindowSize.x, kWindowSize.y);
    window.name = "Creator Window";
    window.Require<UiStack>().padding = {32, 28, 32, 28};
    Box(window).Pin(Anchor::Right, {-kit::kScreenMargin, 14});
    SceneObject& footer = kit::Footer(screen);
    kit::Hint(footer, InputAction::UISubmit, "Select");
    AddDoneButton(footer, main).OnClick.Wire(hub, &CharCreatorMain::CloseCreator);

    // Fills the hub's colour picker and presets before the panels and tabs are built.
    AddColorEditors(screen, hub, *main.colorManager);
    AddPanels(hub, stage);
    AddTabs(window, main, stage.framing);
    // Waits for the panels and tabs, as both ends of the link must exist.
    hub.hair->clothesUI = hub.clothes;
    AddSavers(hub, stage.figure);

    // As for a saved look, the parts are chosen before the two bakes, so the player starts with a
    // finished face.
    hub.face->SetAll();
    hub.baker->CombineFace();
    hub.baker->CombineEyes();
    // The plain panels are used only when the looks ask for them; a missing setting counts as no.
    if (Looks()["panels"].Bool(false)) UseCreatorPanels(hub);
}

}  // namespace mirelo
