#pragma once

#include "engine/math/math.h"

namespace mirelo {

class my_Cam;
class UiRect;

/// What a picture of a piece is framed with: the lens's turn and zoom, and the part of the picture left free by a
/// panel.
struct PieceView {
    Quat rotation;
    float zoomMetres = 0;       ///< from the followed point back to the lens
    float fieldOfView = 60;     ///< degrees, bottom to top
    float aspect = 1;           ///< width over height
    Rect free{{0, 0}, {1, 1}};  ///< in shares of the picture from its lower left
};

/// The share of the free part, each way, that the piece may fill: room round it, so that it never touches the panel.
inline constexpr float kPieceFillShare = 0.7f;

/// The camera offset, in the camera's turned frame from the followed point, that shows all of `piece` in the middle of
/// the free part of the picture, as large as fits: for a stool as for the bed or a rug.
Vec3 OffsetFraming(const Bounds& piece, Vec3 followed, const PieceView& view);

/// The follow camera's offset that shows all of `shown` in the part of the picture left of `beside` and below `below`,
/// either of which may be missing, as it stands turned and zoomed; the offset it has where there is no picture.
Vec3 OffsetBeside(const my_Cam& cam, const Bounds& shown, const UiRect* beside, const UiRect* below = nullptr);

/// Where a point lands in the picture, in shares from its lower left, seen from `lens` turned by `rotation`; behind
/// the lens it lands nowhere, at infinity.
Vec2 PictureShare(Vec3 point, Vec3 lens, const PieceView& view);

}  // namespace mirelo
