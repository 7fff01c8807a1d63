/*
 * Bakes the source folder and then, if asked, draws a preview from the output folder. Options
 * overwrite the defaults set before parsing, and the preview comes last because it is given the
 * baked files. Exceptions from either step end as one message and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "baker.h"
#include "preview.h"

int main(int argc, char** argv) {
    using namespace mirelo::bake;
    const char* cache = std::getenv("MIRELO_BAKE_CACHE");
    Folders folders{"assets", "build/assets", cache ? cache : ""};
    PreviewOptions preview;
    bool force = false;

    CLI::App app("Bakes Mirelo's assets into standard files.");
    app.add_option("--source", folders.source, "The folder of sources")->capture_default_str();
    app.add_option("--out", folders.out, "The folder to bake into")->capture_default_str();
    app.add_flag("--force", force, "Bake everything again");
    // At least two values: one or more models, then the picture.
    app.add_option("--preview", preview.models, "Draw models: MODEL... OUT.png")->expected(2, -1);
    app.add_option("--clip", preview.clip, "Preview this clip as a strip");
    app.add_option("--shape", preview.blendShapes, "Preview with these blend shapes");
    app.add_option("--lod", preview.level, "Preview this level of detail")->check(CLI::NonNegativeNumber);
    app.add_flag("--together", preview.together, "Preview the models as one");
    // Returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        if (!CLI::ExistingDirectory(folders.source).empty())
            throw std::runtime_error("there is no folder " + folders.source);
        if (!BakeAll(folders, force)) return EXIT_FAILURE;
        if (preview.models.empty()) return EXIT_SUCCESS;
        // The picture's path must leave the list before the rest is drawn as models.
        const std::string picture = preview.models.back();
        preview.models.pop_back();
        WritePreview(folders.out, preview, picture);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
