/*
 * Leads her only when position and heading both fit.
 */
#include "game/opening_lead.h"

namespace mirelo {

std::optional<Vec3> LedAlongToOpening(const OpeningLead& lead, const BesideOpening& at, Vec3 heading) {
    const bool beside = at.besideMetres > 0 && at.besideMetres <= lead.reachMetres;
    const bool before = at.outMetres > 0 && at.outMetres <= lead.beforeMetres;
    // At slantAway 0.5, a heading 20 degrees off square, away from the opening, gives about -0.34
    // and is led.
    if (!beside || !before || Dot(heading, at.towardsOpening) < -lead.slantAway) return std::nullopt;
    return at.towardsOpening;
}

}  // namespace mirelo
