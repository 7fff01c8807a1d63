#include <benchmark/benchmark.h>

#include "engine/audio/mixer.h"

namespace mirelo {
namespace {

/// One second of a busy moment: a tune, two packed ambiences and this many effects at odd pitches.
void MixOneSecond(benchmark::State& state) {
    std::vector<AudioClipPtr> clips{LoadTune("village").front(), LoadSound("breeze"), LoadSound("birds")};
    clips.insert(clips.end(), state.range(0), LoadSound("pour_loop"));
    std::vector<VoiceOrder> orders;
    for (const AudioClipPtr& clip : clips) {
        orders.push_back({.id = orders.size(),
                          .clip = clip,
                          .loop = true,
                          .isNew = true,
                          .pitch = 1 + 0.003f * orders.size(),
                          .leftGain = 0.1f,
                          .rightGain = 0.1f});
    }
    Mixer mixer;
    mixer.Submit(0, orders);
    std::vector<float> second(2 * Mixer::kSampleRate);
    for (auto _ : state) mixer.Render(second);
}
BENCHMARK(MixOneSecond)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelo
