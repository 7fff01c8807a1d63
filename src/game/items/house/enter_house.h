#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

class BoxCollider;
class char_controller;
class CutPlanesControl;
class ParticleSystem;

/// What the player is led through on her way to a thing that the house or the yard's fence stands before.
struct HouseWay {
    /// `Front`: round a walk-in shop's walls to its open front.
    enum class Through { Stairs, Door, Gate, Front };
    Vec3 point;
    Through through = Through::Door;
};

/// How she steps out of the front door: yaws in degrees, her flat velocity in metres a second.
struct StepOut {
    float herYaw = 0;
    Vec3 velocity{};
    float viewYaw = 0;
    float doorOutYaw = 0;  ///< straight out through the door
    bool automaticCamera = false;
};

/// Whether the view comes round behind her to the way ahead as she steps out: on the automatic camera, which turns
/// behind her way of itself, she walks forward out of the door with the view on her face, or on her side as she goes
/// square out through it. Sidling out at a slant across the view, a player walks aside on purpose and has chosen the
/// view; backing out, or with the view already behind her, it stays. The follow camera turns only as she turns it: one
/// that swung round as she walked out towards the lens turned her keys round with it.
bool ViewComesRoundOut(const StepOut& step);

/// Watches where the player is: in the yard, in the house, and on which storey.
class EnterHouse : public Component {
public:
    /// The animal is on the upper floor while that is hidden.
    bool AnimalUpstairs(const SceneObject& animal) const;
    /// Whether the house keeps the thing out of the player's view: it is on the other floor from the one she sees,
    /// under the one she stands on or over the cut.
    bool HidesFromView(const SceneObject& thing) const;
    /// Where to lead the player on her way to the thing: to the stairs while it is on the other floor, to the door
    /// while one of them is in the house and the other is out, and through the gate that makes the shortest walk while
    /// one of them is in the yard and the other is out, round the fence's corners or the café where they stand between;
    /// nothing while the way is open. A step into the doorway on her way out, she is led on as from outside.
    std::optional<HouseWay> WayTo(const SceneObject& thing) const;
    void ShowTop() { SetTopHidden(false); }
    void HideTop() { SetTopHidden(true); }

    void EnterYardBounds();
    void ExitYardBounds();
    void EnterHouseBounds();
    void ExitHouseBounds();
    void Upstairs();
    void Downstairs();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool insideYard = false;
    bool insideHouse = false;
    bool upstairs = false;       ///< as when the house was left, while the player is out
    Ref<SceneObject> Furniture;  ///< the area in which pieces are put down now

    Event<> OnEnterYard;
    Event<> OnExitYard;
    Event<> OnEnterHouse;
    Event<> OnExitHouse;
    /// Whether the upper floor is shown now; the animals up there follow it.
    Event<bool> OnStorey;

    Ref<SceneObject> root;
    Ref<SceneObject> TopFurniture;
    Ref<SceneObject> BottomFurniture;
    Ref<SceneObject> YardFurniture;
    Ref<ParticleSystem> m_Fog;  ///< optional
    Ref<CutPlanesControl> cutplanes;
    Ref<BoxCollider> yardBounds;
    Ref<BoxCollider> houseBounds;
    Ref<SceneObject> upstairsHeight;
    Ref<SceneObject> doorway;  ///< the middle of the front door, on the floor, under its opening
    /// The ways through the yard's fence, on its line and facing out of the yard.
    std::vector<Ref<SceneObject>> yardGates;
    Ref<SceneObject> stairsFoot;  ///< on the ground floor
    Ref<SceneObject> stairsHead;  ///< on the upper floor

private:
    void SetTopHidden(bool hidden);
    /// The end of the stairs she is to make for on her way to a floor; nothing once she is on it, off the stairs.
    const SceneObject* WayOnStairs(bool toUpstairs) const;
    /// On the stairs or a step off them.
    bool OnTheFlight() const;
    bool LowOnTheFlight() const;
    bool HeadingDownTheFlight() const;
    /// A step into the front door's opening, or through it.
    bool InTheDoorway() const;
    /// On the doorstep before the front door, or in it: the room beyond is a straight walk in.
    bool OnTheDoorstep() const;
    /// Just out of the front door, as on foot rather than put there.
    bool JustOutOfTheDoor() const;
    /// How she steps out now, as the view sees her.
    std::optional<StepOut> SteppingOut() const;
    /// The lens stands beyond the house's walls, at her height.
    bool LensOutside() const;
    /// Looking from the middle of the house towards her: the view across the room at her.
    float AcrossTheRoomYaw() const;
    /// Nothing once she has reached a gate.
    std::optional<Vec3> ThroughGate(const SceneObject& thing) const;

    Ref<char_controller> playerchar;
    /// Walked out of the door towards the lens on the automatic camera, the view comes round behind her to the way
    /// ahead; gently, as she has not asked for it.
    SwingBehind viewOut = SwingBehind::Readable();
    /// Come up the stairs with the lens outside the walls on the automatic camera, it comes round into the room: at
    /// once, before she is off the top step, for the way back down is then hers to look along.
    SwingBehind viewUp;
    /// The gate each thing's way last led through, by the thing; only compared, never followed.
    mutable std::unordered_map<const SceneObject*, const SceneObject*> gateTo;
    /// The gate each thing's way has reached and not yet left behind, by the thing; only compared.
    mutable std::unordered_map<const SceneObject*, const SceneObject*> gateReached;
};

}  // namespace mirelo
