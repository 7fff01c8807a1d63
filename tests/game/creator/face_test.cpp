/*
 * Checks how a character's face and body are put together: layers baked into textures, ink colours
 * fitted to the skin, blinks and expressions, and body shapes that clothes follow. The baking
 * tests use textures of a single texel, so each result is one colour that can be worked out by
 * hand: set a layer's texture and colour on the baker, combine, read the texel back. The ink tests
 * only compare the colours that two functions return. The tests of a person build a human, and
 * those on blinks run frames, because blinks come and go over time.
 */
#include "content/characters/human.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/script/data.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/face/feature_ink.h"
#include "game/creator/face/painted_face.h"
#include "game/creator/face/texture_combine.h"
#include "game/creator/panels/character_creator.h"
#include "game/presentation/animation/blend_shape_animator.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

constexpr Color kSkin{1, 0.8f, 0.6f};
constexpr Color kInk{0.2f, 0.4f, 1};

TexturePtr Texel(Color color) {
    return Texture::FromImage(Image(1, 1, color));
}

class FaceBaking : public SceneTest {
protected:
    FaceBaking() {
        baker.Output = Texel(kClear);
        baker.EyeOutput = Texel(kClear);
        // One transparent texel stands in both layers, so they add nothing, and a test sets only
        // the layers it is about.
        baker.baseTex = baker.Eye1Tex = Texel({0, 0, 0, 0});
        baker.FaceMaterial = baker.EyeMaterial = Material::Toon();
        baker.skinColor = kSkin;
    }

    static void ExpectTexel(const TexturePtr& texture, Color wanted) {
        // Pixels are stored as bytes, in steps of about 0.004, so the tolerance of 0.01 allows for
        // two steps of rounding.
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(texture->Pixels()[channel] / 255.0f, wanted.Rgba()[channel], 0.01f) << "channel " << channel;
    }

    void ExpectFace(Color wanted) {
        // Bakes afresh on each call, so a test can change a layer and ask again.
        baker.CombineFace();
        ExpectTexel(baker.Output, wanted);
    }

    TextureCombine& baker = NewObject("Baker").Add<TextureCombine>();
};

TEST_F(FaceBaking, AMasksRedDarkensItsColourAndItsAlphaCovers) {
    // The colour's own alpha of 0.1 must not thin the layer: a mask with full alpha and no red
    // still gives the whole ink.
    baker.BlushColor = kInk.WithAlpha(0.1f);
    for (const auto& [mask, face] :
         {std::pair(Color{0, 1, 1, 1}, kInk), {{1, 0, 0, 1}, kBlack}, {{0, 0, 0, 0}, kSkin}}) {
        baker.BlushTex = Texel(mask);
        ExpectFace(face);
    }
}

TEST_F(FaceBaking, TheBaseCoversTwice) {
    // Black at half cover halves the skin each time it is laid on: 1, 0.8, 0.6 becomes 0.25, 0.2,
    // 0.15 after two passes. A single pass would leave 0.5, 0.4, 0.3.
    baker.baseTex = Texel({0, 0, 0, 0.5f});
    ExpectFace({0.25f, 0.2f, 0.15f});
}

TEST_F(FaceBaking, LashesDrawAndOpenTheFaceEvenAsItsLastLayer) {
    baker.EyelashColor = kInk;
    // In the lash picture, green opens the face: its colour stays the skin's, and only its alpha
    // drops to 0.5. Red draws the ink, unlike in the blush, where red darkens.
    baker.EyelashTex = Texel({0, 1, 0, 0.5f});
    ExpectFace(kSkin.WithAlpha(0.5f));
    baker.EyelashTex = Texel({1, 0, 0, 1});
    ExpectFace(kInk);
    // The mouth is laid over the lashes, so a solid white one leaves nothing of their ink.
    baker.MouthTex = Texel(kWhite);
    ExpectFace(kWhite);
}

// A dark line that the baked face and the live creator draw must stand out from every skin the creator offers, in
// the colour the slot starts with: a brow or a lash the same shade as the face is lost at any quality.
TEST_F(FaceBaking, DarkLinesStandOutFromEveryOfferedSkin) {
    constexpr float kLeastContrast = 2;
    const Data looks = Data::Load("creator/looks.lua");
    const auto slotColor = [&looks](std::string_view name) {
        for (const Data& slot : looks["slots"].Items())
            if (slot["name"].Text() == name) return slot["color"].Colour();
        // This marks the test as failed but lets it run on, so a colour still has to be returned.
        ADD_FAILURE() << "no slot " << name;
        return kBlack;
    };
    const Color brow = slotColor("Eyebrow"), lash = slotColor("Eyelash"), liner = slotColor("Eyeline");
    baker.EyebrowColor = brow;
    baker.EyebrowTex = Texel({0, 0, 0, 1});
    for (const Data& offered : looks["skins"].Items()) {
        const Color skin = offered.Colour();
        baker.skinColor = skin;
        baker.CombineFace();
        const auto* texel = baker.Output->Pixels().data();
        const Color baked{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f};
        EXPECT_GE(LightnessContrast(baked, skin), kLeastContrast) << "baked brow on " << offered.Text();
        // The live creator takes the brow's colour from the material, not from the baked texture,
        // so it has to hold the same fitted ink.
        baker.UpdateFace();
        EXPECT_EQ(baker.FaceMaterial->GetColor("_ColorEyebrow"), FeatureInkOn(skin, brow)) << "live brow";
        for (const Color ink : {lash, liner})
            EXPECT_GE(LightnessContrast(FeatureInkOn(skin, ink), skin), kLeastContrast) << "on " << offered.Text();
    }
}

TEST(FeatureInk, KeptWhileItStandsOutElseDeepenedOrOnTheDarkestSkinLightened) {
    constexpr Color kBrow = Color::Hex(0x63404e);
    struct Case {
        Color skin;
        bool kept, lighter;
    };
    // The brow, 99 64 78, stands out from the first skin, 255 223 201, and is kept. It is too near
    // the second, 125 78 57, and goes darker. The third, 42 26 22, leaves no room below it, so
    // there the ink goes lighter.
    for (const auto& [skin, kept, lighter] : {Case{Color::Hex(0xffdfc9), true, false},
                                              {Color::Hex(0x7d4e39), false, false},
                                              {Color::Hex(0x2a1a16), false, true}}) {
        const Color ink = FeatureInkOn(skin, kBrow.WithAlpha(0.5f));
        EXPECT_EQ(ink == kBrow.WithAlpha(0.5f), kept);
        EXPECT_EQ(ink.a, 0.5f) << "the layer's own cover";
        // The sum of the channels is only a rough measure of lightness, but enough to tell on
        // which side of the skin the ink lies.
        EXPECT_EQ(ink.r + ink.g + ink.b > skin.r + skin.g + skin.b, lighter);
        EXPECT_GE(LightnessContrast(ink, skin), 2);
    }
}

TEST(FeatureInk, OnAFewPixelsADarkLineLightensOnlyAsFarAsItStillStandsOut) {
    constexpr Color kLash = Color::Hex(0x45263a);
    struct Case {
        Color skin, ink;
        bool lifted;
    };
    // The lash colour is lifted on the light and the middle skin. Black on that same middle skin
    // keeps the colour FeatureInkOn gives, as do the last two pairs.
    for (const auto& [skin, ink, lifted] : {Case{Color::Hex(0xffdcc4), kLash, true},
                                            {Color::Hex(0xc98a62), kLash, true},
                                            {Color::Hex(0xc98a62), kBlack, false},
                                            {Color::Hex(0x8f5f48), Color::Hex(0x8f7899), false},
                                            {Color::Hex(0x2a1a16), kLash, false}}) {
        const Color deep = FeatureInkOn(skin, ink), faint = FaintestInkOn(skin, ink);
        EXPECT_EQ(faint != deep, lifted) << "on " << skin.r;
        EXPECT_GE(LightnessContrast(faint, skin), 2) << "still seen on " << skin.r;
        if (!lifted) continue;
        // There are two limits: a contrast of at least 2 holds for all the cases, while a lifted
        // line stops near 3, paler than before but with something to spare.
        EXPECT_NEAR(LightnessContrast(faint, skin), 3, 0.05f) << "lifted as far as it goes on " << skin.r;
        EXPECT_GE(faint.r, deep.r);
        EXPECT_GE(faint.b, deep.b);
    }
}

TEST_F(FaceBaking, EyesStartClearAndTheShineLiesOnTop) {
    // With no eye layer drawn the result is transparent. It must not start from the skin colour,
    // as the face does.
    baker.CombineEyes();
    ExpectTexel(baker.EyeOutput, {0, 0, 0, 0});
    baker.Eye2Tex = Texel({0, 0, 0, 1});
    baker.Eye2Color = kBlack;
    // Half-covering white over solid black gives 0.5. With the order reversed the black would hide
    // the shine.
    baker.Eye3Tex = Texel(kWhite.WithAlpha(0.5f));
    baker.CombineEyes();
    ExpectTexel(baker.EyeOutput, {0.5f, 0.5f, 0.5f});
}

TEST_F(FaceBaking, APaintedFaceBlinksAndSmiles) {
    SceneObject& person = Build([](SceneObject& root) { AddHuman(root, kBareLook); });
    auto& face = person.Add<PaintedFace>();
    face.baker = baker;
    face.head = person.Require<BlendShapeSync>().current.mesh;
    float mostShut = 0;
    // The moment of a blink is not known beforehand, so the highest value over 300 frames is kept;
    // one reading could fall between blinks.
    for (int frame = 0; frame < 300; ++frame, RunFrames())
        mostShut = std::max(mostShut, face.head->properties.GetVector("_Lids").x);
    EXPECT_GT(mostShut, 0.9f);

    person.GetInChildren<BlendShapeAnimator>()->SetExpression("Laugh");
    RunSeconds(1);
    EXPECT_EQ(face.head->properties.GetVector("_Lids"), Vec4(1, 1, 1, 0));
    EXPECT_EQ(face.head->properties.GetVector("_Mouth").x, 1);
}

class TalkFaces : public SceneTest {};

// What a talk line's face looks like over the few seconds it is read: a smile or a frown keeps the eyes open, and they
// go on blinking.
TEST_F(TalkFaces, EyesStayOpenAndBlinkThroughAnyFaceALineMayAsk) {
    constexpr float kLineSeconds = 6;
    constexpr float kLongestShutSeconds = 0.4f;  // a blink, or a short squint
    // Half of the full weight counts as shut, so a slight narrowing of the eyes is not taken for a
    // blink.
    constexpr float kShut = SkinnedMeshRenderer::kFullWeight / 2;
    SceneObject& person = Build([](SceneObject& root) { AddHuman(root, {"people/kiva", {}}); });
    auto& face = *person.GetInChildren<BlendShapeAnimator>();
    for (const char* expression : {"Happy", "Sad", "Surprised", "Smile", "Talk", "Default"}) {
        face.SetExpression(expression);
        float shutFor = 0, longestShut = 0;
        int blinks = 0;
        for (float seconds = 0; seconds < kLineSeconds; seconds += Time::kFrameSeconds, RunFrames()) {
            const bool shut = face.current.mesh->BlendShapeWeight(face.eyeLBlinkShape) > kShut;
            // shutFor is 0 only on the first frame of a closure, so a closure counts once however
            // long it lasts.
            if (shut && shutFor == 0) ++blinks;
            shutFor = shut ? shutFor + Time::kFrameSeconds : 0;
            longestShut = std::max(longestShut, shutFor);
        }
        // The two checks need each other: eyes held shut would fail the first, and eyes that never
        // close would pass it but fail the second.
        EXPECT_LT(longestShut, kLongestShutSeconds) << expression;
        EXPECT_GE(blinks, 1) << expression;
    }
}

class BodyShape : public SceneTest {
protected:
    static constexpr int kBelly = 2;

    // The other two members are built from this one, and members are initialised in the order they
    // are declared, so it has to stay first.
    SceneObject& person = Build([](SceneObject& root) { AddHuman(root, kBareLook); });
    BlendShapeSync& body = person.Require<BlendShapeSync>();
    SkinnedMeshRenderer& blouse = *Wear(person.Require("body"), "human/blouse").GetInChildren<SkinnedMeshRenderer>();
};

TEST_F(BodyShape, ClothesFollowFromUpdateAllUntilTheyAreRemoved) {
    body.AddObject(blouse);
    // Added twice, the blouse still follows after one removal; it takes the second removal to let
    // it go.
    body.AddObject(blouse);
    // This moves the body alone. The blouse stays at 0 until UpdateAll passes the weights on.
    body.UpdateShape(kBelly, 60);
    EXPECT_EQ(blouse.BlendShapeWeight(kBelly), 0);
    body.RemoveObject(blouse);
    body.UpdateAll();
    EXPECT_EQ(blouse.BlendShapeWeight(kBelly), 60);
    body.RemoveObject(blouse);
    body.UpdateShape(kBelly, 10);
    body.UpdateAll();
    // Once removed, the blouse keeps its last weight and is not set back to 0.
    EXPECT_EQ(blouse.BlendShapeWeight(kBelly), 60);
    EXPECT_EQ(body.current.mesh->BlendShapeWeight(kBelly), 10);
}

TEST_F(BodyShape, SavedWeightsAreKeptInRangeAndAListOfTheWrongLengthIsAllZero) {
    body.SetAllShapes(std::vector<float>(body.GetAllShapes().size(), 1e9f));
    EXPECT_EQ(body.current.mesh->BlendShapeWeight(kBelly), 100);
    // Even a full list of huge weights must not reach the shape at this index.
    EXPECT_EQ(body.current.mesh->BlendShapeWeight(kHumanBodyShapes), 0);
    // Index 2 is within these three entries, so a partial load would give 50. The 0 shows that the
    // whole list was turned down.
    body.SetAllShapes({50, 50, 50});
    EXPECT_EQ(body.current.mesh->BlendShapeWeight(kBelly), 0);
}

TEST_F(BodyShape, ARandomBodyKeepsChangingAndTakesFoundClothesAlong) {
    // Nothing calls AddObject here: this finds the blouse on the person, and so it follows the
    // body below.
    body.UpdateClothes();
    body.randomBody = true;
    RunSeconds(1.1f);
    const std::vector<float> first = body.GetAllShapes();
    RunSeconds(1);
    EXPECT_NE(body.GetAllShapes(), first);
    EXPECT_EQ(blouse.BlendShapeWeight(kBelly), body.GetAllShapes()[kBelly]);
}

TEST_F(BodyShape, AStyleSlotShowsOneItemOrNone) {
    auto& styles = person.Add<CharacterCreator>();
    SceneObject &cap = NewObject("Cap"), &crown = NewObject("Crown");
    styles.StyleSlots = {{"Hat", {cap, crown}, 0}};
    // Given only the object, this finds the slot that lists it and hides the slot's other items.
    styles.SetItem(crown);
    EXPECT_TRUE(crown.ActiveSelf() && !cap.ActiveSelf());
    // As an item, -1 empties the slot; as the answer of GetStyleIndex, it means that no slot has
    // that name.
    styles.SetItem(styles.GetStyleIndex("Hat"), -1);
    EXPECT_FALSE(crown.ActiveSelf());
    EXPECT_EQ(styles.GetStyleIndex("Shoe"), -1);
}

}  // namespace
}  // namespace mirelo
