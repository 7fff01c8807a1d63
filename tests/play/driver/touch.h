#pragma once

#include <map>
#include <string>

namespace mirelo {

class Play;

/// Puts a finger on the on-screen control of an action, or lifts it. Throws when no such control shows.
void HoldByTouch(Play& play, const std::string& action, bool down);

/// Before every frame: moves fingers on the stick, the camera area and so on, to give the axes these values (-1..1).
void SteerByTouch(Play& play, const std::map<std::string, float>& axes);

}  // namespace mirelo
