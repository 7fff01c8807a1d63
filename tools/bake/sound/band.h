#pragma once

#include <memory>

#include "../script.h"
#include "wave.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace mirelo::bake {

/// Plays scores (see assets/README.md) on the General MIDI sound font.
class Band {
public:
    Band();

    /// One section of a tune: exactly as long as its beats, levelled, and silent at both ends.
    Wave Play(const Value& section);

private:
    void SeatPlayer(int channel, const Value& track);
    void RenderUpTo(size_t frame, Wave& wave);

    std::unique_ptr<_fluid_hashtable_t, void (*)(_fluid_hashtable_t*)> settings;
    std::unique_ptr<_fluid_synth_t, void (*)(_fluid_synth_t*)> synth;
    int font = 0;
};

}  // namespace mirelo::bake
