/*
 * Keeps the tree of objects: who owns whom, which objects are active, and where they stand in the
 * world. A parent owns its children through plain pointers, and a scene's hidden root is the one
 * object without a parent. Activity flows down: the flags of the whole subtree are written first,
 * and only then do the components' hooks run. Poses are lazy: a move just marks the subtree stale,
 * and a later read computes the matrix from the parents down. Objects from a template are built
 * asleep and woken by Awaken once they are whole.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace mirelo {
namespace {

// An axis scaled to zero gives 0 instead of an infinity that would spoil the matrices.
Vec3 SafeDivide(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // The list is emptied before the first delete, so a destructor that looks at the children
    // never meets a freed one.
    for (SceneObject* child : std::exchange(children, {})) delete child;
    // One at a time, so that a destructor which looks at the others finds a whole list.
    while (!components.empty()) {
        const auto last = std::move(components.back());
        components.pop_back();
    }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Copied without running hooks, as the new child has no components yet. Under a parent that is
    // asleep it starts asleep.
    child.activeInHierarchy = activeInHierarchy;
    child.SetLocalPose(position, rotation);
    return child;
}

SceneObject& SceneObject::TopParent() {
    return Parent() ? Parent()->TopParent() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    // Hanging an object under itself or its own descendant would close a ring cut off from the
    // scene.
    if (newParent && newParent->IsWithin(*this)) return LogError("{} cannot hang under {}", Path(), newParent->Path());
    MoveUnder(newParent ? *newParent : GetScene().Root(), keep);
}

void SceneObject::MoveUnder(SceneObject& newParent, Keep keep) {
    if (&newParent == parent) return;
    // The world pose has to be read before the parent changes, because it is computed through the
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    // Needed for Keep::LocalPose too: no setter runs there, yet the world pose changes.
    Moved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // At local scale 1, WorldScale() gives what the new parents contribute. An object of world
        // scale 6 under a parent of scale 2 thus gets the local scale 6 / 2 = 3.
        SetLocalScale(1);
        SetLocalScale(SafeDivide(scale, WorldScale()));
    }
    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(Inactive::Include))
        if (component->created && !component->finished)
            Guarded(*component, "OnParentChanged", [component] { component->OnParentChanged(); });
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts places after the object was taken out: in A, B, C, moving A to 1 gives B,
    // A, C. Values out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Scene& SceneObject::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (SceneObject* child : children) {
        const std::string& own = child->name;
        if (own == wanted) return child;
        // The size test comes first, so the character after the name exists. For "arm/hand", a
        // child "arm" leads on to a search for "hand" below it, while a child "ar" does not.
        const bool leads = wanted.size() > own.size() && wanted[own.size()] == '/' && wanted.starts_with(own);
        if (SceneObject* found = leads ? child->Find(wanted.substr(own.size() + 1)) : nullptr) return found;
        // If the rest of the path is not found there, the whole of it may still start further
        // down.
        if (SceneObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Require(std::string_view wanted) const {
    SceneObject* found = Find(wanted);
    if (!found) ThrowMissing(fmt::format("object \"{}\"", wanted));
    return *found;
}

void SceneObject::ThrowMissing(std::string_view what) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), what));
}

void SceneObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (SceneObject* child : children) child->SetLayerRecursively(newLayer);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::Awaken() {
    beingBuilt = false;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Every flag is right before the first hook runs, so hooks can search and switch other objects.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    constexpr int kAgeBits = Scheduler::kAgeBits;
    // The low bits are left out of the comparison, so components that differ only there stay in
    // the order in which the hierarchy was walked.
    std::ranges::stable_sort(changed, {}, [](const Component* component) { return component->order >> kAgeBits; });
    for (Component* component : changed) component->Settle();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active = activeSelf && !beingBuilt && (!parent || parent->activeInHierarchy);
    // An unchanged flag ends the walk, since objects below depend on those above only through it.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        // Routines stop while the changes are still being collected, before Settle is called on
        // any component.
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : children) child->CollectActivityChanges(changed);
}

std::size_t KindOffsets::SlotOf(ComponentKind kind) const {
    // Fibonacci hashing spreads the addresses, whose low bits are much alike.
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15u;
    // The mask works only because the table's size is a power of two: 64 slots give indices 0 to
    // 63.
    return std::size_t(reinterpret_cast<std::uintptr_t>(kind) * kGoldenRatio >> 32) & (slots.size() - 1);
}

// Duplicates are not looked for, so a kind may be added only after Find returned null for it.
void KindOffsets::Add(ComponentKind kind, std::ptrdiff_t offset) {
    // At 64 slots the 33rd entry doubles the table. The free slots are what ends the probing in
    // Find for an unknown kind. Slots depend on the size, so the old entries are added anew.
    if (2 * (used + 1) > slots.size()) {
        std::vector<Entry> old = std::exchange(slots, std::vector<Entry>(2 * slots.size()));
        used = 0;
        for (const Entry& entry : old)
            if (entry.kind) Add(entry.kind, entry.offset);
    }
    std::size_t slot = SlotOf(kind);
    while (slots[slot].kind) slot = (slot + 1) & (slots.size() - 1);
    slots[slot] = {kind, offset};
    ++used;
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks, int priority, ComponentKind kind) {
    component->owner = this;
    component->hooks = hooks;
    component->kind = kind;
    component->order = Use<Scheduler>().NextOrder(priority);
    // Settle comes last, when the component has its owner and order and can be found in the list
    // by its own hooks.
    components.emplace_back(std::move(component))->Settle();
}

void SceneObject::Finish() {
    SetActive(false);
    // A last hook may rescue an object by moving it out, or hang another one here.
    for (bool again = true; again;) {
        again = false;
        for (Component* component : GetAllInChildren<Component>(Inactive::Include)) {
            // The list is a snapshot, so a component may have been finished or moved out by a hook
            // since it was taken. The passes repeat until one finds nothing left to finish.
            if (component->finished || !component->owner->IsWithin(*this)) continue;
            component->Finish();
            again = true;
        }
    }
}

// Moved calls this only for a fresh pose, since below a stale object everything is stale already.
// Ten moves with no read in between therefore walk the tree and send OnMoved once.
void SceneObject::MarkStale() {
    poseStale = true;
    if (reportsMoves)
        for (const auto& component : components) component->OnMoved();
    for (SceneObject* child : children) child->Moved();
}

void SceneObject::Resolve() const {
    worldMatrix = PoseMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const SceneObject* above = Parent()) {
        // WorldMatrix() brings the parent up to date, which is why its worldRotation can be read
        // directly afterwards.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * localRotation;
    }
    poseStale = false;
    ++poseVersion;
}

Vec3 SceneObject::WorldScale() const {
    if (!Parent()) return localScale;
    // Rotation() also refreshes worldMatrix, so it must be called before the matrix is read below.
    // Projecting on the axes, unlike taking lengths, keeps the sign of a mirrored scale.
    const Mat3 axes = glm::mat3_cast(Rotation());
    return {Dot(axes[0], Vec3(worldMatrix[0])), Dot(axes[1], Vec3(worldMatrix[1])), Dot(axes[2], Vec3(worldMatrix[2]))};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn out: under a parent turned by 90 degrees, a world turn of 120 about
    // the same axis becomes a local 30.
    SetLocalRotation(glm::normalize(Parent() ? Inverse(parent->Rotation()) * rotation : rotation));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // Without a direction to look in, the rotation stays as it was.
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Mat3 axes(WorldMatrix());
    // A parent flattened to zero on an axis has no inverse; the point then becomes the local
    // origin.
    return glm::determinant(axes) != 0 ? glm::inverse(axes) * (point - Position()) : Vec3(0);
}

void Destroy(SceneObject& object, float afterSeconds) {
    Use<Scheduler>().DestroyLater(object, afterSeconds);
}

SceneObject& Template::Build(SceneObject* parent) const {
    if (!build) throw std::runtime_error("empty template " + name);
    SceneObject& object = parent ? parent->AddChild(name) : Use<Scenes>().Active().Add(name);
    object.beingBuilt = true;
    // AddChild copied the parent's flag, which may be true. Clearing it before the recipe runs
    // keeps the components and children it adds asleep until Awaken.
    object.activeInHierarchy = false;
    build(object);
    return object;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = Build(parent);
    object.Awaken();
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& object = Build(parent);
    object.SetPose(position, rotation);
    object.Awaken();
    return object;
}

}  // namespace mirelo
