/*
 * Redraws a world-space line every late frame, starting at its own object and running through the
 * listed objects in order.
 */
#include "game/cooking/stations/line_connecter.h"

#include "engine/render/particles/line_renderer.h"

namespace mirelo {

void LineConnecter::OnCreate() {
    line = Owner().Require<LineRenderer>();
    line->worldSpace = true;
    line->points.assign(points.size() + 1, Owner().Position());
}

void LineConnecter::OnLateFrame() {
    Connect();
}

void LineConnecter::Connect() {
    line->points.resize(points.size() + 1);
    line->points[0] = Owner().Position();
    // A null entry leaves its vertex where it was last put.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i]) line->points[i + 1] = points[i]->Position();
}

}  // namespace mirelo
