#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

// What was heard since the last weighing, after letting the game run for the seconds given. The first weighing starts
// the hearing.
Value WeighMix(Play& play, const Value& args) {
    play.Ears().Listen();
    play.RunFrames(RoundToInt(args[0].Float(0) * Time::kFramesPerSecond));
    std::vector<std::pair<std::string, Value>> levels;
    for (const std::string_view stem : SoundMeter::kStems) {
        const SoundMeter::Level level = play.Ears().LevelOf(stem);
        levels.emplace_back(stem, level.decibels);
        levels.emplace_back(std::string(stem) + "_hush", level.longestHush);
    }
    play.Ears().Restart();
    return Value::Table(std::move(levels));
}

const Verbs kSoundVerbs{
    {"sounds_started", [](Play&, const Value& args) -> Value { return Use<Audio>().TimesStarted(args[0].Text("")); }},
    {"sound_gain", [](Play&, const Value& args) -> Value { return Use<Audio>().GainOf(args[0].Text("")); }},
    {"weigh_mix", WeighMix},
    {"volume", [](Play&, const Value& args) -> Value { return Use<Audio>().GetVolume(args[0].Text()); }},
};

}  // namespace
}  // namespace mirelo
