#include <benchmark/benchmark.h>

#include "engine/dialogue/dialogue_system.h"

namespace mirelo {
namespace {

/// Reading and compiling every conversation, as the game does once when it starts.
void LoadDialogueDatabase(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(DialogueDatabase::Load());
}
BENCHMARK(LoadDialogueDatabase)->Unit(benchmark::kMillisecond);

void TestDialogueCondition(benchmark::State& state) {
    const Runtime runtime;
    for (auto _ : state) Dialogue().scripts.IsTrue("Friendship('Kiva') >= 30 or Variable.Time >= 18", "bench");
}
BENCHMARK(TestDialogueCondition)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelo
