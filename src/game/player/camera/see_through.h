#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/mesh_pieces.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Collider;
class MeshRenderer;
enum class ShadowCasting;

/// Fades scenery that hides the player or crowds the view near the camera, such as treetops and trunks, and clears
/// away a thing that the camera comes up against without being stopped by it, such as a lamp or a stall's post,
/// rather than showing it cut open. Only the pieces in the way fade, not the whole stall or tree around them; a
/// swinging door fades as it swings, a low thing such as a chest fades whole, and a villager in the way fades whole,
/// as does a load that she holds overhead.
class SeeThrough : public Component {
public:
    /// After the cameras.
    static constexpr int kPriority = 60;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Things that stand in the village, each with the renderers and colliders below it. They must stand still.
    std::vector<Ref<SceneObject>> scenery;
    /// Racks, mirrors, hat stands and other fittings of shops, likewise. The camera comes close by them, so all but the
    /// smallest pieces, such as a hat on a stand, may hide the player.
    std::vector<Ref<SceneObject>> fittings;
    /// Rooms whose furniture, fittings too, comes and goes or is drawn as one mesh that is made anew: each is looked
    /// over again by `Refit`, and only what is drawn there counts. Their pieces may move, and fade where they are; one
    /// taken out of the room, as in furniture mode, never fades.
    std::vector<Ref<SceneObject>> rooms;
    /// Swinging doors. A leaf that swings shut between the camera and the player fades as scenery does, and one that
    /// the camera trails through after her clears away.
    std::vector<Ref<SceneObject>> doors;
    /// Things that stand out of doors as `scenery` does, but with a part that opens, such as a chest's lid: they fade
    /// as scenery does, the part wherever it is.
    std::vector<Ref<SceneObject>> opening;
    /// Things that stand out of doors as `scenery` does but that fade all together or not at all, such as a bridge:
    /// a plank or a rail of one left alone would hang in the air. Only what of it hides her makes it go, not a rail
    /// that merely fills a side of the picture; while she stands on it, it stays solid.
    std::vector<Ref<SceneObject>> whole;

    /// Villagers, each with a body's collider, who walk about. One who stands between the camera and the player, as in
    /// a doorway, or the face of whom she talks to, fades whole; one who walks close past the lens, crowding the view,
    /// who stands a few steps from it well before her, or whom the camera comes up against clears away. The one she
    /// talks to stays solid, and so does an animal in her arms, on her head or under her as she rides it; she is never
    /// faded with anyone.
    std::vector<Ref<SceneObject>> people;
    /// Whom the talk prompt offers, if anyone. About to talk to her, they stay solid where others beside them fade;
    /// standing right before her, or crowding the lens, they fade or clear away as anyone else does.
    std::function<const SceneObject*()> offeredTalk;
    /// The piece of furniture that the cursor of furniture mode would pick up, if any. It stays solid, all of it, so
    /// that one just put down reads as put down even where it stands before the cursor.
    std::function<const SceneObject*()> pointedAt;
    /// The thing whose seat she sits on, if any, such as a bench, which whoever sits beside her shares. It stays
    /// solid, all of it, however much of her its back hides: faded, it would leave them sitting on air.
    std::function<const SceneObject*()> seatInUse;
    /// The piece of furniture whose use the grab prompt offers, if any, such as a chair to sit on. It stays solid, all
    /// of it: faded, the prompt would name what is not there.
    std::function<const SceneObject*()> offeredUse;

    /// Bunting strung across a walk-in shop's open front, from wall to wall, with nothing under it. Right over the lens
    /// it clears away whole, as the square's bunting does; the shop hides it by itself while she is inside.
    std::vector<Ref<SceneObject>> hung;

    /// Looks again at once and fades or clears what is in the way without easing, for a view that is shown at once.
    void Settle() { settling = true; }
    /// Before and after what is drawn in one of the rooms changes.
    void Refit(SceneObject& room);
    /// Whether the object is part of something here, which fades where it hides the player rather than be dodged.
    bool MayFade(const SceneObject& object) const;
    /// The layers that stop the camera. The camera rests against such a collider, so the thing need not clear away.
    LayerMask cameraStoppers = 0;
    Ref<SceneObject> player;
    /// Of a ghost: whatever hides her, scenery or a villager, fades this far.
    float leastOpacity = 0.2f;
    /// A load that she holds overhead to throw, such as a broad pizza or tray seen from above, or a dish in her arms,
    /// fades this far while it
    /// hides her, so that she stays in sight under it, and is given back solid at once when she lets it go.
    float loadOpacity = 0.35f;
    float fadeSeconds = 0.2f;
    /// Once a piece is solid again, its outline is inked in over this long rather than all at once.
    float inkSeconds = 0.15f;
    /// A door or a villager that stops hiding the player stays faded this long, so that one swinging or walking round
    /// her does not blink solid between looks.
    float lingerSeconds = 0.3f;
    /// Quicker, so that a thing is gone before the camera meets it.
    float clearSeconds = 0.1f;
    /// Lower pieces never hide enough of the player to fade.
    float leastHidingHeight = 2;      ///< metres
    float leastFittingHeight = 0.2f;  ///< metres
    /// A piece that hangs this high over the ground a thing stands on, such as a parasol, hides the player from above,
    /// however shallow it is.
    float overheadHeight = 1.8f;  ///< metres
    /// A piece whose surface comes nearer the camera than this is cleared away.
    float lensClearance = 0.5f;  ///< metres
    /// A piece that fades because it hides the player, such as a trunk, is cleared away as well once its surface comes
    /// within this share of the way from the camera to her: a ghost there is a pale band across much of the view. Out
    /// of doors, what comes so near and hides her or crowds the view, or any post or banner there in the picture,
    /// clears away whole with what holds it up.
    float ghostShare = 0.5f;
    /// However far she is, what is farther from the camera than this is not right at the lens, so that at a long zoom a
    /// post a few metres off stays scenery.
    float farthestAtTheLens = 2.5f;  ///< metres
    /// An upright piece before the player, this far at most to the side of the line to her, that spans this much of the
    /// view's width, fills too much of it and fades, although it hides none of her.
    float crowdingAngle = 20;    ///< degrees
    float crowdingDegrees = 20;  ///< of the view, which is some 80 wide
    /// A broad piece of scenery ahead of the camera whose surface comes this near it and that spans this much of the
    /// view's width, such as a treetop beside it, fills a side of the picture with a flat shape that makes no sense, so
    /// it fades too.
    float besideTheLens = 3;    ///< metres
    float fillingDegrees = 40;  ///< of the view
    /// Farther off, well before her, a piece fills a side only if it stands this tall in the view as well.
    float fillingUprightDegrees = 20;
    /// A piece within `besideTheLens` and well before her, such as a lantern that the lens swings past, that covers
    /// this share of the picture takes the eye off her, however it stands in it, and clears away.
    float coveringShare = 0.04f;
    /// A villager within `besideTheLens` and nearer than this share of the way to her is drawn far bigger than she is,
    /// and clears away wherever in the picture she stands; so does a hedge or a bush there that hides her legs.
    /// Farther off, one that near, cut off by the picture's edge and covering `coveringShare` of it, clears too, unless
    /// the talk prompt offers them.
    float loomingShare = 0.7f;
    /// Out of doors, a thing that stands up to about the lens's height and comes this near it, and nearer than she
    /// is, such as a mailbox or a lamp post that she walks close past with the camera zoomed in, is drawn bigger than
    /// she is too: it clears away whole, however low or slim.
    float loomingMetres = 1.5f;
    /// A villager whose body stands within a step of her, and no more than the width of a seat nearer the lens, is
    /// beside her, as on the seat next to hers or by their stall, and never fades but right at the lens. Sitting, the
    /// one on the next seat along may be a little nearer; standing, one a long step behind her is in the way.
    float besideHerMetres = 1.5f;        ///< metres
    float besideNearerMetres = 0.7f;     ///< metres
    float seatAlongNearerMetres = 1.1f;  ///< metres

private:
    bool settling = false;
    Vec3 lastSeenAt;         ///< where she was at the last look
    float lastLookedAt = 0;  ///< game seconds
    Vec3 herVelocity;        ///< metres a second, between the last two looks
    /// As `pointedAt` said at the last look.
    const SceneObject* pointed = nullptr;
    /// As `seatInUse` said at the last look.
    const SceneObject* seat = nullptr;
    /// As `offeredUse` said at the last look.
    const SceneObject* offered = nullptr;
    /// How far an easing over `seconds` goes this frame: all the way while settling.
    float Step(float seconds) const;

    /// A mesh of scenery split into the pieces that clear away or fade by themselves.
    struct Pieces {
        explicit Pieces(const Mesh& mesh);

        std::vector<MeshPiece> pieces;
        /// For each piece, those that meet it and fade with it, such as a trunk's boughs or a lamp-post's banner.
        std::vector<std::vector<std::size_t>> touching;
        /// For each piece, those that hold it and fade with it, such as the post that a banner hangs from.
        std::vector<std::vector<std::size_t>> heldBy;
        /// For each piece strung between holders that stand apart, as bunting is between its posts, those holders.
        std::vector<std::vector<std::size_t>> strungFrom;

    private:
        void FindWhatItIsStrungFrom(std::size_t piece, const std::vector<std::size_t>& meeting);
    };

    /// One renderer of a thing.
    struct Part {
        const MeshPiece& Piece(std::size_t index) const { return split->pieces[index]; }

        Ref<MeshRenderer> renderer;
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Pieces> split;  ///< none until the camera first comes near
        std::vector<Bounds> pieceBounds;      ///< in the world
        Bounds bounds;                        ///< in the world
        std::uint32_t measuredPose = 0;       ///< the renderer's object's pose version when the bounds were measured
        /// Of a room's part: for each piece, all the pieces of the same piece of furniture, as last grouped.
        std::vector<const std::vector<std::size_t>*> ofFurniture;
        std::vector<std::vector<std::size_t>> furnitureGroups;
        /// For each piece, which of the room's furniture it is of: one past the last for none.
        std::vector<std::size_t> furnitureOf;
        std::uint32_t groupedPose = 0;
        bool grouped = false;
    };

    struct Standing {
        /// Whether the camera rests against the thing there, rather than passing into it.
        bool HoldsTheCamera(Vec3 point) const;

        std::vector<Part> parts;
        const SceneObject* room = nullptr;  ///< the one of `rooms` that it is
        bool swings = false;                ///< one of `doors` or `opening`, measured again whenever it moves
        bool fitting = false;               ///< one of `fittings`
        bool outdoors = false;              ///< one of `scenery`, which the camera meets from above and beside
        bool whole = false;                 ///< one of `whole`
        bool underHer = false;              ///< of a whole thing: she stood on it at the last look
        float leastHidingHeight = 0;        ///< metres
        Bounds bounds;                      ///< around all its parts, in the world
        std::vector<Bounds> stoppers;       ///< around its colliders that stop the camera, in the world
        std::vector<Bounds> slim;           ///< around those that let it pass, such as posts
        /// Of a room: around each piece of its furniture, whatever draws it, in the world.
        std::vector<Bounds> furniture;
        /// The piece of furniture that each of `furniture` is around.
        std::vector<Ref<SceneObject>> furnitureObjects;
    };

    /// A piece drawn faded in place of its share of the part.
    struct Veil {
        std::size_t piece;
        Ref<MeshRenderer> faded;
        float opacity = 1;
        float ink = 0;        ///< of its outline, once it is solid again
        bool hides = false;   ///< it hides her, and fades to a ghost
        bool fills = false;   ///< it only fills the view, and clears away
        bool clears = false;  ///< it is right at the lens, and clears away whole
        float hidUntil = 0;   ///< real seconds: it counts as hiding her until then
        bool atLens = false;
    };

    /// A part with veiled pieces. It goes on casting the whole shadow, and the rest of it is drawn by a stand-in.
    struct Veiled {
        const Part* part;
        Ref<MeshRenderer> rest;
        ShadowCasting castWas;
        std::vector<Veil> veils;
        bool recut = true;
    };

    /// A renderer of a figure that fades, with the material that draws it solid.
    struct Look {
        Ref<MeshRenderer> renderer;
        MaterialPtr solid;
        MaterialPtr faded;
    };

    /// A villager, bunting strung from wall to wall or the load she holds, which fades whole by its own renderers'
    /// materials.
    struct Figure {
        Ref<SceneObject> object;
        Ref<Collider> body;       ///< none for bunting or a load
        bool carried = false;     ///< the load she holds overhead
        std::vector<Look> looks;  ///< none while drawn solid
        float opacity = 1;
        float ink = 1;
        bool hides = false;
        bool offered = false;  ///< the talk prompt offers them
        float hidUntil = 0;    ///< real seconds
        bool crowds = false;
        float crowdedUntil = 0;  ///< real seconds: it counts as crowding the view until then
        bool atLens = false;
        /// Metres from the body's own place to the farthest of the box around it, as last measured: what reaches no
        /// nearer the lens than that is not at it, and its collider need not be measured every frame.
        float bodyReach = -1;
        /// Of bunting, which stands still: what draws it, and the box around all of that as last measured, so that
        /// only near it is each renderer looked at.
        std::vector<Ref<MeshRenderer>> drawn;
        Bounds around;
        std::uint32_t measuredPose = 0;  ///< the bunting's pose version when `around` was measured
    };

    Standing& Add(SceneObject& thing, float hidingHeight, const SceneObject* room = nullptr);
    static void Measure(Part& part);
    void FollowWhatMoves();
    void TakeInWhatIsPutDown();
    bool Knows(const SceneObject& piece) const;
    bool Drawn(const Standing& thing, const Part& part) const;
    static void Unveil(Veiled& cut);
    Part& Split(Part& part);
    void FindWhatHidesThePlayer(Vec3 eye);
    /// Measures how fast she goes, from one look to the next.
    void FollowHerWay();
    /// How far from the eye a thing is right at the lens.
    float AtTheLensReach(Vec3 eye) const;
    /// Around the eye and the player: only what stands there may be in the way.
    Bounds LookedOver(Vec3 eye) const;
    void ForgetWhatWasInTheWay();
    /// How a piece in the way goes, and what goes with it.
    enum class Going {
        Stays,   ///< it is not in the way
        Ghost,   ///< it hides her: it and what hangs from it fade to a ghost
        Away,    ///< it only crowds the view: it and what hangs from it clear away
        Whole,   ///< it is right at the lens: what holds it up clears away with it too
        String,  ///< it hangs on a string right over the lens: the string and all on it clear away, not its posts
    };
    Going HowItGoes(Standing& thing, Part& part, std::size_t piece, Vec3 eye, float reach);
    /// Whether the piece is tall enough to hide her, or hangs where it may, over her or at the lens's height.
    bool MayBeInTheWay(const Standing& thing, const Bounds& piece, Vec3 eye) const;
    /// Whether the piece hangs high over the ground its thing stands on, as a parasol's shade does.
    bool Overhead(const Standing& thing, const Bounds& piece) const;
    /// Whether the piece hangs at the camera's height, as a lamp-post's banner may.
    static bool HangsAtTheLensHeight(const Standing& thing, const Bounds& piece, Vec3 eye);
    bool AnyOfItAtTheLens(Standing& thing, Part& part, std::size_t piece, Vec3 eye, float reach);
    /// The string that the piece is or hangs on, if any.
    static std::optional<std::size_t> StringOf(const Part& part, std::size_t piece);
    void FindWhatIsAtTheLens(Vec3 eye);
    void ClearWhatCoversThePicture(Vec3 eye);
    void FindWhoHidesThePlayer(Vec3 eye);
    static bool TalksWithHer(const Figure& one);
    /// Where the head of whom she talks to is, if she talks to one of the crowd.
    std::optional<Vec3> FaceSheTalksTo() const;
    static bool HidesTheFace(const Bounds& body, Vec3 eye, Vec3 face);
    bool Offered(const Figure& one) const;
    /// Whether `meets` holds for the lines from the eye to the middle of both her waist and her face.
    /// The sight lines are drawn to a grown woman's waist and face; shrunk, as in the kitchen, they shrink with her.
    float HerSize() const;
    template <class Meets>
    bool RightBeforeHer(const Meets& meets) const;
    /// Whether someone of that body's box stands or sits at her side.
    bool BesideHer(const Bounds& body, Vec3 eye) const;
    /// Whether, while she stands, someone at her side nearer the lens meets a sight line to her waist or face.
    template <class Meets>
    bool CoversHerStanding(const Bounds& body, Vec3 eye, const Meets& meets) const;
    static void MeasureReach(Figure& one, const Bounds& body);
    /// Of an animal: she holds it, in her arms or overhead, or has it on her head.
    bool WithHer(const Figure& one) const;
    void ShowWhoIsWithHer();
    /// What she holds overhead to throw, or a dish held before her in both arms, if anything.
    SceneObject* LoadSheCarries() const;
    void FollowTheLoad();
    bool LoadHidesHer(const Figure& load, Vec3 eye) const;
    static void GiveBack(Figure& one);
    float GoalOf(const Figure& one) const;
    bool TakesTheFade(const Figure& one, const MeshRenderer& renderer) const;
    void FadeFigures();
    void Fade(Figure& one);
    /// Whether what of the bunting is drawn comes within the reach of the eye.
    static bool DrawnWithin(Figure& bunting, Vec3 eye, float reach);
    /// Whether `meets` holds for a line from the eye to her waist or face, in the middle or at a shoulder.
    template <class Meets>
    bool AnySightLine(Vec3 eye, const Meets& meets) const;
    /// Whether `meets` holds for the fan of sight from the eye across her waist or her face, shoulder to shoulder.
    template <class Meets>
    bool AnySightFan(Vec3 eye, const Meets& meets) const;
    bool Hides(const Part& part, std::size_t piece, Vec3 eye) const;
    /// Whether the piece stands on a line from the eye to the middle of her waist or face.
    bool HidesHerMiddle(const Part& part, std::size_t piece, Vec3 eye) const;
    bool HidesHerLegsBesideTheLens(const Part& part, std::size_t piece, Vec3 eye) const;
    /// Whether the piece stands on a line from the eye to the middle of her at any of those heights, in metres.
    bool HidesHerAt(std::span<const float> heights, const Part& part, std::size_t piece, Vec3 eye) const;
    /// The same, with her standing there.
    bool HidesHerAt(std::span<const float> heights, const Part& part, std::size_t piece, Vec3 eye, Vec3 her) const;
    bool Crowds(const Bounds& piece, Vec3 eye, float uprightShare) const;
    /// Whether the piece is a post that holds signs or a banner within its height, which all together crowd the view.
    bool SignsCrowd(Standing& thing, Part& part, std::size_t piece, Vec3 eye);
    bool CrowdsTheLens(const Bounds& body, Vec3 eye) const;
    bool LoomsBeforeHer(const Bounds& body, Vec3 eye) const;
    bool CutOffBeforeHer(const Bounds& body, Vec3 eye) const;
    bool LoomsAtTheLens(const Part& part, std::size_t piece, Vec3 eye) const;
    bool CoversThePicture(const Part& part, std::size_t piece, Vec3 eye) const;
    /// The piece fades because it stands between the lens and her.
    bool HidesHer(const Part& part, std::size_t piece) const;
    bool AtLens(const Standing& thing, const Part& part, std::size_t piece, Vec3 eye) const;
    bool ComesWithin(const Part& part, std::size_t piece, Vec3 eye, float reach) const;
    bool RunsDownThePicture(const Bounds& piece, Vec3 eye, float uprightShare) const;
    /// Drawn cut off below its top, as a door is with its wall.
    static bool CutDown(const Part& part, const Bounds& piece);
    bool BesideTheLens(const Part& part, std::size_t piece, Vec3 eye) const;
    /// Whether the box is ahead of the camera and spans enough of the view to fill a side of it.
    bool FillsASide(const Bounds& box, Vec3 eye) const;
    bool Underfoot(const Part& part, std::size_t piece) const;
    bool PickedOut(const Standing& thing, const Bounds& piece) const;
    /// Of what the cursor would take, the seat she sits on or what the grab prompt offers, all of which stays solid.
    bool KeptSolid(const Standing& thing, Part& part, std::size_t piece) const;
    /// The pieces of the part that are of the same piece of furniture as that one, itself among them.
    static const std::vector<std::size_t>& OfTheSameFurniture(const Standing& room, Part& part, std::size_t piece);
    void FadeWithWhatHangsFromIt(Standing& thing, Part& part, std::size_t piece, Going going);
    using PieceOf = std::pair<Part*, std::size_t>;
    /// The piece, and all that hangs from it, touches it or is of one piece with it, pieces underfoot left out.
    std::vector<PieceOf> WhatGoesWith(Standing& thing, Part& part, std::size_t piece, bool withWhatHoldsItUp);
    /// What goes with the piece at the first step, underfoot or not.
    void AddWhatMeets(Standing& thing, Part& holder, std::size_t piece, bool withWhatHoldsItUp,
                      std::vector<PieceOf>& meeting);
    /// Pieces of the thing's other parts that meet a held piece and are smaller than it, such as a lampshade's beads.
    void AddSmallerPartsMeeting(Standing& thing, const Part& holder, const Bounds& held, std::vector<PieceOf>& meeting);
    void ClearTheRestAtTheLens(Standing& thing, Vec3 eye, float reach);
    /// Whether the thing is low and small enough to read as one thing, such as a chest or a bench.
    bool OneLowThing(const Standing& thing) const;
    /// Whether the thing is a fitting low and small enough to read as one thing, such as a display case.
    bool OneLowFitting(const Standing& thing) const;
    void FadeAllOfIt(Standing& thing);
    bool StandsOnIt(Standing& thing);
    /// All of a whole thing goes as the most of it goes, or none of it while she stands on it.
    void GoAllTogether(Standing& thing, Going most);
    bool AnyOfItWithin(Standing& thing, Vec3 eye, float reach);
    void ClearAllAtTheLens(Standing& thing);
    Veil& VeilOf(const Part& part, std::size_t piece);
    void Fade(Veil& veil, const MeshRenderer& solid) const;
    static void Recut(Veiled& veiled);
    static void ShowSolid(Veiled& veiled, bool shown);

    std::map<const Mesh*, std::shared_ptr<const Pieces>> piecesOf;
    /// A veiled part is kept by its address, which stays put as things are added and taken away.
    std::list<Standing> standing;
    std::map<const SceneObject*, std::size_t> piecesIn;  ///< how many things stand in each room, as last looked over
    std::vector<Veiled> veiled;
    std::vector<Figure> crowd;
};

}  // namespace mirelo
