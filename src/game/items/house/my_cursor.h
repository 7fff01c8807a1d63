#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "game/items/house/furnishing/clear_spot.h"

namespace mirelo {

class AutoSaver;
class CafeWallpaper;
class Doorway;
class char_controller;
class ComplexTrigger;
class EnterHouse;
class FurnitureColors;
class FurnitureInput;
class GrassFlattener;
class Material;
class MeshCombinerRuntime;
class NavMeshSurface;
class OffMeshLink;
class PickUpItem;
class PushObject;
class Renderer;
struct Item;

/// Furniture mode: a body that slides over the floor in the hidden player's place, and takes, turns, puts down and
/// stores pieces.
class my_cursor : public Component, public PhysicsListener {
public:
    bool CanOpen() const;
    /// False, with nothing changed, when it cannot open.
    bool OpenCursor();
    void CloseCursor();
    /// Closes it with the piece in hand back where it came from: its old place, or the bag.
    void PutBackAndClose();
    void ToggleCursor();

    /// Holds a new piece of that item.
    void item_Spawn(const Item& item);
    /// Takes the piece at the cursor, or puts down the one it holds.
    void Selection();
    /// Stores the held piece. Without room for it, it stays held.
    void PickupItem();
    void Rotate(bool clockwise);
    /// One physics step, with stick values of -1..1.
    void DoMove(float h, float v);
    /// Opens the colours of the held piece, else opens or closes the wall and floor designer.
    void CustomizeColors();
    void CheckFurniture() { OnPlaceFurniture.Raise(); }
    /// Hidden while the colours of a piece are chosen.
    void ShowMarker(bool shown);
    void Highlight();
    bool DesignerOpen() const;
    /// Walls and floors are dressed from inside the house, where they can be seen, and with no piece in hand.
    bool CanDressRooms() const;
    /// Whether the grab button would take a piece now: nothing in hand, and a piece under the cursor.
    bool CanTake() const;
    /// The piece in hand, else the one that the grab button would take, for the prompts to name.
    const PickUpItem* PieceToName() const;
    /// The designer or the colours of a piece.
    bool EditorShown() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionStay(const Collision& contact) override;

    bool m_CursorEnabled = false;
    Ref<PickUpItem> heldPickup;
    Ref<Collider> m_Current;           ///< the candidate for taking
    Ref<SceneObject> furnitureParent;  ///< the area in which the last piece was put down

    Event<> OnSpawnFurniture;
    Event<> OnPlaceFurniture;
    /// The piece just put down, before anything else hears of it.
    Event<SceneObject&> OnPiecePutDown;
    Event<> OnPickupFurniture;
    Event<> OnStoreFurniture;
    Event<> OnRotate;
    /// Running into a wall, a fence or a trunk, which stop it as they stop the player.
    Event<> OnBump;

    float moveSpeed = 0.06f;  ///< metres a physics step
    float m_RotateAmount = 45;
    bool allowOnTop = true;  ///< a held piece rides on what is below the cursor
    LayerMask rayMask = kAllLayers;
    LayerMask placeMask = kAllLayers;
    std::shared_ptr<Material> tempMat;  ///< of a piece that is put down
    Ref<EnterHouse> house;
    Ref<MeshCombinerRuntime> MeshCombinerBottom;
    Ref<MeshCombinerRuntime> MeshCombinerTop;
    Ref<MeshCombinerRuntime> MeshCombinerYard;
    Ref<FurnitureColors> furnitureColors;
    Ref<CafeWallpaper> wallpaper;
    Ref<AutoSaver> autoSaver;
    Ref<NavMeshSurface> c_navMesh;
    Ref<OffMeshLink> cafeLink;  ///< optional: for a doorway that cannot be walked
    Ref<ComplexTrigger> musicTrigger;
    std::vector<Ref<SceneObject>> whileHolding;
    std::vector<Ref<SceneObject>> notHolding;

    Ref<Renderer> moverRender;
    /// The ring and the pin over it, which stand where a held piece would be set down.
    Ref<SceneObject> marker;
    /// Squeezed against a wall, so that no part of it shows past the wall.
    Ref<SceneObject> ring;
    float markerReach = 0.5f;         ///< metres from the ring's middle to the tips of its arrows
    LayerMask wallMask = kAllLayers;  ///< what stops the cursor, but the ground
    Ref<FurnitureInput> inputs;
    /// Swings a door open before the piece in hand, as doors open for her, and turns the way the cursor goes.
    Ref<PushObject> doorPusher;
    /// The café's way in from the yard, which the front wall beside it leads the cursor into; optional.
    Ref<Doorway> frontDoor;
    /// Bounds the stairs and their landing, which no piece in hand comes onto; optional.
    Ref<BoxCollider> stairs;
    /// The nearest the camera comes while the mode is on; a nearer camera looks over the cursor.
    float leastCameraMetres = 3.5f;

private:
    void SetOn(bool on);
    /// Holds the camera back far enough to show the piece in hand and the ring under it, not only the pin.
    void KeepCursorInView(bool on);
    PickUpItem* Candidate() const;
    void Take(PickUpItem& piece);
    void Hold(PickUpItem& piece);
    void PutDown();
    void SlideClearOfPieces();
    /// What a piece put down must keep clear of.
    Crowding Crowded() const;
    void ShowWhereItLands();
    Vec3 WhereDoneLeavesHer() const;
    /// Her body, standing there, touches no wall, fence, hedge or gate.
    bool ClearOfWalls(Vec3 feet) const;
    /// Puts the held piece down in that area, where it is now.
    void SetDown(SceneObject& area);
    void PutBack();
    /// Stores the held piece, or puts it down when there is no room.
    void ClearHands();
    void SetHeld(PickUpItem* piece);
    /// A piece leaves its area, taking back what it keeps apart while placed.
    void LiftFromArea(PickUpItem& piece);
    /// A piece is placed in the current area.
    void StandInArea(PickUpItem& piece);
    void TakeAlongRiders(PickUpItem& piece);
    void SetDownRiders();
    /// What stood on a stored piece comes down onto what is under it.
    void LowerRiders();
    void SettleFurniture();
    bool InYardArea() const;
    /// Metres from the cursor to the nearest wall on either side along `across`, up to the marker's reach.
    float RoomForMarker(Vec3 across) const;
    /// How far the held piece, at rest, must rise to ride over the pieces it stands in (metres); 0 over none.
    /// How far over the floor a held piece stands at the foot of its bob: on the ring's disc, or over the ring itself
    /// for one that would stand within it.
    float OverTheRing() const;
    float RiseOverPieces() const;
    void FitMarker();
    /// Reaches as far round the cursor as the piece does, and a little more.
    void FitDoorPusher(PickUpItem& piece);
    static bool IsWall(const Collision& contact);
    /// Pushed from the yard against the café's outside walls, rather than a fence.
    bool AgainstCafeFromYard(const Collision& contact) const;
    /// The move, bent along the front wall towards the door when it pushes at the wall beside the door from the yard.
    Vec3 LeadIntoDoorway(Vec3 move) const;
    /// Once in, the word of where the way in is no longer holds.
    void WithdrawWayIn();
    void TellWayIn();
    /// The nearest place to it that the cursor may go: it never leaves the yard's box.
    Vec3 WithinYard(Vec3 place) const;
    /// A new piece starts a little way clear of the walls round it.
    void StepOutFromWalls();
    /// The move, short of what would bring the piece in hand onto the stairs.
    Vec3 OffTheStairs(Vec3 place, Vec3 goal) const;
    /// A piece in hand on the stairs, as one taken out or taken there, goes back to where the cursor last stood clear
    /// of them; empty-handed, the cursor climbs them.
    void KeepPieceOffTheStairs();
    bool PieceOnTheStairs() const;
    /// Metres from the middle to the side of the piece in hand, or of the cursor, along a level way.
    float HalfWidthAlong(Vec3 way) const;

    Ref<char_controller> player;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Collider> moverCollider;
    Ref<BoxCollider> f_Trigger;
    Ref<GrassFlattener> grass;
    PhysicsMaterial moveMat;
    PhysicsMaterial staticMat;
    /// A piece set down has the plain surface of the pieces built with the house: given her standing grip, whose
    /// friction outweighs any other's, it held her fast against its side as she walked along it.
    PhysicsMaterial restingMat;
    /// Where the held piece stood before it was taken; no area for a new piece, which came from the bag.
    struct Origin {
        Ref<SceneObject> area;
        Vec3 position;
        Quat rotation;
    } heldFrom;
    Vec3 pickupPos;  ///< of the held piece, in the cursor's space
    Vec3 defaultPickupPos;
    std::vector<Ref<PickUpItem>> riders;  ///< what stands on the held piece, lowest first
    Vec3 m_Move;                          ///< of the last physics step, before the speed
    float wallTouchedAt = -kInfinity;     ///< game time
    bool toldWayIn = false;               ///< the alert of where the way in is may still show
    bool tempWait = false;         ///< just after a spawn, so that the press which chose the piece does not put it down
    float walkingMinDistance = 0;  ///< the camera's, before the mode
    Vec3 enteredAt;                ///< where she stood as the mode began
    Vec3 lastClearOfStairs;        ///< where the cursor last stood with room for any piece off the stairs
};

}  // namespace mirelo
