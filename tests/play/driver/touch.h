#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"

namespace mirelo {

class Play;

/// Puts a finger on the on-screen control of an action, or lifts it. Throws when no such control shows.
void HoldByTouch(Play& play, const std::string& action, bool down);

/// Before every frame: moves fingers on the stick, the camera area and so on, to give the axes these values (-1..1).
/// An axis with no control on the screen stays at rest.
void SteerByTouch(Play& play, const std::map<std::string, float>& axes);

/// A pixel, near its middle, where a pointer would meet this area and nothing in front of it; with a `spread`, as would
/// two fingers that far either side of it.
std::optional<Vec2> FreePoint(const UiPointerArea& area, Vec2 spread = Vec2(0));

/// The elements of a type that are on the screen, front to back.
template <class T>
std::vector<T*> OnScreen() {
    std::vector<T*> found;
    for (UiElement* element : Use<UiSystem>().Elements())
        if (auto* match = dynamic_cast<T*>(element)) found.insert(found.begin(), match);
    return found;
}

}  // namespace mirelo
