/*
 * Times two costs of the interface apart, laying it out and painting it into batches, on one
 * screen of a hundred slots.
 */
#include <benchmark/benchmark.h>

#include "content/kit/kit.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/scene.h"

namespace mirelo {
namespace {

constexpr int kSlotCount = 100;

/// A window with a hundred item slots: about the fullest screen of the game.
Canvas& OpenFullScreen() {
    SceneObject& screen = kit::Screen(Use<Scenes>().Active().Add("Bag"));
    SceneObject& grid = kit::Grid(kit::ScrollList(kit::Window(screen, "Bag", "", 1500, 880), "List"), "Grid", 10);
    for (int i = 0; i < kSlotCount; ++i) kit::Slot(grid, "Slot").count.text = std::to_string(i);
    // The canvas belongs to the active scene, so the reference is good only while the caller's
    // Runtime lives.
    return screen.Require<Canvas>();
}

void InterfaceLayout(benchmark::State& state) {
    Runtime runtime;
    OpenFullScreen();
    for (auto _ : state) Use<UiSystem>().UpdateLayout();
}

void InterfacePaint(benchmark::State& state) {
    Runtime runtime;
    const Canvas& canvas = OpenFullScreen();
    // A second of frames comes first, so that painting meets a screen that has already been
    // through its updates.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) runtime.RunFrame();
    for (auto _ : state) {
        // A fresh list each pass keeps batches from piling up, so the counter shows one painting's
        // worth.
        std::vector<CanvasBatch> batches;
        canvas.Paint(batches);
        state.counters["batches"] = static_cast<double>(batches.size());
    }
}

BENCHMARK(InterfaceLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(InterfacePaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
