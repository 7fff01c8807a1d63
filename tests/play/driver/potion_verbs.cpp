/*
 * Tells a script what potions have done to the player, to an animal and to a rain cloud, by
 * reading the state of their components. Most states have no name in the game, so they are
 * inferred: a hair style or an animal's body is recognised by which of the potion component's
 * materials its renderer holds. The flakes are measured as the camera sees them and scaled by the
 * player's size, so that figures taken at different sizes can be compared.
 */
#include "engine/render/camera.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "game/animals/kitty_ai.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/item_database.h"
#include "game/player/char_controller.h"
#include "game/player/potions/use_potion.h"
#include "game/presentation/rendering/pp_compute_multipass.h"
#include "game/shell/mirelo_global.h"
#include "game/shell/rain_cloud.h"
#include "game/shell/time_date_manager.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

const UsePotion& Potions() {
    return MireloGlobal::player()->Owner().Require<UsePotion>();
}

// A slot whose id matches no item in the database gives an empty value.
Value Worn(const ClothesManager& clothes, ItemSubType slot) {
    const auto item = ItemDatabase().getItemByID(clothes.GetItem(slot));
    return item ? Value(item->itemName) : Value();
}

Value DescribeMagic(Play&, const Value&) {
    const UsePotion& potions = Potions();
    const auto& clothes = potions.Owner().Require<ClothesManager>();
    const MaterialPtr& hair = clothes.DyedRenderer(ItemSubType::Hair)->material;
    // Compares the material pointers themselves, so a copy that looks the same would count as
    // "plain".
    const char* style = hair == potions.magicHairMaterial      ? "magic"
                        : hair == potions.makeoverHairMaterial ? "makeover"
                                                               : "plain";
    return Value::Table({{"hair", std::string(style)},
                         {"power", potions.hasPower},
                         {"hat", Worn(clothes, ItemSubType::Head)},
                         {"top", Worn(clothes, ItemSubType::Top)},
                         {"inverted", potions.newPostProcess->invert},
                         {"outlines", potions.newPostProcess->darkMode},
                         {"bottle", static_cast<bool>(MireloGlobal::player()->potionObject)}});
}

Value DescribeEnchantment(Play&, const Value& args) {
    const UsePotion& potions = Potions();
    auto& animal = RequireThing(args[0]).Require<kitty_AI>();
    // A temporary mesh means a changed body. It counts as "griffin" unless one of the two
    // materials below says otherwise; without such a mesh the animal has its own.
    std::string body = animal.tempMesh ? "griffin" : "own";
    if (animal.tempMesh && animal.tempMesh->material == potions.purpleMaterial) body = "royal";
    if (animal.tempMesh && animal.tempMesh->material == potions.dreamerMaterial) body = "dreamer";
    // The skin is read from the mesh that stands in for the animal's own, when there is one.
    const SkinnedMeshRenderer& shown = animal.tempMesh ? *animal.tempMesh : *animal.mainMesh;
    const TexturePtr skin = shown.properties.GetTexture("_MainTex");
    return Value::Table({{"body", body},
                         {"skin", skin ? Value(skin->name) : Value()},
                         {"head", animal.headBone->LocalScale().x},
                         {"floats", potions.currentFloaty == &animal}});
}

Value DescribeCloud(Play&, const Value& args) {
    const auto& cloud = RequireThing(args[0]).Require<RainCloud>();
    return std::string(cloud.Raining() ? "rain" : cloud.Snowing() ? "snow" : "none");
}

/// Of the flakes seen at least half as opaque as they are made: the widest as a share of the picture's height, and the
/// widest in metres at her full size; and how high the cloud is over her, at her full size.
Value DescribeFlakes(Play&, const Value& args) {
    constexpr float kSeenAlpha = 0.5f;
    const auto& cloud = RequireThing(args[0]).Require<RainCloud>();
    const Camera& lens = *Camera::Main();
    const Vec3 eye = lens.Owner().Position();
    const float her = MireloGlobal::player()->Owner().WorldScale().x;
    // The height of the view at a distance of 1. With a field of view of 90 degrees it is 2, so a
    // flake 0.1 wide at a distance of 5 takes up 0.1 / (5 * 2) = 0.01 of the picture's height.
    const float viewHeight = 2 * std::tan(Radians(lens.fieldOfView) / 2);
    float widestShare = 0, widestMetres = 0;
    int seen = 0;
    for (const Particle& live : cloud.snow->Particles()) {
        const Particle flake = cloud.snow->Drawn(live, eye);
        // Each flake is compared with its own alpha before drawing: one made at 0.8 is skipped
        // when drawn below 0.4.
        if (flake.color.a < kSeenAlpha * live.color.a) continue;
        ++seen;
        widestShare = std::max(widestShare, flake.size / (Distance(flake.position, eye) * viewHeight));
        widestMetres = std::max(widestMetres, flake.size / her);
    }
    // Dividing by her scale gives the height at full size: a cloud 2 above her while she is at
    // scale 0.5 counts as 4.
    const float above = (cloud.Owner().Position().y - MireloGlobal::player()->Owner().Position().y) / her;
    return Value::Table(
        {{"seen", seen}, {"widest_share", widestShare}, {"widest_metres", widestMetres}, {"above_her", above}});
}

const Verbs kVerbs{{"magic", DescribeMagic},
                   {"enchantment", DescribeEnchantment},
                   {"falling_from", DescribeCloud},
                   {"flakes", DescribeFlakes}};

}  // namespace
}  // namespace mirelo
