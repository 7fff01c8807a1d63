#pragma once

namespace mirelo {

/// Sounds that are turned up and down together. Footsteps are a part of Effects, and everything is a part of Master.
enum class AudioGroup { Master, Music, Ambience, Effects, Footsteps, BigFootsteps };

}  // namespace mirelo
