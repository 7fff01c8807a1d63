#pragma once

#include "engine/physics/layer_mask.h"

namespace mirelo {

/// What a scene object is to physics, queries and cameras. content/physics_setup.cpp says which meet which.
namespace layer {

constexpr int kDefault = 0;  ///< Buildings, fences, trees and other fixed scenery.
constexpr int kIgnoreRaycast = kIgnoreRaycastLayer;
/// A big animal held overhead: it stops at walls, trunks and townsfolk as she does, and enters no zone.
constexpr int kOverheadLoad = 3;
constexpr int kWater = 4;
constexpr int kUi = 5;
constexpr int kTerrain = 6;
/// Lamp posts, trunks and other scenery too slim for a camera to dodge, and fittings in rooms, which it sees through.
constexpr int kPole = 7;
constexpr int kPlayer = 8;
constexpr int kPlayerParts = 9;  ///< Hands and other colliders on the player's bones; they only brush ragdolls.
constexpr int kRagdoll = 10;
constexpr int kFurniture = 11;
constexpr int kCombinedFurniture = 12;
constexpr int kIngredient = 13;
constexpr int kProp = 14;  ///< Loose things: carryables and toys.
constexpr int kSmallAnimal = 15;
constexpr int kBigAnimal = 16;
constexpr int kPooledIngredient = 17;
constexpr int kDoorBlocker = 18;  ///< The piece on the furniture cursor.
constexpr int kNpc = 19;
constexpr int kPlayerBlocker = 20;  ///< Unseen walls that keep in the player, mounts and thrown things.
constexpr int kTrigger = 21;        ///< Zones and prompts: meets all but the terrain, water and ragdolls.
constexpr int kFurnitureCursor = 22;
constexpr int kCameraBlocker = 23;  ///< Awnings, which stop nothing else.
constexpr int kCauldron = 24;
constexpr int kDoor = 25;  ///< Swinging doors: solid to all but the camera, which one standing open would press in.
constexpr int kHiddenPlayer = 26;  ///< The player while hidden, as in furniture mode: she still enters zones.
constexpr int kRug = 27;           ///< Carpets: floor to every walker, so only the furniture cursor finds them.
/// The shape of a roof, which stops nothing: the camera only keeps from rising into it over a wall.
constexpr int kRoof = 28;
/// Unseen walls that stop only big animals, as a ridden sheep, whose wool stands out past its collider.
constexpr int kMountStop = 29;
/// What she holds in her arms, as townsfolk meet it: it stops her short of them, and nothing else.
constexpr int kArmsLoad = 30;
constexpr int kIconStudio = 31;

/// What does not move by itself: shapes the navigation mesh.
constexpr LayerMask kScenery = MaskOf(kDefault, kTerrain, kPole, kFurniture, kCombinedFurniture);
constexpr LayerMask kCameraBlockers = (kScenery & ~MaskOf(kPole)) | MaskOf(kCameraBlocker);
/// What hides a thing on the screen: buildings, walls and hills, and doors. Not a lamp post, which the picture shows it
/// past, nor furniture, which fades or is cut away where it stands in the camera's way.
constexpr LayerMask kHidesFromCamera = (kCameraBlockers & ~MaskOf(kFurniture, kCombinedFurniture)) | MaskOf(kDoor);
/// What can be stood on.
constexpr LayerMask kGround = kScenery | MaskOf(kProp);
constexpr LayerMask kAnimals = MaskOf(kSmallAnimal, kBigAnimal);

}  // namespace layer

/// What a scene object is to the player's actions.
namespace tag {

constexpr const char* kPlayer = "Player";
constexpr const char* kAnimal = "Animal";
constexpr const char* kNpc = "NPC";
constexpr const char* kUseAnimal = "UseAnimal";
constexpr const char* kUseObject = "UseObject";
constexpr const char* kTinyUseObject = "TinyUseObject";
constexpr const char* kGrabObject = "GrabObject";
constexpr const char* kFood = "Food";
constexpr const char* kFurniture = "Furniture";
constexpr const char* kDoor = "Door";
constexpr const char* kToyTarget = "ToyTarget";
constexpr const char* kFly = "Fly";
constexpr const char* kClimb = "Climb";

}  // namespace tag

/// The village terrain's covers, in the order of assets/terrain/island.lua.
namespace ground {

constexpr int kRock = 0;
constexpr int kPath = 1;  ///< Bare earth, which digging and furniture leave.
constexpr int kGrass = 2;

}  // namespace ground

/// Kinds of ground on the navigation mesh.
namespace nav_area {

constexpr int kWalkable = 0;
constexpr int kNotWalkable = 1;
constexpr int kJump = 2;
constexpr int kWater = 3;
constexpr int kIndoors = 4;
constexpr int kSmallAnimalsOnly = 5;
constexpr int kPath = 6;
constexpr int kYard = 11;

constexpr int kTownsfolkMask = MaskOf(kWalkable, kIndoors, kPath, kYard);
constexpr int kBigAnimalMask = MaskOf(kWalkable, kJump, kWater, kPath, kYard);

}  // namespace nav_area

}  // namespace mirelo
