/*
 * Connects the Lua sources in sounds/ and music/ to the code that renders them. A sound source
 * returns a table of named recipes, each synthesised and written as one file or one per take; a
 * tune returns day and night lists, whose sections are played by one Band and written as numbered
 * Ogg files.
 */
#include <fmt/format.h>

#include <numeric>
#include <stdexcept>

#include "../job.h"
#include "band.h"
#include "synthesiser.h"

namespace mirelo::bake {
namespace {

unsigned SeedOf(const std::string& name) {
    // Depends on the letters alone, so a sound keeps its noise until it is renamed. "ab" gives 97
    // * 31 + 98 = 3105; overflow simply wraps, as the sum is unsigned.
    return std::accumulate(name.begin(), name.end(), 0u, [](unsigned seed, char letter) { return seed * 31 + letter; });
}

void BakeSound(Job& job, const std::string& name, const Value& recipe) {
    try {
        const Wave wave = Synthesise(recipe, SeedOf(name));
        if (recipe["stream"]) {
            job.Write("sounds/" + name + ".ogg", EncodeOgg(wave));
        } else {
            job.Write("sounds/" + name + ".wav", EncodeWav(wave));
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

void BakeSounds(Job& job) {
    Script script(job);
    const Value recipes = script.Run();
    for (const std::string& name : recipes.Keys()) {
        const std::vector<Value> takes = recipes[name]["takes"].Items();
        if (takes.empty()) BakeSound(job, name, recipes[name]);
        // Two takes of "step" become "step_1" and "step_2", with no plain "step". The number is
        // part of the seeded name, so their noise differs.
        for (size_t i = 0; i < takes.size(); ++i) BakeSound(job, fmt::format("{}_{}", name, i + 1), takes[i]);
    }
}

void BakeSections(Job& job, Band& band, std::string_view version, const Value& sections) {
    int number = 0;
    // Numbers start at 1 in each call, and version keeps the two lists apart. A missing list has
    // no items and writes nothing.
    for (const Value& section : sections.Items()) {
        job.Write(fmt::format("{}{}_{}.ogg", job.PathWith(""), version, ++number), EncodeOgg(band.Play(section)));
    }
}

void BakeTune(Job& job) {
    Script script(job);
    const Value tune = script.Run();
    Band band;
    BakeSections(job, band, "", tune["day"]);
    BakeSections(job, band, "_night", tune["night"]);
}

const AddKind kSounds({.name = "sounds", .version = 1, .folder = "sounds/", .suffix = ".lua", .bake = BakeSounds});
const AddKind kMusic({.name = "music", .version = 1, .folder = "music/", .suffix = ".lua", .bake = BakeTune});

}  // namespace
}  // namespace mirelo::bake
