/*
 * Draws baked models as tiles on one sheet. The constructor loads the models and prints their
 * sizes, then Draw chooses between the frames of a clip, four views of one figure and a grid with
 * a tile for each model. All of them pose the models through the shared `posing`, which Strip
 * changes from frame to frame. Sheet joins the finished tiles.
 */
#include "preview.h"

#include <fmt/core.h>

#include "engine/assets/model.h"
#include "engine/core/files.h"
#include "job.h"
#include "sketch.h"

namespace mirelo::bake {
namespace {

constexpr int kSheetPixels = 1600;
constexpr int kStripFrames = 8;
constexpr Color kPaper = Color::Hex(0xdcebf5);

Image Sheet(const std::vector<Image>& tiles, int columns) {
    // Tiles must be square and of one size, and at least one is needed, or at() throws. Rows are
    // rounded up: five tiles in three columns take two.
    const int size = tiles.at(0).width, rows = (int(tiles.size()) + columns - 1) / columns;
    Image sheet(size * columns, size * rows, kPaper);
    for (int t = 0; t < std::ssize(tiles); ++t) {
        for (int i = 0; i < size * size; ++i) {
            const Color color = tiles[t].Pixel(i % size, i / size);
            // Rows are filled from the highest y downwards, so with two rows the first tile starts
            // at y = size. Colours are laid over the paper by their alpha, which leaves the sheet
            // opaque.
            sheet.SetPixel(t % columns * size + i % size, (rows - 1 - t / columns) * size + i / size,
                           Lerp(kPaper, color.WithAlpha(1), color.a));
        }
    }
    return sheet;
}

class Previewer {
public:
    Previewer(const std::string& bakedFolder, const PreviewOptions& options) : folder(bakedFolder), options(options) {
        // The posing must be ready before the first Load, which already poses the model to count
        // triangles at the chosen level.
        posing.blendShapes = options.blendShapes;
        posing.level = options.level;
        // Captures this object, so a Previewer must stay where it was built.
        posing.findTexture = [this](const std::string& name) { return Texture(name); };
        for (const std::string& name : options.models) {
            const auto inFolder = ListFiles(fmt::format("{}/models/{}", folder, name), ".glb");
            // A name without files in a folder of its own is taken as a single model file.
            if (inFolder.empty()) Load(name + ".glb");
            for (const std::string& file : inFolder) Load(name + "/" + file);
        }
    }

    Image Draw() {
        // A clip takes precedence over `together`.
        if (!options.clip.empty()) return Strip();
        return models.size() == 1 || options.together ? FourSides() : Catalogue();
    }

private:
    void Load(const std::string& file) {
        const auto bytes = ReadFile(fmt::format("{}/models/{}", folder, file));
        if (!bytes) throw std::runtime_error("there is no model " + file);
        const Model& model = models.emplace_back(DecodeModel(*bytes));
        const Vec3 size = model.bounds.Size();
        fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", file, Posed(model, posing).size() / 3, size.x,
                   size.y, size.z);
    }

    const Image* Texture(const std::string& name) {
        auto& image = textures[name];
        // An image that fails to decode stays empty, so it is tried again at the next request. The
        // map does not move its entries, so a pointer handed out stays valid while others are
        // added.
        if (!image) image = DecodePng(ReadFile(fmt::format("{}/images/{}.png", folder, name)).value_or(""));
        return image ? &*image : nullptr;
    }

    Figure AllTogether() const {
        Figure all;
        for (const Model& model : models) std::ranges::copy(Posed(model, posing), std::back_inserter(all));
        return all;
    }

    Image FourSides() const {
        const Figure figure = AllTogether();
        std::vector<Image> tiles;
        for (const SketchView& view : {SketchView{0, 0}, {35, 20}, {90, 0}, {205, 25}}) {
            tiles.push_back(Sketch(figure, view.Framing(figure), kSheetPixels / 4));
        }
        return Sheet(tiles, 4);
    }

    Image Catalogue() const {
        // Aims at a grid half again as wide as it is high: six models give the root of 9, so three
        // columns and two rows.
        const int columns = CeilToInt(std::sqrt(models.size() * 1.5f));
        std::vector<Image> tiles;
        for (const Model& model : models) {
            const Figure figure = Posed(model, posing);
            tiles.push_back(Sketch(figure, SketchView().Framing(figure), kSheetPixels / columns));
        }
        return Sheet(tiles, columns);
    }

    /// The clip may belong to any of the models, and moves them all.
    Image Strip() {
        for (const Model& model : models) {
            for (const auto& clip : model.clips) {
                // If several models have a clip of this name, the last one wins.
                if (clip->name == options.clip) posing.clip = clip.get();
            }
        }
        if (!posing.clip) throw std::runtime_error("there is no clip " + options.clip);
        std::vector<Figure> frames;
        Figure sweep;
        for (int frame = 0; frame < kStripFrames; ++frame) {
            // A loop ends where it began, so its frames stop short of 1, at 0, 1/8 up to 7/8.
            // Other clips are divided by 7 to show their last pose.
            posing.progress = float(frame) / (posing.clip->loops ? kStripFrames : kStripFrames - 1);
            std::ranges::copy(frames.emplace_back(AllTogether()), std::back_inserter(sweep));
        }
        std::vector<Image> tiles;
        for (const SketchView& side : {SketchView{90, 0}, {25, 10}}) {
            // Framed around all frames at once, so the figure keeps its scale and its movement
            // shows from tile to tile.
            const SketchView view = side.Framing(sweep);
            // Strips are wider than other sheets: 250 pixels a tile, 2000 for eight.
            for (const Figure& frame : frames)
                tiles.push_back(Sketch(frame, view, kSheetPixels * 5 / 4 / kStripFrames));
        }
        return Sheet(tiles, kStripFrames);
    }

    std::string folder;
    const PreviewOptions& options;
    Posing posing;
    std::vector<Model> models;
    std::map<std::string, std::optional<Image>> textures;
};

}  // namespace

void WritePreview(const std::string& bakedFolder, const PreviewOptions& options, const std::string& picturePath) {
    WriteBytes(picturePath, EncodePng(Previewer(bakedFolder, options).Draw()));
}

}  // namespace mirelo::bake
