/*
 * Keeps the graphics service's list of rooms to those that are enabled.
 */
#include "engine/render/room.h"

#include "engine/render/graphics.h"

namespace mirelo {

void Room::OnEnable() {
    Use<Graphics>().rooms.push_back(this);
}

void Room::OnDisable() {
    std::erase(Use<Graphics>().rooms, this);
}

}  // namespace mirelo
