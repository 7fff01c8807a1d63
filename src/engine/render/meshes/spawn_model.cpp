/*
 * Turns a loaded model into scene objects and gives those with a mesh a renderer. `AddModel` makes
 * an object for each node, while `SpawnSkin` makes them only for nodes with a mesh and borrows its
 * bones from a skeleton that already stands. Both fill `ModelInstance::nodes` in the order of the
 * model's nodes and then call `AddRenderers`, which needs that list complete because skinned
 * renderers look up their bones in it. Materials come from `MaterialFor`, which shares them by a
 * key made of the whole description.
 */
#include "engine/render/meshes/spawn_model.h"

#include <fmt/core.h>

#include "engine/render/graphics.h"

namespace mirelo {
namespace {

constexpr float kGlassOpacity = 0.35f;

MaterialPtr MakeMaterial(const ModelMaterial& description) {
    const std::string& slot = description.name;
    // Returns early, so the colour, texture and other values of the description play no part for
    // water.
    if (slot == "water") return Material::Create("water");

    // Only fully opaque glass is thinned: an alpha of 1 becomes 0.35, while one of 0.6 was chosen
    // by the model and stays.
    const bool plainGlass = slot == "glass" && description.color.a == 1;
    const Color color = plainGlass ? description.color.WithAlpha(kGlassOpacity) : description.color;
    MaterialPtr material =
        Material::Toon(color, description.texture.empty() ? nullptr : Texture::Load(description.texture));
    material->name = slot;
    if (description.transparent) material->state.blend = Blend::Alpha;
    material->SetColor("_NightGlow", description.nightGlow);
    material->SetFloat("_Wind", description.wind);
    material->SetFloat("_Unlit", slot == "unlit" ? 1 : description.glow);
    material->SetFloat("_Outline", slot == "decal" ? 0 : description.outline);
    return material;
}

std::string KeyOf(Color color) {
    return fmt::format("{} {} {} {}", color.r, color.g, color.b, color.a);
}

std::string LastPart(std::string_view name) {
    // "animals/cat" gives "cat". Without a slash `rfind` returns `npos`, which wraps to 0 when 1
    // is added, so the whole name is kept.
    return std::string(name.substr(name.rfind('/') + 1));
}

MeshRenderer& AddRenderer(SceneObject& object, const ModelNode& node, const ModelInstance& instance) {
    const MaterialPtr material = MaterialFor(node.material);
    if (node.mesh->joints.empty() && node.mesh->blendShapes.empty())
        return object.Add<MeshRenderer>(node.mesh, material);

    auto& skin = object.Add<SkinnedMeshRenderer>(node.mesh, material);
    // Kept in the order of the model's joints, since a mesh refers to its bones by their place in
    // this list.
    for (const int joint : instance.model->joints) skin.bones.push_back(instance.nodes[joint]);
    skin.inverseBindMatrices = instance.model->inverseBindMatrices;
    return skin;
}

void AddRenderers(ModelInstance& instance) {
    // Sized to the nodes up front, so that one index serves the model's nodes, the objects and the
    // renderers alike.
    instance.renderers.resize(instance.nodes.size());
    for (std::size_t index = 0; index < instance.nodes.size(); ++index) {
        const ModelNode& node = instance.model->nodes[index];
        if (!node.mesh) continue;
        MeshRenderer& renderer = AddRenderer(*instance.nodes[index], node, instance);
        renderer.lods = node.lods;
        // All pieces of one instance share a group, so no outline is drawn where they meet.
        renderer.outlineGroup = instance.Id().slot;
        if (node.material.name == "decal") renderer.shadows = ShadowCasting::Off;
        instance.renderers[index] = renderer;
    }
}

SceneObject& AddNode(SceneObject& parent, const ModelNode& node) {
    SceneObject& object = parent.AddChild(node.name, node.position, node.rotation);
    object.SetLocalScale(node.scale);
    return object;
}

/// A bone of the skeleton that the body's own model built. What the body carries, such as an animal on its head, is
/// below it too, and has bones of the same names.
SceneObject* OwnBone(const ModelInstance& skeleton, std::string_view name) {
    // The first match wins when names repeat, and empty references are passed over.
    for (const Ref<SceneObject>& node : skeleton.nodes)
        if (node && node->name == name) return node;
    return nullptr;
}

}  // namespace

MaterialPtr MaterialFor(const ModelMaterial& description) {
    // The binding has to name every member, so a field added to `ModelMaterial` stops the build
    // here until it is dealt with. Put it in the key too, or descriptions that differ only in it
    // would share one material.
    const auto& [name, color, texture, glow, nightGlow, wind, outline, transparent] = description;
    const std::string key = fmt::format("model {} {} {} {} {} {} {} {}", name, KeyOf(color), texture, glow,
                                        KeyOf(nightGlow), wind, outline, transparent);
    return Use<Graphics>().SharedMaterial(key, [&] { return MakeMaterial(description); });
}

std::vector<MeshRenderer*> ModelInstance::Slot(std::string_view slotName) const {
    std::vector<MeshRenderer*> found;
    // Goes by the model's own description, so a renderer is still found after its material has
    // been swapped.
    for (std::size_t index = 0; index < renderers.size(); ++index)
        if (renderers[index] && model->nodes[index].material.name == slotName) found.push_back(renderers[index]);
    return found;
}

void ModelInstance::Tint(std::string_view slotName, Color color) const {
    // Set on the renderer and not on its material, which other models may share.
    for (MeshRenderer* renderer : Slot(slotName)) renderer->properties.SetColor("_BaseColor", color);
}

ModelInstance& AddModel(SceneObject& object, std::shared_ptr<const Model> model) {
    auto& instance = object.Add<ModelInstance>();
    instance.model = std::move(model);
    // A parent must come before its children in the model, because its object is looked up in the
    // list that this loop is still filling. A negative parent means the node hangs from `object`
    // itself.
    for (const ModelNode& node : instance.model->nodes)
        instance.nodes.push_back(AddNode(node.parent < 0 ? object : *instance.nodes[node.parent], node));
    AddRenderers(instance);
    return instance;
}

ModelInstance& AddModel(SceneObject& object, std::string_view name) {
    return AddModel(object, LoadModel(name));
}

SceneObject& SpawnModel(SceneObject& parent, std::string_view name, Vec3 localPosition, Quat localRotation) {
    // Loaded before the child is added, so a load that throws leaves no empty object behind.
    auto model = LoadModel(name);
    return AddModel(parent.AddChild(LastPart(name), localPosition, localRotation), std::move(model)).Owner();
}

SceneObject& SpawnSkin(SceneObject& body, std::string_view name) {
    const auto model = LoadModel(name);
    const auto& skeleton = body.Require<ModelInstance>();
    std::vector<Ref<SceneObject>> nodes(model->nodes.size());
    // A joint that the skeleton has no bone for stays null.
    for (const int joint : model->joints) nodes[joint] = OwnBone(skeleton, model->nodes[joint].name);

    SceneObject& skin = body.AddChild(LastPart(name));
    auto& instance = skin.Add<ModelInstance>();
    instance.model = model;
    instance.nodes = std::move(nodes);
    // These hang straight from `skin`, whatever their parent in the model: a mesh with bones is
    // placed by them and not by its own object.
    for (std::size_t index = 0; index < model->nodes.size(); ++index)
        if (model->nodes[index].mesh) instance.nodes[index] = AddNode(skin, model->nodes[index]);
    AddRenderers(instance);
    return skin;
}

}  // namespace mirelo
