/*
 * Lets play scripts read what the player or the creator's preview wears, and how large her body
 * is. The dye is read from the material on the garment, so a script sees what is drawn. Boxes are
 * returned as tables with a min and a max corner, for the garment as well as the body, so a script
 * can compare the two.
 */
#include <algorithm>

#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/renderer.h"
#include "game/creator/clothes/clothes_manager.h"
#include "game/items/tools/icon_maker.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

Value BoxTable(const Bounds& box) {
    return Value::Table({{"min", box.min}, {"max", box.max}});
}

/// Around every vertex of her own model's parts as they are drawn now, without what she wears or carries.
Value BodyBox(Play&, const Value&) {
    // The model is taken from the root bone and just its own renderers are walked, which is what
    // keeps clothes and carried things out of the box.
    const auto& own = MireloGlobal::player()->Owner().Require<ClothesManager>().rootBone->Require<ModelInstance>();
    Bounds box;
    for (const MeshRenderer* part : own.renderers)
        for (std::size_t vertex = 0; part && part->mesh && vertex < part->mesh->positions.size(); ++vertex)
            box.Include(part->VertexPosition(vertex));
    return BoxTable(box);
}

Value DescribeWorn(Play&, const Value& args) {
    // The place of the name in the list becomes the enum value, so kItemSubTypeNames must keep the
    // order of ItemSubType.
    const auto named = std::ranges::find(kItemSubTypeNames, args[0].Text());
    if (named == kItemSubTypeNames.end()) throw std::runtime_error("no slot is called " + args[0].Text());
    const auto slot = static_cast<ItemSubType>(named - kItemSubTypeNames.begin());
    // The creator's stage shows a change at once; the player takes it as the editor closes.
    const bool preview = args[1].Text("player") == "preview";
    // Inactive objects are searched too, so the preview can be read while it is switched off.
    const auto& clothes = preview ? *RequireThing(Value(std::string("Creator Stage/Preview")))
                                         .GetInChildren<ClothesManager>(Inactive::Include)
                                  : MireloGlobal::player()->Owner().Require<ClothesManager>();
    // An empty slot gives an empty value, which also protects the lines below that use the
    // equipped item without a check.
    if (!clothes.CheckEquipped(slot)) return {};

    // What the garment shows, rather than what its record says.
    const Material& cloth = *clothes.DyedRenderer(slot)->material;
    // The kind of dye is told by which property the material has. A material with both counts as a
    // gradient, yet still reports a motif, since that depends on the pattern alone.
    const bool gradient = cloth.Find("_Gradient_Scale"), pattern = cloth.Find("_GridSize");
    return Value::Table({{"name", clothes.CheckEquipped(slot)->name},
                         {"dye", std::string(gradient  ? "gradient"
                                             : pattern ? "pattern"
                                                       : "plain")},
                         {"hue", cloth.MainColor().Hsv().x},
                         {"second_hue", cloth.GetColor("_1st_ShadeColor").Hsv().x},
                         {"sharpness", cloth.GetFloat("_Gradient_Scale")},
                         {"grid", cloth.GetFloat("_GridSize")},
                         {"motif", pattern ? Value(clothes.GetColor(slot)->d_Slot) : Value()},
                         {"box", BoxTable(IconMaker::DrawnBounds(*clothes.CheckEquipped(slot)))}});
}

const Verbs kVerbs{{"worn", DescribeWorn}, {"body_box", BodyBox}};

}  // namespace
}  // namespace mirelo
