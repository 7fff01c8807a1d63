/*
 * Builds the creator's plain panels for body, face and hair and hands each to the CharCreatorMain
 * hub. AddPanels makes them hidden, on a disabled canvas, along with a view that swaps the game's
 * HUD for the preview stage while it is enabled. UseCreatorPanels later puts them in front by
 * switching off the tabs and enabling canvas and view, so both tabs and panels must have been
 * built by then. The face slots come from the data in looks.lua, and ConnectBodies ties a body
 * editor to the player and the preview figure alike.
 */
#include "content/characters/human.h"
#include "content/creator/creator.h"
#include "content/creator/creator_parts.h"
#include "content/items/item_grid.h"
#include "content/kit/kit.h"
#include "engine/scene/scene.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/panels/char_creator_body.h"
#include "game/creator/panels/char_creator_face.h"
#include "game/creator/panels/char_creator_hair.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

using kit::Box;

constexpr Vec2 kPanelSize{820, 880};

/// Shows the stage in place of the game, and turns its figure as the hub turns the framing.
class PanelsView : public Component {
public:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    // Worked out from the fixed starting pose each frame, so turns don't add up. A figure built
    // facing 167 degrees stands at 197 when the framing is turned by 30, and returns to 167 when
    // the framing does.
    void OnLateFrame() override { figure->SetLocalRotation(facing * framing->LocalRotation()); }

    Ref<SceneObject> stage, figure, framing;
    // The figure's rotation as it was built. It has to be read before the view first runs, since
    // the view overwrites it.
    Quat facing;

private:
    // The stage is still unset between adding the view and filling its fields in AddPanels, and
    // there may be no HUD, so both are checked. The HUD is visible exactly when the stage is not.
    void Show(bool shown) const {
        if (stage) stage->SetActive(shown);
        if (ControlHUD* hud = MireloGlobal::controlHUD(); hud && hud->cgroup) hud->ToggleVisible(!shown);
    }
};

// All the panels are pinned to the same place at the right edge and would cover each other, so
// each starts hidden.
SceneObject& AddPanel(SceneObject& screen, const char* name) {
    SceneObject& panel = kit::Panel(screen, name, kPanelSize);
    panel.Require<UiStack>().spacing = 8;
    Box(panel).Pin(Anchor::Right, {-kit::kScreenMargin, 18});
    panel.SetActive(false);
    return panel;
}

SceneObject& AddMarker(SceneObject& parent) {
    SceneObject& marker = kit::Icon(parent, "check", 40).Owner();
    // Out of the layout, so the tick sits in the corner without taking up a cell or pushing its
    // neighbours.
    Box(marker).Pin(Anchor::TopRight).ignoreLayout = true;
    marker.SetActive(false);
    return marker;
}

/// A template whose object is as big as what `fill` puts in it.
Template Holder(std::string name, std::function<void(SceneObject&)> fill) {
    // `fill` is copied into the template and runs when an object is made from it, not now, so it
    // must not refer to locals of its caller.
    return {std::move(name), [fill](SceneObject& object) {
                object.Add<UiRect>();
                object.Add<UiStack>().stretch = true;
                fill(object);
            }};
}

UiSlider& AddStyleSlider(SceneObject& panel, const char* field) {
    UiSlider& slider = kit::SliderRow(panel, field);
    // The value picks one of several styles, and there is nothing between two of them.
    slider.wholeNumbers = true;
    return slider;
}

void AddBodyPanel(SceneObject& panel, CharCreatorMain& hub, SceneObject& figure) {
    auto& body = panel.Add<CharCreatorBody>();
    hub.body = body;
    ConnectBodies(body, hub, figure);
    body.colorPicker = hub.colorPicker;
    UiButton& skin = kit::Button(panel, "Skin", "palette");
    skin.OnClick.Wire(body, &CharCreatorBody::OpenColorPicker);
    body.skinColor = skin.Owner();
    body.skinColorSquare = kit::Shape(skin.Owner(), "Swatch", kWhite);
    body.skinColorSquare->Box().Sized(96, 48);

    // Initiate() takes no arguments and works from the fields of the body, so the last shape, the
    // container and the template are set before it is called. The two style sliders are added
    // afterwards and so stand below the shapes.
    body.lastBodyShape = kHumanBodyShapes;
    body.BodyContainer = kit::Column(panel, "Shapes", 8);
    body.SliderTemplate = Holder("Shape", [](SceneObject& row) { kit::SliderRow(row, ""); });
    body.Initiate();
    body.idleSlider = AddStyleSlider(panel, "Standing");
    body.runSlider = AddStyleSlider(panel, "Running");
    body.idleSlider->OnChange.Wire(body, &CharCreatorBody::StanceSlider);
    body.runSlider->OnChange.Wire(body, &CharCreatorBody::RunSlider);
}

// The panel moves the selection itself, so its buttons lead nowhere.
void AddFacePanel(SceneObject& panel, CharCreatorMain& hub) {
    // Fills in the slots, the list, the card of choices and the templates for both. The card
    // starts hidden, leaving the list of slots alone in view.
    auto& face = panel.Add<CharCreatorFace>();
    hub.face = face;
    face.ccMain = hub;
    face.baker = hub.baker;
    face.colorPicker = hub.colorPicker;
    face.faceSlots = ReadFaceSlots();
    face.listContainer = kit::ScrollList(panel, "Slots");
    face.faceInventory = kit::Card(panel, "Choices");
    face.faceInventory->SetActive(false);
    kit::Grid(*face.faceInventory, "Grid", 4);
    face.equipIndicator = AddMarker(*face.faceInventory);
    face.rowTemplate =
        Holder("Slot", [](SceneObject& row) { kit::Button(row, "").navigation = Selectable::Navigation::Explicit; });
    face.itemTemplate = Holder("Choice", [](SceneObject& cell) {
        const kit::ItemSlot slot = kit::Slot(cell, "Button");
        slot.icon.SetEnabled(true);
        slot.button.navigation = Selectable::Navigation::Explicit;
        // Keeps the picture and the button of its cell at hand, so that a choice can be given its
        // texture and its click without searching the cell's children.
        auto& item = cell.Add<CharCreatorFaceItem>();
        item.texture = slot.icon;
        item.button = slot.button;
    });
}

void AddHairPanel(SceneObject& panel, CharCreatorMain& hub) {
    auto& hair = panel.Add<CharCreatorHair>();
    hub.hair = hair;
    hair.colorPicker = hub.colorPicker;
    hair.inv = AddItemGrid(panel, "Hair Grid", 4, 4);
    // Added after the grid, so it has to be moved to the top.
    kit::Title(panel, "Hairdo").Owner().SetSiblingIndex(0);
    // Stacking and the icon material are settled before AddAllHair() fills the grid, so that they
    // already hold for the items it adds.
    hair.inv->stackable = false;
    hair.inv->iconMat = Material::Create("dyed_icon");
    hair.inv->AddAllHair();
    hair.equipIndicator = AddMarker(panel);
    StyleCursor(hair);
}

}  // namespace

std::vector<FaceSlot> ReadFaceSlots() {
    std::vector<FaceSlot> slots;
    for (const Data& row : Looks()["slots"].Items()) {
        // This reference is good for one pass only: the next emplace_back may move the vector's
        // storage.
        FaceSlot& slot = slots.emplace_back();
        slot.name = row["name"].Text();
        slot.color = row["color"].Colour(kWhite);
        // A row without "first" starts on kNoLayer, with nothing chosen; one without "color"
        // starts white.
        slot.slotCurrent = row["first"].Int(FaceSlot::kNoLayer);
        for (const Data& choice : row["choices"].Items()) slot.textures.push_back(choice.Text());
    }
    return slots;
}

// Gives an editor both bodies, so that it can reach the player as well as the preview. Each of the
// two needs a BlendShapeSync and a SimpleAnim of its own.
void ConnectBodies(BodyEditor& editor, CharCreatorMain& hub, SceneObject& figure) {
    const SceneObject& player = hub.player->Owner();
    editor.ccMain = hub;
    editor.baker = hub.baker;
    editor.playerBlendShapeSync = player.Require<BlendShapeSync>();
    editor.previewBlendShapeSync = figure.Require<BlendShapeSync>();
    editor.playerAnim = player.Require<SimpleAnim>();
    editor.creatorAnim = figure.Require<SimpleAnim>();
}

void AddPanels(CharCreatorMain& hub, const PreviewStage& stage) {
    SceneObject& screen = kit::Screen(hub.Owner().AddChild("Creator Panels"), kit::Order::Menu, kit::Backdrop::None);
    // Only the canvas and the view are disabled while the object stays active, so enabling those
    // two is enough to bring the screen up.
    screen.Require<Canvas>().SetEnabled(false);
    auto& view = screen.Add<PanelsView>();
    view.SetEnabled(false);
    view.stage = stage.root;
    view.figure = stage.figure;
    view.framing = stage.framing;
    view.facing = stage.figure.LocalRotation();
    AddBodyPanel(AddPanel(screen, "Body Panel"), hub, stage.figure);
    AddFacePanel(AddPanel(screen, "Face Panel"), hub);
    AddHairPanel(AddPanel(screen, "Hair Panel"), hub);
    SceneObject& footer = kit::Footer(screen);
    // The tab prompts show just their arrows; they have no words to label them.
    kit::Prompt(footer, InputAction::UITabLeft, "", "chevron_left").disableLabel = true;
    kit::Prompt(footer, InputAction::UITabRight, "", "chevron_right").disableLabel = true;
    kit::Prompt(footer, InputAction::UIOption, "Any Colour", "palette");
    kit::PromptButton(footer, InputAction::UICancel, "Back");
    kit::Prompt(footer, InputAction::Pause, "Done", "check");
}

void UseCreatorPanels(CharCreatorMain& hub) {
    hub.disableControls = hub.freezeControls = false;
    SceneObject &tabs = hub.Owner().Require("Creator Tabs"), &panels = hub.Owner().Require("Creator Panels");
    tabs.Require("Turn Hint").SetActive(false);
    // The preview area moves to the panels before the tabs are switched off, or it would go dark
    // along with them.
    tabs.Require("Preview Area").SetParent(&panels, Keep::LocalPose);
    tabs.SetActive(false);
    panels.Require<Canvas>().SetEnabled(true);
    // Enabling the view is what brings up the stage and hides the HUD.
    panels.Require<PanelsView>().SetEnabled(true);
}

}  // namespace mirelo
