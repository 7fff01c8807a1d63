/*
 * Dresses a person built in a scene and checks what ClothesManager leaves on her, slot by slot.
 * Garments go through EquipItem, and the results are read back as names, IDs, model pointers,
 * positions and vertices. Equipping what a slot already holds takes it off, so the tests undo a
 * step by repeating it. MatchClothes({}) empties the slots outright where a bare start is needed.
 */
#include "game/creator/clothes/clothes_manager.h"

#include "content/characters/human.h"
#include "content/creator/wardrobe.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/colors/dye.h"
#include "game/items/item_database.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

using enum ItemSubType;

constexpr float kLooseMetres = 0.3f;  // how far hair, a tail or a loose hem may reach past her skin

class Clothes : public SceneTest {
protected:
    Clothes() { RunFrames(); }

    static Item Named(std::string_view name) { return ItemDatabase().getItemByName(name).value(); }
    void Wear(std::string_view name) { clothes.EquipItem(Named(name), clothes.GetColor(Named(name).itemSubType)); }
    std::string Worn(ItemSubType slot) { return clothes.CheckEquipped(slot) ? clothes.CheckEquipped(slot)->name : ""; }
    // Hair must be worn, since CheckEquipped gives null for an empty slot. The tests compare these
    // pointers, so equal means the very same Model, not one that looks alike.
    const Model* HairModel() { return clothes.CheckEquipped(Hair)->Require<ModelInstance>().model.get(); }

    // Must stay above clothes: members are initialised in order of declaration, and clothes looks
    // its manager up on this object.
    SceneObject& person = Build([](SceneObject& root) {
        const Human human = AddHuman(root, {.worn = {}});
        auto& shapes = root.Add<BlendShapeSync>();
        shapes.current.mesh = human.model.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
        shapes.randomIndex = kHumanBodyShapes;
        AddClothes(root, false);
    });
    ClothesManager& clothes = person.Require<ClothesManager>();
};

TEST_F(Clothes, WearingAThingAgainTakesItOffButNobodyGoesWithoutATop) {
    Wear("Paw Jumper"), Wear("Beret"), Wear("Puddle Boots");
    EXPECT_EQ(Worn(Top), "Paw Jumper");
    EXPECT_EQ(Worn(Shoe), "Puddle Boots");
    Wear("Paw Jumper"), Wear("Beret"), Wear("Comfy Shorts");
    EXPECT_EQ(Worn(Top), "Cafe Shirt");
    EXPECT_EQ(Worn(BottomUnder), "Comfy Shorts");
    EXPECT_EQ(Worn(Head), "");
}

TEST_F(Clothes, AListDressesOnlyTheSlotsThatItHasAGarmentFor) {
    // Unlike taking a top off by hand, an empty list puts no Cafe Shirt back, so the slots all
    // read -1.
    clothes.MatchClothes({});
    EXPECT_EQ(clothes.GetClothes(), std::vector(kItemSubTypeCount, -1));
    const int beret = Named("Beret").itemID;
    // Positions are slots. The beret is listed at 0 and 4 but is kept just where the position is
    // Head; the ID at 5 and the jumper at 6 leave their slots at -1.
    clothes.SetClothes({beret, -1, -1, -1, beret, 123456, Named("Paw Jumper").itemID});
    std::vector wanted(kItemSubTypeCount, -1);
    wanted[static_cast<int>(Head)] = beret;
    EXPECT_EQ(clothes.GetClothes(), wanted);
}

TEST_F(Clothes, LongHairMakesWayForWingsUnderAHatToo) {
    Wear("Long Hair");
    const Model* loose = HairModel();
    Wear("Long Scarf");
    EXPECT_EQ(HairModel(), loose);
    Wear("Fairy Wings");
    const Model* swept = HairModel();
    Wear("Sun Hat");
    EXPECT_TRUE(swept != loose && HairModel() != swept);
    Wear("Sun Hat"), Wear("Fairy Wings");
    EXPECT_EQ(HairModel(), loose);
}

TEST_F(Clothes, AHatRidesOnTheHeadAndPressesTheHairFlat) {
    const Model* loose = HairModel();
    Wear("Cat Ears");
    EXPECT_EQ(HairModel(), loose);
    Wear("Sun Hat");
    EXPECT_EQ(clothes.CheckEquipped(Head)->Parent(), clothes.head);
    EXPECT_THAT(clothes.CheckEquipped(Head)->LocalPosition(), Near(clothes.hatOffset));
    EXPECT_NE(HairModel(), loose);
    Wear("Sun Hat");
    EXPECT_EQ(HairModel(), loose);
}

TEST_F(Clothes, EarsStandOnTopOfCurlsButACoveringHatPressesThemFlat) {
    const auto seat = [this] { return clothes.CheckEquipped(Head)->LocalPosition().y; };
    Wear("Bob"), Wear("Cat Ears");
    const float onTheHead = seat();
    Wear("Curls");
    // Curls lift the ears by more than 0.03 over their seat on Bob. Sun Hat below sits at
    // hatOffset.y although the curls are still on.
    EXPECT_GT(seat(), onTheHead + 0.03f);
    Wear("Bob");
    EXPECT_FLOAT_EQ(seat(), onTheHead);
    Wear("Curls"), Wear("Sun Hat");
    EXPECT_FLOAT_EQ(seat(), clothes.hatOffset.y);
}

TEST_F(Clothes, ACatShowsOnlyItsHat) {
    clothes.StartPlayerCat();
    Wear("Twirl Skirt"), Wear("Beret");
    // CheckEquipped is dereferenced for the hidden slots too: turning into a cat deactivates the
    // garments but leaves them equipped, so StopPlayerCat can show them again.
    for (const ItemSubType slot : {Top, BottomOver, Hair, Head})
        EXPECT_EQ(clothes.CheckEquipped(slot)->ActiveInHierarchy(), slot == Head);
    clothes.StopPlayerCat();
    EXPECT_TRUE(clothes.CheckEquipped(BottomOver)->ActiveInHierarchy());
}

TEST_F(Clothes, EveryGarmentTakesItsSlotsColourAndTheBodysShape) {
    auto& shapes = person.Require<BlendShapeSync>();
    // Set before the garments are put on, so each has to pick the weight 80 up as it is equipped.
    shapes.UpdateShape(2, 80);
    for (const Item& item : ItemDatabase().itemList) {
        if (item.itemType != ItemType::Clothes) continue;
        SCOPED_TRACE(item.itemName);
        clothes.MatchClothes({});
        clothes.EquipItem(item, std::make_shared<MireloGradient>(MireloGradient{.color1 = Color::Hex(0x123456)}));
        Renderer* piece = clothes.DyedRenderer(item.itemSubType);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->material->MainColor(), Color::Hex(0x123456));
        // The dye must sit on the piece's own material and leave the model's material as it was.
        EXPECT_NE(ModelMaterialOf(*piece)->MainColor(), Color::Hex(0x123456));
        for (auto* skin : clothes.CheckEquipped(item.itemSubType)->GetAllInChildren<SkinnedMeshRenderer>()) {
            if (const int belly = skin->BlendShapeIndex("Belly"); belly >= 0) {
                EXPECT_EQ(skin->BlendShapeWeight(belly), 80);
            }
        }
    }
}

// A cat on her head has bones named as hers are. Clothes put on meanwhile hung from the cat's, and once the cat was
// grown and set down elsewhere, their sleeves reached out to it.
TEST_F(Clothes, ClothesPutOnUnderACatOnHerHeadHangFromHerOwnBones) {
    SceneObject& cat = SpawnModel(*clothes.head, "animals/tuxedo");
    std::vector<Item> bodyClothes;
    for (const Item& item : ItemDatabase().itemList)
        if (item.itemType == ItemType::Clothes && item.itemSubType != Head) bodyClothes.push_back(item);
    for (const Item& item : bodyClothes) {
        clothes.MatchClothes({});
        // The cat goes back on her head for each garment, because its bones must be under hers at
        // the moment of equipping. Below it is detached, moved to x = 3 and scaled to 2, which
        // drags away any vertex bound to it.
        cat.SetParent(clothes.head);
        clothes.EquipItem(item, nullptr);
        cat.SetParent(nullptr);
        cat.SetLocalPose({3, 0, 0}, Quat());
        cat.SetLocalScale(Vec3(2));

        Bounds body;
        for (const MeshRenderer* part : clothes.rootBone->Require<ModelInstance>().renderers)
            for (std::size_t vertex = 0; part && vertex < part->mesh->positions.size(); ++vertex)
                body.Include(part->VertexPosition(vertex));
        // The size grows by twice the allowance, 0.6 on each axis, which leaves 0.3 on either side
        // of the body.
        const Bounds roomy = Bounds::Around(body.Center(), body.Size() + Vec3(kLooseMetres * 2));
        for (const auto* skin : clothes.CheckEquipped(item.itemSubType)->GetAllInChildren<SkinnedMeshRenderer>()) {
            SCOPED_TRACE(item.itemName + " " + skin->Owner().name);
            for (const Ref<SceneObject>& bone : skin->bones) EXPECT_FALSE(bone && bone->IsWithin(cat));
            std::size_t outside = 0;
            for (std::size_t vertex = 0; vertex < skin->mesh->positions.size(); ++vertex)
                outside += !roomy.Contains(skin->VertexPosition(vertex));
            EXPECT_EQ(outside, 0u);
        }
    }
}

}  // namespace
}  // namespace mirelo
