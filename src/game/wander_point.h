#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/math/math.h"

namespace mirelo {

class NavAgent;

inline constexpr int kWanderOffers = 8;

/// Metres to spare round the point for someone idling there: below zero it is on top of somebody else.
float ElbowRoom(const NavAgent& agent, Vec3 point);

/// Someone idling takes the first of a few offers that stands clear of everybody else, so that nobody strolls onto
/// somebody; in a crowd, the roomiest. `offer` gives something that may be empty, and `placeOf` where it is.
template <typename Offer, typename PlaceOf>
std::invoke_result_t<Offer> ClearOffer(const NavAgent& agent, Offer offer, PlaceOf placeOf) {
    std::invoke_result_t<Offer> roomiest{};
    float mostRoom = -kInfinity;
    for (int i = 0; i < kWanderOffers; ++i) {
        auto candidate = offer();
        if (!candidate) continue;
        const float room = ElbowRoom(agent, placeOf(*candidate));
        if (room >= 0) return candidate;
        if (room > mostRoom) roomiest = candidate, mostRoom = room;
    }
    return roomiest;
}

/// A point to wander to, of those that `offer` finds on the mesh.
std::optional<Vec3> ClearWanderPoint(const NavAgent& agent, const std::function<std::optional<Vec3>()>& offer);

}  // namespace mirelo
