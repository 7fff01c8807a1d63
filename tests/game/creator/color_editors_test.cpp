/*
 * Drives the colour palette, the pattern designer, the gradient editor and the clothes panel in
 * the running game, through direct calls and tapped actions. The fixture reaches them all from one
 * hub, so a choice made in one can be checked in another: a swatch from hub->colorPresets reaches
 * a material by way of the palette. Colour records are held by pointer, and the tests look for
 * edits both in the record and on the material. Later tests cover how motifs unlock and are
 * announced, and how saved clothes data is loaded.
 */
#include "engine/assets/image.h"
#include "engine/dialogue/dialogue_system.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/animals/kitty_ai.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/clothes/char_creator_clothes.h"
#include "game/creator/clothes/char_creator_inventory.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/creator/front_end/cc_main.h"
#include "game/input_action.h"
#include "game/items/inventory/inventory_switcher.h"
#include "game/items/item_database.h"
#include "game/items/screens/new_item_display.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/records/save_clothes.h"
#include "support/game_test.h"

namespace mirelo {
namespace {

class ColorEditors : public GameTest {
protected:
    ColorEditors() {
        EnterWorld();
        hub = MireloGlobal::charCreator();
        palette = hub->colorPicker;
        design = palette->design;
        clothes = hub->clothes->playerClothes;
    }

    bool Unlocked(std::string_view motif) const {
        for (const auto& list : design->categories)
            for (const DesignTexture& entry : list)
                if (entry.image == "motifs/" + std::string(motif)) return entry.unlocked;
        // A misspelt motif must not pass for a locked one, so it throws and fails the test instead
        // of returning false.
        throw std::out_of_range("no such motif");
    }

    // The frames after the tap let the screens react before the next press or check.
    void Press(const char* action) { Tap(action), RunFrames(2); }

    Ref<CharCreatorMain> hub;
    Ref<ColorPickerUI> palette;
    Ref<ClothesDesign> design;
    Ref<ClothesManager> clothes;
};

TEST_F(ColorEditors, ThePaletteKeepsItsCursorInsideAndRemembersPresets) {
    palette->OpenPicker();
    palette->SetPos(8, 5);
    // A skip past the left edge is refused, not cut short: x stays 8 instead of going to 0. The
    // vertical skip fits and moves y by 8, from 5 to 13. SetPos further down does cut short, to
    // the last pixel.
    palette->SkipHorizontal(-1);
    EXPECT_EQ(palette->currentUV, Vec2(8, 5));
    palette->SkipVertical(1);
    EXPECT_EQ(palette->currentUV, Vec2(8, 13));

    palette->SelectPreset(false);
    EXPECT_EQ(hub->currentPreset, std::ssize(hub->colorPresets) - 1);
    // Saves the colour at (8, 13) to the last swatch; the cursor is then moved away so that
    // LoadPreset has something to restore.
    palette->SavePreset();
    palette->SetPos(palette->tex->width, palette->tex->height);
    EXPECT_EQ(palette->currentUV, Vec2(palette->tex->width - 1, palette->tex->height - 1));
    palette->LoadPreset();
    EXPECT_EQ(palette->currentColor, palette->tex->Pixel(8, 13));
}

// Picking a swatch out only chooses it; its button to use it shows its colour, and the one that overwrites it shows
// the colour on show, so the two are not taken for each other.
TEST_F(ColorEditors, EachSwatchButtonShowsTheColourItWouldPut) {
    ASSERT_TRUE(palette->loadChip && palette->saveChip);
    palette->OpenPicker();
    RunFrames(2);
    palette->SetPos(8, 5);
    const Color kept = hub->colorPresets.at(2).color;
    palette->SelectPreset(2);
    RunFrames(2);
    EXPECT_EQ(palette->loadChip->color, kept);
    EXPECT_EQ(palette->saveChip->color, palette->tex->Pixel(8, 5));
    EXPECT_EQ(palette->cursorImage->color, palette->tex->Pixel(8, 5)) << "picking a swatch out moves no dot";

    // UIOption2 overwrites swatch 2 with the colour under the cursor, so loadChip, which showed
    // the old colour, must follow.
    Press(InputAction::UIOption2);
    EXPECT_EQ(hub->colorPresets.at(2).color, palette->tex->Pixel(8, 5));
    EXPECT_EQ(palette->loadChip->color, palette->tex->Pixel(8, 5));
}

TEST_F(ColorEditors, OutsideTheCreatorTheDesignerUsesThePaletteAndClosesOneLayerAPress) {
    const GradientPtr record = std::make_shared<MireloGradient>();
    const MaterialPtr wall = Material::Create("pattern");
    design->OpenDesignWallpaper(record, static_cast<int>(ItemSubType::WallPaper), wall);
    design->OpenColorPicker(2);
    RunFrames(2);
    ASSERT_TRUE(palette->Shown());
    // UIOption puts on the chosen swatch, here number 0; as the palette was opened for colour 2,
    // it lands in _1st_ShadeColor.
    Press("UIOption");
    EXPECT_EQ(wall->GetColor("_1st_ShadeColor"), hub->colorPresets[0].color);
    Press("UICancel");
    EXPECT_TRUE(design->Shown() && !palette->Shown() && design->color2Button->IsSelected());

    design->OpenDesignPicker();
    design->SelectCategory(kFoodMotifs);
    RunFrames(2);
    design->pickerSlots[1].button->Submit();
    design->pickerSlots[4].button->Submit();  // locked
    EXPECT_EQ(wall->GetTexture("_1st_ShadeMap"), ClothesDesign::GetDesign(kFoodMotifs, 1));
    Press("UICancel");
    EXPECT_TRUE(design->Shown() && !design->Picking());

    design->rotation.slider->Select();
    Press("UITabRight");
    EXPECT_EQ(record->d_Rot, 45);
    design->CloseDesignWallPaper();
    EXPECT_FALSE(palette->canvas->ActiveSelf());
}

TEST_F(ColorEditors, EachColourOfADesignOpensThePaletteWithItsCursorOnThatColour) {
    // Taken from the palette's own pixels, so an exact match exists for the cursor to find.
    const Color background = palette->tex->Pixel(20, 9), pattern = palette->tex->Pixel(3, 30);
    const GradientPtr record = std::make_shared<MireloGradient>();
    *record = {.color1 = background, .color2 = pattern};
    design->OpenDesignWallpaper(record, static_cast<int>(ItemSubType::WallPaper), Material::Create("pattern"));
    for (const auto& [button, colour] : {std::pair{1, background}, std::pair{2, pattern}}) {
        // Moves the cursor off the last match, so a palette that opened without seeking its colour
        // would fail.
        palette->SetPos(0, 0);
        design->OpenColorPicker(button);
        RunFrames(2);
        EXPECT_EQ(palette->GetColor(), colour) << "colour " << button;
        design->CloseColorPicker();
    }
    EXPECT_EQ(record->color1, background) << "opening the palette changes no colour";
    EXPECT_EQ(record->color2, pattern);

    // A colour that the palette lacks, as a design from before it changed may hold: the nearest one.
    palette->SetPosNearest(Color(background.r + 0.01f, background.g, background.b));
    EXPECT_EQ(palette->GetColor(), background);
}

TEST_F(ColorEditors, AGradientIsEditedInPlace) {
    GradientUI& editor = *palette->gradient;
    // Assigning through the pointer below changes the record that GetColor handed out rather than
    // replacing it, so the editor works on that same object and the checks can read the outcome
    // from record.
    const GradientPtr record = clothes->GetColor(ItemSubType::Top);
    *record = {.color1 = kBlack.WithAlpha(0.5f), .isDesign = true};
    Renderer& shirt = *clothes->DyedRenderer(ItemSubType::Top);
    editor.OpenGradient(shirt, record, static_cast<int>(ItemSubType::Top));
    RunFrames(2);
    Press("UIOption");
    editor.direction.slider->Select();
    Press("UITabRight");
    // Turning the gradient on turns the design off. color2 ends as opaque black though color1 was
    // given half alpha.
    EXPECT_TRUE(record->IsGradient && !record->isDesign && editor.IsGradient(*shirt.material));
    EXPECT_EQ(record->color2, kBlack);
    EXPECT_EQ(shirt.material->GetFloat("_Gradient_Axis"), 2);
}

TEST_F(ColorEditors, MotifsAreEarnedSilentlyAfterALoadAndWithAPopUpLater) {
    int popUps = 0;
    MireloGlobal::newItem()->OnPopUp.Listen(*hub, [&popUps] { ++popUps; });
    // Met straight after entering the world, while unlocks are silent: the motif opens but no
    // pop-up is counted. RunSeconds(5) below gets past that quiet spell, and the tests that need a
    // pop-up begin with the same wait.
    FindObject("Waffles")->Require<kitty_AI>().MeetAnimal();
    EXPECT_TRUE(Unlocked("dog"));
    EXPECT_EQ(popUps, 0);

    RunSeconds(5);
    Story().SetFriendship("Kiva", 10);
    design->CheckNPCs();
    EXPECT_FALSE(Unlocked("bow"));
    Story().SetFriendship("Kiva", 10.5f);
    // Friendship 10 was not enough and 10.5 is. The second call finds the motif already unlocked
    // and announces nothing.
    design->CheckNPCs(), design->CheckNPCs();
    EXPECT_EQ(popUps, 1);
    FindObject("Marmalade")->Require<kitty_AI>().MeetAnimal();
    MireloGlobal::inventory()->addItemToInventory(ItemDatabase().getItemByName("Mittens").value(), false);

    // With fresh motif lists, CheckUnlocks must work the unlocks out again from friendship,
    // animals met and items held. The count stays 3, for bow, tabby and mitten, so it does this
    // silently.
    design->categories = Motifs();
    design->CheckUnlocks();
    for (const char* motif : {"dog", "bow", "tabby", "mitten", "shirt"}) EXPECT_TRUE(Unlocked(motif)) << motif;
    for (const char* motif : {"sleepy_cat", "fox", "tree", "pizza", "boot"}) EXPECT_FALSE(Unlocked(motif)) << motif;
    EXPECT_EQ(popUps, 3);

    design->UnlockNPC("Malcolm", 11);
    design->UnlockAll();
    EXPECT_TRUE(Unlocked("tree") && Unlocked("boot"));
    EXPECT_EQ(popUps, 4) << "only the friend's motif is announced";
}

TEST_F(ColorEditors, ANewMotifsPopUpSaysWhatEarnedIt) {
    RunSeconds(5);
    // Reads the newest pop-up as the last child right after earn(), with no frame in between, so
    // the pop-up has to exist by the time the unlocking call returns.
    const auto earned = [](const std::function<void()>& earn) {
        earn();
        const SceneObject& popUp = *MireloGlobal::newItem()->Owner().Children().back();
        return popUp.Require("Why").Require<UiText>().text;
    };
    EXPECT_EQ(earned([this] { Story().SetFriendship("Kiva", 10.5f), design->CheckNPCs(); }),
              "For your friendship with Kiva");
    EXPECT_EQ(earned([] { FindObject("Marmalade")->Require<kitty_AI>().MeetAnimal(); }), "For meeting Marmalade");
    EXPECT_EQ(earned([] {
                  MireloGlobal::inventory()->addItemToInventory(ItemDatabase().getItemByName("Mittens").value(), false);
              }),
              "For getting Mittens");
}

TEST_F(ColorEditors, ANewMotifSaysWhichTabItIsOnAndIsMarkedUntilTheGridShowsAnother) {
    RunSeconds(5);
    Story().SetFriendship("Kiva", 10.5f);
    design->CheckNPCs();
    const SceneObject& popUp = *MireloGlobal::newItem()->Owner().Children().back();
    EXPECT_EQ(popUp.Require("Where").Require<UiText>().text, "Clothes › Dye › Pattern › Motif › Friends");
    EXPECT_TRUE(design->designNewMark->ActiveSelf());

    const auto marked = [this] {
        std::vector<bool> marks;
        for (const DesignSlot& cell : design->pickerSlots) marks.push_back(cell.newMark->ActiveSelf());
        return marks;
    };
    design->OpenDesignPicker();
    EXPECT_TRUE(design->categoryNewMarks[kSimpleMotifs]->ActiveSelf());
    EXPECT_EQ(std::ranges::count(marked(), true), 0) << "shapes are all old";
    design->SelectCategory(kSimpleMotifs);
    std::vector<bool> bow(design->pickerSlots.size(), false);
    bow[3] = true;
    EXPECT_EQ(marked(), bow);
    // Showing the new motif does not clear its mark; leaving its tab does. With nothing else new,
    // the mark on the design button goes too.
    design->Tab(true);
    EXPECT_FALSE(design->categoryNewMarks[kSimpleMotifs]->ActiveSelf() || design->designNewMark->ActiveSelf());
}

TEST_F(ColorEditors, ThePanelDressesAndDyesWithoutTheTabs) {
    hub->disableControls = hub->freezeControls = false;
    // With CC_Main's object switched off, the panel has to work without it. Inactive children are
    // searched so that it is found even if already off.
    hub->Owner().GetInChildren<CC_Main>(Inactive::Include)->Owner().SetActive(false);
    hub->OpenCreator();
    RunFrames(2);
    hub->OpenClothes();
    RunFrames(2);
    CharCreatorClothes& panel = *hub->clothes;
    // OpenInventory takes a position in slotTypes, not the ItemSubType value, hence the
    // subtraction of begin().
    panel.OpenInventory(std::ranges::find(panel.slotTypes, ItemSubType::Hair) - panel.slotTypes.begin());
    RunFrames(2);
    panel.clothesInventory->Move(1, 0);
    Press("UISubmit");
    EXPECT_EQ(clothes->CheckEquipped(ItemSubType::Hair)->name, "Bob");
    EXPECT_EQ(panel.previewClothes->GetClothes(), clothes->GetClothes());

    // The last UICancel here leaves the palette closed and the inventory open; it takes one more
    // to close that.
    for (const char* action : {"UIOption", "UISubmit", "UIOption", "UICancel"}) Press(action);
    EXPECT_EQ(clothes->DyedRenderer(ItemSubType::Hair)->material->MainColor(), hub->colorPresets[0].color);
    EXPECT_TRUE(panel.inventoryOpen && !palette->Shown());
    Press("UICancel");
    EXPECT_FALSE(panel.inventoryOpen);
}

TEST_F(ColorEditors, OlderAndOddRecordsStillDressThePlayer) {
    auto& saver = clothes->Owner().Require<SaveClothes>();
    int designsLoaded = 0;
    clothes->OnDesignsLoaded.Listen(*hub, [&designsLoaded] { ++designsLoaded; });
    // This record has no garments, one colour without its other fields, one empty preset and no
    // designs. Top and BottomUnder must still end up worn, the presets are filled up to the number
    // of buttons, and OnDesignsLoaded stays quiet.
    saver.ApplyData(R"({"items":[],"colors":[{"r":0,"g":0,"b":0,"a":1}],"colorPresets":[{}]})");
    EXPECT_EQ(clothes->gradients[0]->color1, kBlack);
    EXPECT_TRUE(clothes->CheckEquipped(ItemSubType::Top) && clothes->CheckEquipped(ItemSubType::BottomUnder));
    EXPECT_EQ(hub->colorPresets.size(), palette->presetButtons.size());
    EXPECT_EQ(designsLoaded, 0);

    // A design list of 18 reaches Floor but not Cupcake, so Cupcake must keep the 90 set here
    // while Floor takes 5. This time designs are present and the event fires once.
    clothes->gradients[ItemSubType::Cupcake]->d_Rot = 90;
    saver.ApplyData(
        Serialize(ClothesData{clothes->defaultClothes, {}, std::vector(18, MireloGradient{.d_Rot = 5}), {}}));
    EXPECT_EQ(clothes->GetClothes(), clothes->defaultClothes);
    EXPECT_EQ(clothes->gradients[ItemSubType::Floor]->d_Rot, 5);
    EXPECT_EQ(clothes->gradients[ItemSubType::Cupcake]->d_Rot, 90);
    EXPECT_EQ(designsLoaded, 1);
}

}  // namespace
}  // namespace mirelo
