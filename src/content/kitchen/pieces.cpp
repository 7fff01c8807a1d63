/*
 * Builds the things that are carried in the kitchen: loose pieces, pouring jars, and the stock
 * list whose templates make pieces later on. Pieces and jars share one path, MakeIngredient, which
 * gives an object its model, collider, body and ingredient; a jar then gains its contents, spout
 * and aim on top. Sizes, shapes and jar rows are looked up in the ingredient data by kind, so that
 * table decides what can be built. The hulls at the end of that path are shared with fixed things
 * such as bowls.
 */
#include "content/kitchen/pieces.h"

#include "content/audio/emitters.h"
#include "content/kitchen/kitchen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/meshes/spawn_model.h"
#include "game/cooking/pieces/ingredient_object.h"
#include "game/cooking/pieces/resting_piece.h"
#include "game/cooking/stations/liquid_container.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/cooking/stations/split_controller.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"

namespace mirelo {
namespace {

const Vec3 kJarSize{0.56f, 0.78f, 0.56f};
constexpr float kJarNeck = 0.2f;
constexpr float kJarFill = 0.9f;
constexpr int kDrumSides = 14;
// Of the widest part: the spot fades out a little beyond the thing's edge.
constexpr float kShadowSpotShare = 1.6f;

// Round from above, as it looks: the flat face of a box stops her dead where she should slide round it.
void AddRoundSolid(SceneObject& object, Vec3 size) {
    // The drum starts half its height below the origin, since an ingredient's origin is its
    // middle. Only the x size sets the radius, so a round piece's depth in the data has no effect
    // here.
    auto& drum = object.Add<MeshCollider>();
    drum.mesh = DrumHull(size.x / 2, size.y, -size.y / 2);
    drum.convex = true;
}

// The model and collider come before MakeCarryable, which looks for the model to lay the shadow
// spot.
IngredientObject& MakeIngredient(SceneObject& object, Ingredients kind, const std::string& model, Vec3 size,
                                 bool round = false) {
    AddModel(object, model);
    if (round)
        AddRoundSolid(object, size);
    else
        object.Add<BoxCollider>().size = size;
    MakeCarryable(object);
    object.tag = tag::kFood;
    object.layer = layer::kIngredient;
    AddEmitter(object, "Ingredient");
    auto& piece = object.Add<IngredientObject>();
    piece.ingredient = kind;
    piece.softThreshold = 0.04f;
    return piece;
}

// The result may be empty for a kind that has no piece; StockList tests for that, while the
// functions that build a piece read it as a vector straight away.
Data PieceSize(Ingredients kind) {
    return IngredientData()["pieces"][IngredientName(kind)];
}

// A kind that the "round" table leaves out counts as not round and gets a box.
bool RoundPiece(Ingredients kind) {
    return IngredientData()["round"][IngredientName(kind)].Bool(false);
}

IngredientObject& MakePiece(SceneObject& object, Ingredients kind) {
    return MakeIngredient(object, kind, "ingredients/" + std::string(IngredientName(kind)), PieceSize(kind).Vector3(),
                          RoundPiece(kind));
}

IngredientObject& MakeCounterPiece(SceneObject& object, Ingredients kind) {
    IngredientObject& piece = MakePiece(object, kind);
    object.Add<RestingPiece>();
    return piece;
}

// Turns the object's forward axis upwards and leaves the system stopped until something plays it.
// Dry goods scatter in a 22 degree cone with small, uneven grains; liquids keep to 5 degrees with
// larger, more even drops.
void BuildStream(SceneObject& object, bool dry) {
    object.SetLocalRotation(LookRotation(kUp, kForward));
    auto& stream = object.Add<ParticleSystem>();
    stream.material = ParticleMaterial(ParticleSprite::Dot);
    stream.playOnEnable = stream.loop = false;
    stream.duration = 0.1f;
    stream.rate = 190;
    stream.shape = {.kind = EmitterShape::Kind::Cone, .radius = dry ? 0.09f : 0.04f, .angle = dry ? 22.0f : 5.0f};
    stream.startSpeed = {0.8f, 1};
    stream.startSize = dry ? FloatRange{0.07f, 0.17f} : FloatRange{0.14f, 0.18f};
    stream.palette = {kWhite, Color::Hex(0xf0e6f5)};
    stream.acceleration = -kUp;
    stream.collision = {.enabled = true, .layers = layer::kGround, .dampen = 1, .lifetimeLoss = 1};
}

// Without a shadow map only this spot tells how far the player stands from the thing, whose picture may overlap hers.
void LayShadowSpot(SceneObject& object) {
    const auto* model = object.Get<ModelInstance>();
    if (!model) return;
    MeshRenderer* widest = nullptr;
    float widestMetres = 0;
    // One renderer alone gets a spot, so a model of several parts doesn't lay overlapping ones.
    // Height is ignored: a mesh 0.5 by 0.3 across gets a spot 0.5 * 1.6 = 0.8 wide, however tall
    // it is.
    for (MeshRenderer* renderer : model->renderers) {
        if (!renderer || !renderer->mesh) continue;
        const Vec3 size = renderer->mesh->bounds.Size();
        if (std::max(size.x, size.z) > widestMetres) widest = renderer, widestMetres = std::max(size.x, size.z);
    }
    if (widest) widest->blobShadowWidth = widestMetres * kShadowSpotShare;
}

}  // namespace

Data IngredientData() {
    return Data::Load("cooking/ingredients.lua");
}

Vec3 PantryPlace(const Data& row) {
    return {row[1].Float(), 0, row[2].Float()};
}

Ingredients ReadIngredient(const Data& name) {
    const auto kind = IngredientNamed(name.Text());
    // Fail must not return, because the next line reads the optional without another test.
    if (!kind) name.Fail("no such ingredient");
    return *kind;
}

PickupObject& MakeCarryable(SceneObject& object) {
    LayShadowSpot(object);
    auto& body = object.Add<Rigidbody>();
    body.angularDrag = 2;
    body.interpolate = true;
    auto& pickup = object.Add<PickupObject>();
    // Taken from the mass the body has at this moment; a mass changed later doesn't carry over. A
    // mass of 1 gives 0.1.
    pickup.forceMultiplier = body.mass * kKitchenScale;
    pickup.OnDrop.Wire(pickup, &PickupObject::TempIgnorePlayer);
    return pickup;
}

LiquidContainer& AddContents(SceneObject& object, Color color, float fill) {
    auto& container = object.Add<LiquidContainer>();
    container.liquidRender = object.Require("Liquid").Require<MeshRenderer>();
    // A clone, so that this container's colour and shader don't show on others that use the same
    // material.
    container.liquidMaterial = container.liquidRender->material->Clone();
    container.liquidMaterial->shader = Material::Create("liquid")->shader;
    // The render state has to follow the new shader; the clone still holds the one it was copied
    // with.
    container.liquidMaterial->state = container.liquidMaterial->shader->state;
    container.liquidColor = color;
    container.fillAmountPercent = fill;
    container.inertness = 90;
    return container;
}

void AddDrum(SceneObject& object, float radius, float height) {
    auto& drum = object.Add<MeshCollider>();
    drum.mesh = DrumHull(radius, height);
    drum.convex = true;
}

std::shared_ptr<Mesh> BlockHull(Vec3 size) {
    // The first corner is repeated at the end so that the grid, 5 columns by 2 rows, closes into a
    // ring.
    constexpr Vec2 kRound[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
    auto hull = std::make_shared<Mesh>();
    for (const float y : {0.0f, size.y})
        for (const Vec2& corner : kRound) {
            hull->positions.push_back({corner.x * size.x, y, corner.y * size.z});
            hull->bounds.Include(hull->positions.back());
        }
    JoinGrid(*hull, std::size(kRound), 2);
    return hull;
}

std::shared_ptr<Mesh> DrumHull(float radius, float height, float bottom) {
    auto hull = std::make_shared<Mesh>();
    for (const float y : {bottom, bottom + height})
        for (int side = 0; side <= kDrumSides; ++side) {
            hull->positions.push_back(Euler(0, 360.0f * side / kDrumSides, 0) * Vec3(0, y, radius));
            hull->bounds.Include(hull->positions.back());
        }
    JoinGrid(*hull, kDrumSides + 1, 2);
    return hull;
}

IngredientObject& AddPiece(SceneObject& parent, Ingredients kind, Vec3 place) {
    // `place` is where the piece's foot stands, but its origin is its middle: a piece 0.5 high is
    // raised by 0.25.
    const Vec3 middle = place + kUp * PieceSize(kind).Vector3().y / 2.0f;
    return MakeCounterPiece(parent.AddChild(IngredientField(kind), middle), kind);
}

IngredientObject& AddJar(SceneObject& parent, Ingredients kind, Vec3 place) {
    const Data row = IngredientData()["jars"][IngredientName(kind)];
    const std::string name = row["name"].Text(IngredientField(kind));
    SceneObject& jar = parent.AddChild(name + " Jar", place + kUp * kJarSize.y / 2.0f);
    IngredientObject& piece = MakeIngredient(jar, kind, "kitchen/" + row["model"].Text(), kJarSize);
    piece.niceName = name;
    // The matched word is cast straight to the enum, so the order of this list must agree with
    // PourType.
    piece.pourType = static_cast<PourType>(row["pours"].OneOf({"Liquid", "Powder", "Coarse", "LiquidThick"}));
    // Knocks can push the jar about but not topple it.
    jar.Require<Rigidbody>().constraints = freeze::kRotation;
    jar.Add<RestingPiece>();

    // Needs the model's "Liquid" part, which MakeIngredient has brought in by now.
    LiquidContainer& contents = AddContents(jar, row["color"].Colour(), kJarFill);
    contents.sourceIngredient = kind;
    jar.Add<EndlessContainer>();

    auto& spout = jar.Add<SplitController>();
    spout.liquidContainer = contents;
    spout.noSpill = spout.killOnCollide = true;
    spout.bottleneckRadius = kJarNeck / Length(Vec3(1));
    spout.topOffset = 0.14f * kKitchenScale;
    // Undoes the neck's size at the kitchen's scale: 1 / (0.2 * 0.1) = 50.
    spout.particleScale = 1 / (kJarNeck * kKitchenScale);
    const bool dry = piece.pourType == PourType::Powder || piece.pourType == PourType::Coarse;
    // `dry` is captured by value, as the stream may be built after this function has returned.
    spout.particlesPrefab = {"Stream", [dry](SceneObject& stream) { BuildStream(stream, dry); }};

    auto& aim = jar.Add<PourAim>();
    aim.spout = spout;
    // Vessels are sought under the jar's own parent, so a jar must share it with those it should
    // pour into.
    aim.surroundings = parent;

    auto& pickup = jar.Require<PickupObject>();
    pickup.pour = pickup.alwaysForward = true;
    pickup.OnStartPour.Wire(spout, [&spout] { spout.TogglePour(true); });
    pickup.OnStopPour.Wire(spout, [&spout] { spout.TogglePour(false); });
    pickup.OnStartPour.Wire(aim, &PourAim::StartAiming);
    pickup.OnStopPour.Wire(aim, &PourAim::StopAiming);
    return piece;
}

std::vector<IngredientStock> StockList(float pieceScale, Settling settling) {
    std::vector<IngredientStock> list = BlankStock();
    list.push_back({.name = "Batter", .ingredient = Ingredients::Batter});
    const auto make = settling == Settling::Resting ? MakeCounterPiece : MakePiece;
    for (IngredientStock& entry : list) {
        entry.icon = IngredientIcon(entry.ingredient);
        entry.pour = bool(IngredientData()["jars"][entry.name]);
        // Kinds without a size stay in the list with their icon and pour flag, but get no
        // template.
        if (!PieceSize(entry.ingredient)) continue;
        // Runs whenever a piece is spawned, long after the loop, so kind, scale and maker are
        // copied in rather than referring to the entry.
        entry.pieceTemplate = {entry.name + " Piece", [kind = entry.ingredient, pieceScale, make](SceneObject& object) {
                                   object.SetLocalScale(pieceScale);
                                   make(object, kind);
                               }};
    }
    return list;
}

}  // namespace mirelo
