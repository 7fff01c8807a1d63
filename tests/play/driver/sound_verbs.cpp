#include "engine/audio/audio.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

const Verbs kSoundVerbs{
    {"sounds_started", [](Play&, const Value& args) -> Value { return Use<Audio>().TimesStarted(args[0].Text("")); }},
    {"sound_gain", [](Play&, const Value& args) -> Value { return Use<Audio>().GainOf(args[0].Text("")); }},
    {"volume", [](Play&, const Value& args) -> Value { return Use<Audio>().GetVolume(args[0].Text()); }},
};

}  // namespace
}  // namespace mirelo
