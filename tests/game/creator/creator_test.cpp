/*
 * Drives the character creator in a running world, mostly by feeding pad and key presses and then
 * reading the state behind the screens: the baked face, the worn and previewed clothes, the
 * focused control and the player's pause. The fixture enters the world, keeps a reference to the
 * creator's hub and finds the other parts among the children of the hub's object. Input goes in
 * with frames run after it, and a test's presses depend on the focus that the earlier ones left,
 * so their order matters. The tests of single panels switch the hub over to those panels before
 * opening it.
 */
#include <numeric>

#include "content/creator/creator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/tabs.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/creator/colors/hsv_picker.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/front_end/cc_hair.h"
#include "game/creator/front_end/cc_head.h"
#include "game/creator/front_end/cc_main.h"
#include "game/creator/front_end/color_manager.h"
#include "game/creator/front_end/ui_nav_highlight.h"
#include "game/creator/panels/char_creator_body.h"
#include "game/creator/panels/char_creator_hair.h"
#include "game/items/item_database.h"
#include "game/player/camera/auto_orbit_camera.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/opening_sequence.h"
#include "game/shell/records/save_face_skin.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

class Creator : public GameTest {
protected:
    void SetUp() override {
        EnterWorld();
        hub = MireloGlobal::charCreator();
    }

    template <class T>
    T& Part() {
        // Inactive children are searched too, or a closed panel or picker would not be found. The
        // result is not checked, so T has to exist somewhere under the hub.
        return *hub->Owner().GetInChildren<T>(Inactive::Include);
    }

    void Press(std::string_view control, int times = 1) {
        // One press is value 1, two frames, value 0, two frames, so the release is seen before the
        // next press begins. Four presses take sixteen frames.
        for (int press = 0; press < times; ++press)
            for (const float value : {1.0f, 0.0f}) Use<Input>().FeedControl(control, value), RunFrames(2);
    }

    // The same button moves the focus once the creator is open, so this opens it only from the
    // world.
    void Open() { Press("pad:dpleft"); }

    void OpenPanels() {
        // The panels are chosen first, so that the opening already runs with them.
        UseCreatorPanels(*hub);
        Open();
    }

    // One number for each face slot, in the order the slots have now, with -1 for a slot that
    // wears nothing. The tests compare the whole list by position.
    std::vector<int> Choices() {
        std::vector<int> choices;
        for (const FaceSlot& slot : hub->face->faceSlots) choices.push_back(slot.slotCurrent);
        return choices;
    }

    Ref<CharCreatorMain> hub;
};

TEST_F(Creator, ClosingGivesBackTheWorldAndBakesOnlyAChangedFace) {
    const LayerMask mask = hub->mainCam->cullingMask;
    const auto bakes = hub->baker->Output->Revision();
    Open();
    // A second opening on top of the first must not record the world's settings again: the mask is
    // 0 by now, and closing would then give back 0.
    hub->OpenCreator();
    // With this set, Start must leave the creator open, the world hidden and the player paused.
    hub->mainMenu = true;
    Press("pad:start");
    EXPECT_TRUE(hub->mainCam->cullingMask == 0 && Time::Scale() < 1 && hub->player->paused);
    hub->mainMenu = false;
    Press("pad:start");
    EXPECT_TRUE(hub->mainCam->cullingMask == mask && Time::Scale() == 1 && !hub->player->paused);
    EXPECT_EQ(hub->baker->Output->Revision(), bakes);

    Open();
    // The only change in this opening, so closing bakes exactly once more than before.
    Part<CC_Head>().Equip(kMouth, "face/mouth_grin");
    Press("pad:start");
    EXPECT_EQ(hub->baker->Output->Revision(), bakes + 1);
}

TEST_F(Creator, TheFirstFrameKeepsARequestToBakeAndEveryOpeningMatchesThePreview) {
    hub->OpenCreator();
    // Set after the opening but before its first frame has run, which is where that frame's setup
    // could wipe the request out.
    hub->rebake = true;
    RunFrames(3);
    EXPECT_TRUE(hub->rebake);
    hub->CloseCreator();
    RunFrames();

    ClothesManager& worn = *hub->clothes->playerClothes;
    // The clothes change while the creator is closed, one piece off and one on, so the preview can
    // match only if the next opening copies them again.
    worn.UnequipItem(static_cast<int>(ItemSubType::Shoe), true);
    worn.EquipItem(*ItemDatabase().getItemByName("Beret"), worn.GetColor(ItemSubType::Head));
    Open();
    EXPECT_EQ(hub->clothes->previewClothes->GetClothes(), worn.GetClothes());
}

TEST_F(Creator, TabsWrapAndTheStickCrossesBetweenSectionsAndTheirPage) {
    Part<UINavHighlight>().startSelected = hub->Owner().Require("Figure").Get<UiButton>();
    Open();
    const auto focus = [] { return Use<UiSystem>().SelectedObject()->name; };
    // A tab opens with the focus on its choices, not on its sections.
    EXPECT_TRUE(Use<UiSystem>().SelectedObject()->Get<UiSlider>() && !Part<UINavHighlight>().onTabs);
    // The first B steps out to the sections. Left from "Figure" is the skin section, and A goes
    // into its choices.
    Press("pad:b");
    EXPECT_EQ(focus(), "Figure");
    Press("pad:dpleft");
    Press("pad:a");
    EXPECT_EQ(focus(), "Skin 1");
    // Four steps along the choices, then up: the focus must return to the section that owns the
    // page, not to one that happens to lie above the fourth step.
    Press("pad:dpright", 4);
    Press("pad:dpup");
    EXPECT_EQ(focus(), "Skin");
    Press("pad:dpdown");
    Press("pad:x");
    EXPECT_TRUE(Part<HsvPicker>().Shown());
    // With the picker up, B closes the picker and nothing more, so the focus is still among the
    // choices. It takes the next B to reach the sections.
    Press("pad:rightshoulder");
    Press("pad:b");
    EXPECT_FALSE(Part<HsvPicker>().Shown() || Part<UINavHighlight>().onTabs);
    Press("pad:b");
    EXPECT_EQ(focus(), "Skin");

    EXPECT_EQ(Part<CC_Main>().active, 0);
    // Left from tab 0 wraps to 3. Two to the right then pass 0 and end on 1, where the eyelashes
    // are.
    Press("pad:leftshoulder");
    EXPECT_EQ(Part<CC_Main>().active, 3);
    Press("pad:rightshoulder", 2);
    EXPECT_EQ(focus(), "Eyelash 1");
}

// Escape is the way back as well as "Pause"; P is only "Pause", and Done shows it. The way back, on keys or a pad,
// steps out of a tab to the tabs, and from there leaves as Done does.
TEST_F(Creator, TheWayBackFirstStepsBackToTheSectionsThenLeavesWhilePLeavesFromInsideATab) {
    const struct {
        const char* key;
        bool leaves;
    } kCases[] = {{"key:Escape", false}, {"key:P", true}, {"pad:b", false}};
    for (const auto& press : kCases) {
        SCOPED_TRACE(press.key);
        // Each case ends with the creator closed, so each one opens it afresh.
        Press("key:C");
        ASSERT_TRUE(hub->Owner().ActiveSelf() && !Part<UINavHighlight>().onTabs);
        Press(press.key);
        EXPECT_EQ(!hub->Owner().ActiveSelf(), press.leaves);
        if (!press.leaves) {
            EXPECT_TRUE(Part<UINavHighlight>().onTabs);
            Press(press.key);
            EXPECT_FALSE(hub->Owner().ActiveSelf());
        }
    }
}

TEST_F(Creator, AUsedPresetShowsUntilACancelPutsBackTheOpeningColourAndASavedOneChangesOnlyItsColour) {
    Open();
    // A copy, because saving a preset overwrites the hub's own list in place.
    const auto before = hub->colorPresets;
    Part<CC_Head>().Picker(kIris);
    RunFrames(2);
    const Color opened = hub->baker->Eye1Color;
    // Y stores the current colour in the first preset and leaves that preset's position alone.
    Press("pad:y");
    EXPECT_EQ(hub->colorPresets[0].color, opened);
    EXPECT_EQ(hub->colorPresets[0].position, before[0].position);
    // Left from the first preset goes round to the last, and X uses it. B must then return to the
    // colour the picker opened with.
    Press("pad:leftshoulder");
    Press("pad:x");
    EXPECT_EQ(hub->baker->Eye1Color, before.back().color);
    Press("pad:b");
    EXPECT_EQ(hub->baker->Eye1Color, opened);
}

TEST_F(Creator, CancellingTheHairsPickerBringsItsGradientBack) {
    Open();
    // The pointer leads to the record in use, so the checks below see what the picker does to it
    // as it happens.
    const GradientPtr record = hub->clothes->playerClothes->GetColor(ItemSubType::Hair);
    record->IsGradient = true;
    Part<CC_Hair>().Picker_Hair();
    // Moving a bar chooses a plain colour, which switches the gradient off at once. Cancelling
    // therefore has to restore the flag as well as the colour.
    Part<HsvPicker>().SetBar(0, 0.5f);
    EXPECT_FALSE(record->IsGradient);
    Part<HsvPicker>().Cancel();
    EXPECT_TRUE(record->IsGradient);
}

TEST_F(Creator, ChoosingTheWornLayerTakesItOffButLashesStay) {
    auto& head = Part<CC_Head>();
    // The pupil already wears this picture, so choosing it again empties the slot and its texture.
    // The same choice on the lashes leaves them on.
    head.Equip(kPupil, "face/pupil_round");
    head.Equip(kEyelash, "face/eye_bright");
    // A picture that cannot be found is no error; the mouth simply ends up empty.
    head.Equip(kMouth, "no such picture");
    head.Equip(kLips, "no such picture");
    EXPECT_EQ(Choices(), (std::vector{0, -1, 0, 0, 3, -1, -1, 2, -1, -1, -1, -1}));
    EXPECT_FALSE(hub->baker->Eye2Tex || hub->baker->MouthTex);
}

TEST_F(Creator, AFaceRecordMayBeOldShortOrOutOfRange) {
    auto& saver = hub->player->Owner().Require<SaveFaceSkin>();
    SkinData old{kWhite, std::vector<Color>(12, kBlack), std::vector<int>(12), false};
    // Numbering the entries 0 to 11 makes each result tell where it came from: the 0 found at
    // index 7 was first in the old order. None of 6 to 11 comes through.
    std::iota(old.slotCurrent.begin(), old.slotCurrent.end(), 0);
    saver.ApplyData(Serialize(old));
    EXPECT_EQ(Choices(), (std::vector{-1, -1, -1, 1, 2, -1, -1, 0, 3, 4, 5, -1}));

    const Color green{0, 1, 0};
    // Here the flag is set and entries go by position: -7 becomes -1, and 1 lands at index 2. The
    // record has only three entries, so the slots after them keep what the previous record gave.
    saver.ApplyData(Serialize(SkinData{kWhite, {green, kBlack, kBlack}, {-1, -7, 1}, true}));
    EXPECT_EQ(Choices(), (std::vector{-1, -1, 1, 1, 2, -1, -1, 0, 3, 4, 5, -1}));
    EXPECT_EQ(hub->baker->Eye1Color, green);
    EXPECT_FALSE(hub->rebake);

    hub->face->Reorder();
    EXPECT_EQ(hub->face->faceSlots[0].name, "Accessory3");
}

TEST_F(Creator, TheOpeningCanHoldTheOrbitCameraOnItsLastView) {
    auto& opening = *FindComponent<OpeningSequence>();
    opening.IntroCam();
    RunSeconds(3);
    EXPECT_TRUE(opening.autoCam->Enabled() && opening.autoCam->freezeControl);
    EXPECT_EQ(opening.autoCam->focus, opening.camEndTarget);
}

TEST_F(Creator, TheBodyPanelWorksByItself) {
    OpenPanels();
    const Color skin = hub->baker->skinColor;
    // A opens the skin's picker, Left moves the colour and the second A confirms it, so the change
    // stays and the picker is gone.
    Press("pad:a");
    Press("pad:dpleft", 3);
    Press("pad:a");
    EXPECT_TRUE(hub->baker->skinColor != skin && !hub->colorPicker->Shown());
    Press("pad:dpdown");
    Press("pad:dpright", 10);
    EXPECT_NEAR(hub->player->Owner().Require<BlendShapeSync>().GetAllShapes()[0], 50, 0.01f);
    Press("pad:dpdown", 7);
    Press("pad:dpright", 5);
    EXPECT_EQ(hub->body->playerAnim->playerRun, 2);

    const SceneObject& figure = hub->clothes->previewClothes->Owner();
    const Quat facing = figure.Rotation();
    // Both inputs are held for a whole second. The zoom has to stop at its limit by then, which is
    // why it is compared exactly with minZoom.
    Use<Input>().SetActionValue("Zoom", 1);
    Use<Input>().SetActionValue("Camera Horizontal", 1);
    RunSeconds(1);
    EXPECT_TRUE(figure.ActiveInHierarchy() && Angle(facing, figure.Rotation()) > 90) << "the preview shows and turns";
    EXPECT_EQ(hub->preview->LocalPosition().z, hub->minZoom);
    // The panels open on the body, with the face one step to the right and the hair two; one step
    // to the left is the clothes.
    Press("pad:leftshoulder");
    EXPECT_TRUE(hub->clothes->Owner().ActiveSelf() && !hub->body->Owner().ActiveSelf());
}

TEST_F(Creator, TheFacePanelWorksByItself) {
    OpenPanels();
    CharCreatorFace& face = *hub->face;
    Press("pad:rightshoulder");
    const Color pupil = face.faceSlots[kPupil].color;
    Press("pad:a");
    Press("pad:x");
    // Confirming without a move must give back the very same colour; the comparison is exact, so a
    // small shift from a trip through the picker would fail.
    Press("pad:a");
    EXPECT_EQ(hub->baker->Eye2Color, pupil) << "confirmed without moving";
    Press("pad:x");
    Press("pad:dpleft");
    EXPECT_NE(hub->baker->Eye2Color, pupil);
    Press("pad:b");
    EXPECT_EQ(hub->baker->Eye2Color, pupil);
    Press("pad:b");

    Press("pad:dpup");
    Press("pad:a");
    // Left from 4 lands on 5, Right from 5 goes round to 0, and Down from 3 stays where it is.
    for (const auto& [from, control, to] :
         {std::tuple(4, "pad:dpleft", 5), {5, "pad:dpright", 0}, {3, "pad:dpdown", 3}}) {
        face.Highlight(from);
        Press(control);
        EXPECT_EQ(face.m_CurSlot, to);
    }
    // The last case above left 3 highlighted, and that is what this puts on.
    Press("pad:a");
    EXPECT_EQ(face.faceSlots[kAccessory3].slotCurrent, 3);
    Press("pad:b");
    Press("pad:start");
    EXPECT_FALSE(hub->player->paused);
}

TEST_F(Creator, TheHairPanelWorksByItself) {
    OpenPanels();
    const ClothesManager &worn = *hub->clothes->playerClothes, &preview = *hub->clothes->previewClothes;
    const int first = worn.GetItem(ItemSubType::Hair);
    Press("pad:rightshoulder", 2);
    Press("pad:dpright");
    Press("pad:a");
    EXPECT_EQ(worn.GetItem(ItemSubType::Hair), first + 1);

    Press("pad:x");
    Press("pad:a");
    Press("pad:dpleft");
    Press("pad:a");
    EXPECT_EQ(worn.GetColor(ItemSubType::Hair)->color1, hub->colorPicker->currentColor);
    EXPECT_EQ(worn.GetColor(ItemSubType::Hair), preview.GetColor(ItemSubType::Hair));

    Press("pad:x");
    Press("pad:dpright");
    Press("pad:a");
    EXPECT_TRUE(hub->colorPicker->gradient->Shown());
    // B on the gradient page closes the whole editor and keeps the gradient switched on.
    Press("pad:b");
    EXPECT_TRUE(worn.GetColor(ItemSubType::Hair)->IsGradient && !hub->EditorShown());
    // The focus is back on the hair she already wears, so A takes it off, and the mark of what is
    // worn goes with it.
    Press("pad:a");
    EXPECT_FALSE(worn.CheckEquipped(ItemSubType::Hair) || hub->hair->equipIndicator->ActiveSelf());
}

}  // namespace
}  // namespace mirelo
