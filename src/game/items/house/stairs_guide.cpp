#include "game/items/house/stairs_guide.h"

#include "engine/physics/collider.h"
#include "game/player/char_controller.h"
#include "game/player/movement/third_person_character.h"
#include "game/presentation/world/extension_methods.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kLeastPush = 0.1f;       // of a full push
constexpr float kIntoWall = 0.45f;       // cosine: within about 63 degrees of square on
constexpr float kStraightBack = 0.8f;    // cosine: near enough straight at the corner's end wall
constexpr float kLevelTreads = 0.7f;     // metres before the head that count as the landing
constexpr float kAgainstMetres = 0.35f;  // from a wall's face, where it stops her

}  // namespace

void StairsGuide::OnFrame() {
    const char_controller& player = *MireloGlobal::player();
    if (!player.thirp) return;
    MThirdPersonCharacter& walker = *player.thirp;
    const Vec3 push = Flat(walker.m_Move);
    const float strength = Length(push);
    const Vec3 feet = player.Owner().Position();
    const Vec3 fromHead = feet - head->Position();
    const float lean = strength > 0 ? Dot(push, wayUp) / strength : 0;
    const bool onLanding = Dot(fromHead, wayUp) > -kLevelTreads;
    const bool atSide = Dot(fromHead, wallSide) > sideWallMetres - kAgainstMetres;
    const bool atEnd = onLanding && Dot(fromHead, wayUp) > endWallMetres - kAgainstMetres;
    const bool intoWall =
        strength > 0 && ((atSide && Dot(push / strength, wallSide) > kIntoWall) || (atEnd && lean > kIntoWall));
    if (strength < kLeastPush || !intoWall || lean > kStraightBack || !ExtensionMethods::PointInBox(*bounds, feet)) {
        guiding = Guiding::No;
        return;
    }
    // Once on her way, the same push keeps her on it, though it leans the other way along the flight.
    if (guiding == Guiding::No) guiding = !onLanding && lean > 0 ? Guiding::Up : Guiding::Down;
    walker.m_Move = (guiding == Guiding::Up ? wayUp : -wayUp) * strength;
}

}  // namespace mirelo
