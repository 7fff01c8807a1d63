// Checks the rows of items/*.lua, and makes each item's icon and text fields.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/model.h"
#include "engine/core/strings.h"
#include "game/items/item.h"
#include "job.h"
#include "script.h"
#include "sketch.h"

namespace mirelo::bake {
namespace {

constexpr int kIconPixels = 192;
constexpr float kInsideShade = 0.85f;
constexpr int kRimPixels = 3;
constexpr Color kRimInk = Color::Hex(0x6a4a72);
constexpr float kRimInkShare = 0.7f;
constexpr std::array<std::string_view, 8> kShops = {"general", "potion",   "flower",   "oliver",
                                                    "clothes", "showroom", "boutique", "counter"};

// The complaint completes a sentence that starts with the item, as in: item "Rose" needs a name. A
// row without a name shows as "?".
void Check(bool holds, const Value& row, std::string_view complaint) {
    if (!holds) throw std::runtime_error(fmt::format("item \"{}\" {}", row["name"].String("?"), complaint));
}

std::string ModelPath(const Value& row, const char* field = "model") {
    return "models/" + row[field].String("") + ".glb";
}

// The first rule a row breaks throws and so fails the whole file's job. Some fields may be left
// out: a missing stock counts as 1 and a missing subtype as "None".
void CheckRow(Job& job, const Value& row) {
    Check(row["id"].Integer() > 0, row, "needs an id above 0");
    Check(!row["name"].String("").empty(), row, "needs a name");
    Check(!row["description"].String("").empty(), row, "needs a description");
    Check(row["price"].Integer() >= 0 && row["stock"].Integer(1) > 0, row, "has a price or stock that is too low");
    Check(std::ranges::count(kItemTypeNames, row["type"].String("")), row, "has no known type");
    Check(std::ranges::count(kItemSubTypeNames, row["subtype"].String("None")), row, "has an unknown subtype");
    Check(job.HasBaked(ModelPath(row)), row, "has no model " + row["model"].String(""));
    for (const Value& shop : row["shops"].Items())
        Check(std::ranges::count(kShops, shop.String()), row, "names the unknown shop " + shop.String());
    // BakeItems gives each text a line of its own, so a line break would cut an entry in two.
    for (const char* key : {"name", "title", "description"})
        Check(row[key].String("").find_first_of("|\n") == std::string::npos, row, "has a bar or line break in a text");
}

/// A rim in a deeper shade of the nearest colour, so that pale things stand out on a pale slot.
Image WithRim(const Image& drawn) {
    // Pixels are read from the drawing and written to a copy; read from the copy, a fresh rim
    // would grow a rim of its own.
    Image icon = drawn;
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const Color own = drawn.Pixel(x, y);
            if (own.a >= 1) continue;
            Color rim = kClear;
            for (int dy = -kRimPixels; dy <= kRimPixels; ++dy) {
                for (int dx = -kRimPixels; dx <= kRimPixels; ++dx) {
                    const Color near = drawn.Pixel(x + dx, y + dy);
                    // Cover fades over the last pixel: with a rim of 3, an opaque neighbour counts
                    // fully up to a distance of 2.5, half at 3 and not at all from 3.5. The
                    // corners of the square, about 4.2 away, drop out, which rounds the rim.
                    const float cover = near.a * Clamp01(kRimPixels + 0.5f - Length(Vec2(dx, dy)));
                    if (cover > rim.a) rim = Lerp(near, kRimInk, kRimInkShare).WithAlpha(cover);
                }
            }
            // The pixel is laid over its rim by its own alpha, so a soft edge blends into the rim
            // and an empty pixel shows the rim alone.
            icon.SetPixel(x, y, Lerp(rim, own.WithAlpha(1), own.a));
        }
    }
    return icon;
}

/// Clothes are open shells, whose insides show when nobody is in them.
Figure WithBackFaces(Figure figure) {
    // The index starts at the old size and counts down, so the points added on the way are not
    // visited themselves. A, B, C becomes A, B, C, C', B', A'.
    for (std::size_t point = figure.size(); point-- > 0;) {
        // Must be a copy, since push_back may move the points while one is being added.
        SketchPoint back = figure[point];
        back.normal = -back.normal;
        back.color *= Vec4(Vec3(kInsideShade), 1);
        figure.push_back(back);
    }
    return figure;
}

Model IconModel(Job& job, const Value& row) {
    return DecodeModel(job.ReadBaked(ModelPath(row, row["icon"] ? "icon" : "model")));
}

SketchView IconView(const Value& row, const Figure& figure) {
    SketchView view;
    // Without exactly two angles the row keeps the default view.
    if (const auto angles = row["view"].Numbers(); angles.size() == 2) view = {angles[0], angles[1]};
    return view.Framing(figure);
}

/// The icon's shape, white where the wearer's colour goes and black on the trimmings, for the wardrobe to dye the one
/// as the piece is dyed when worn.
Image DrawDyeMask(Job& job, const Value& row) {
    Model model = IconModel(job, row);
    for (ModelNode& node : model.nodes)
        node.material.color = std::ranges::count(kDyedSlots, node.material.name) ? kWhite : kBlack;
    const Figure figure = WithBackFaces(Posed(model));
    // Same model, view and size as in DrawIcon, so that the mask lies exactly over the icon. It
    // gets no rim, which would bring in a colour besides black and white.
    return Sketch(figure, IconView(row, figure), kIconPixels);
}

Image DrawIcon(Job& job, const Value& row) {
    Model model = IconModel(job, row);
    for (ModelNode& node : model.nodes) {
        const Value tint = row["tint"][node.material.name];
        // The tint is text in base 16, so "ff8000" becomes 0xff8000; text that doesn't start with
        // a hex number makes stoul throw and fails the job.
        if (tint) node.material.color = Color::Hex(std::stoul(tint.String(), nullptr, 16));
    }
    std::map<std::string, std::optional<Image>> textures;
    Posing posing;
    posing.findTexture = [&](const std::string& name) -> const Image* {
        // A texture found once is not decoded again for the next node. A map doesn't move its
        // entries as it grows, so pointers already handed out stay good.
        auto& image = textures[name];
        const std::string path = "images/" + name + ".png";
        if (!image && job.HasBaked(path)) image = DecodePng(job.ReadBaked(path));
        return image ? &*image : nullptr;
    };
    const Figure figure = WithBackFaces(Posed(model, posing));
    return WithRim(Sketch(figure, IconView(row, figure), kIconPixels));
}

void BakeItems(Job& job) {
    Script script(job);
    std::string texts;
    for (const Value& row : script.Run().Items()) {
        CheckRow(job, row);
        const std::string name = row["name"].String();
        // The item's name is the key and also stands in for a missing title: an untitled Rose
        // gives "Rose Name = Rose".
        texts += fmt::format("{0} Name = {1}\n{0} Description = {2}\n", name, row["title"].String(name),
                             row["description"].String());
        job.Write(fmt::format("images/items/{}.png", row["id"].Integer()), EncodePng(DrawIcon(job, row)));
        if (row["type"].String() == "Clothes")
            job.Write(fmt::format("images/{}.png", DyeMaskName(row["id"].Integer())), EncodePng(DrawDyeMask(job, row)));
    }
    job.Write("texts/" + job.PathWith(".txt"), texts);
    job.Write(job.Path(), job.Text());
}

/// Apart from the icons, so that a change to one file does not redraw those of all the others.
void CheckUnique(Job& job) {
    Script script(job);
    std::map<int, int> ids;
    std::map<std::string, int> names;
    for (const std::string& path : job.List("items")) {
        if (!path.ends_with(".lua")) continue;
        // The count runs over all item files, this job's own included, so an unshared id or name
        // comes to exactly 1. Names are compared in lower case: "Rose" and "rose" clash.
        for (const Value& row : script.Require(path.substr(0, path.rfind('.'))).Items())
            ++ids[row["id"].Integer()], ++names[ToLower(row["name"].String(""))];
    }
    // Only this file's rows are complained about; when two files share an id, the job of each
    // reports its own row.
    for (const Value& row : script.Run().Items()) {
        Check(ids[row["id"].Integer()] == 1, row, "shares its id with another");
        Check(names[ToLower(row["name"].String(""))] == 1, row, "shares its name with another");
    }
}

// Drawing needs models and images that are already baked, hence the later stage, the 1 at the end.
// Raising the version, the 3, changes the source keys, so that results from the ledger and the
// cache no longer match and the items are drawn anew.
const AddKind kItems({"items", 3, "items/", ".lua", BakeItems, 1});
const AddKind kUniqueItems({"unique-items", 1, "items/", ".lua", CheckUnique});

}  // namespace
}  // namespace mirelo::bake
