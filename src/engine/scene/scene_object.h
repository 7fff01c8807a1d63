#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace mirelo {

class Component;
class Scene;

/// Whether a search looks into inactive objects.
enum class Inactive { Skip, Include };

/// Whether an object that gets a new parent stays where it is in the world, or keeps its local pose.
enum class Keep { WorldPose, LocalPose };

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr const char* kUntagged = "Untagged";

/// One address for each class of component, which tells its components from all others.
template <class T>
inline constexpr char kComponentKind = 0;
using ComponentKind = const char*;

/// What a cast to one type gave for each class of component asked about so far: where in the class that type lies.
/// An open table, since it is asked many times in every frame.
class KindOffsets {
public:
    static constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();

    /// Null for a class not asked about yet.
    const std::ptrdiff_t* Find(ComponentKind kind) const {
        for (std::size_t slot = SlotOf(kind);; slot = (slot + 1) & (slots.size() - 1)) {
            if (slots[slot].kind == kind) return &slots[slot].offset;
            if (!slots[slot].kind) return nullptr;
        }
    }
    void Add(ComponentKind kind, std::ptrdiff_t offset);

private:
    struct Entry {
        ComponentKind kind = nullptr;
        std::ptrdiff_t offset = kNotOne;
    };

    std::size_t SlotOf(ComponentKind kind) const;

    std::vector<Entry> slots = std::vector<Entry>(64);  // a power of two, at most half full
    std::size_t used = 0;
};

/// The component as a `T`, or null, like a `dynamic_cast` (which null passes through). Whether a class of component is
/// a `T`, and where in it the `T` lies, never change, so each class pays for the cast only once: components are looked
/// up by type in every frame, and a cast that fails is dear. Components live on the main thread alone.
template <class T, class AnyComponent>  // a Component, which is only declared here
T* ComponentAs(AnyComponent* component) {
    if (!component) return nullptr;
    static KindOffsets offsets;
    const std::ptrdiff_t* known = offsets.Find(component->Kind());
    if (!known) {
        T* cast = dynamic_cast<T*>(component);
        offsets.Add(component->Kind(),
                    cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : KindOffsets::kNotOne);
        return cast;
    }
    if (*known == KindOffsets::kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + *known);
}

/// A named node of a scene: a pose, ordered children and components.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Hierarchy

    /// The child starts on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// Null at the top of a scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& TopParent();
    /// Null moves it to the top of its scene. A parent below this object is refused with an error.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Copy the list before re-parenting or adding children while going through it.
    const std::vector<SceneObject*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    Scene& GetScene() const;
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;

    /// The first object of that name anywhere below, active or not; "a/b" is a `b` somewhere below an `a`.
    SceneObject* Find(std::string_view name) const;
    /// Like `Find`, but throws when there is none.
    SceneObject& Require(std::string_view name) const;
    /// Visits this object, then all below it in hierarchy order, until `visit` returns true; returns where it stopped.
    /// A template, as searches by name visit every object and a call through `std::function` costs more than the visit.
    template <class Visit>
    SceneObject* Search(const Visit& visit, Inactive inactive = Inactive::Skip) {
        if (visit(*this)) return this;
        for (size_t i = 0; i < children.size(); ++i) {
            if (inactive == Inactive::Skip && !children[i]->activeSelf) continue;
            if (SceneObject* found = children[i]->Search(visit, inactive)) return found;
        }
        return nullptr;
    }
    void SetLayerRecursively(int newLayer);

    // Activity

    bool ActiveSelf() const { return activeSelf; }
    /// False while its scene or template is still being built.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the hooks at once, inside the call.
    void SetActive(bool active);

    // Components

    /// On an active object the new component is created and enabled at once; on one that is being built, when all of it
    /// is.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>(), T::kPriority, &kComponentKind<T>);
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = ComponentAs<T>(component.get())) return found;
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(TypeName(typeid(T)));
        return *found;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        AppendAll(all);
        return all;
    }

    /// Looks at this object, then below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) {
        SceneObject* holder = Search([](SceneObject& object) { return object.Get<T>() != nullptr; }, inactive);
        return holder ? holder->Get<T>() : nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        Search([&all](SceneObject& object) { return object.AppendAll(all), false; }, inactive);
        return all;
    }

    /// Looks at this object, then above it.
    template <class T>
    T* GetInParents(Inactive inactive = Inactive::Include) const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (inactive == Inactive::Skip && !object->activeInHierarchy) continue;
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { localPosition = position, Moved(); }
    void SetLocalRotation(Quat rotation) { localRotation = rotation, Moved(); }
    void SetLocalScale(Vec3 scale) { localScale = scale, Moved(); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, Quat rotation) { localPosition = position, SetLocalRotation(rotation); }

    const Mat4& WorldMatrix() const { return Resolved().worldMatrix; }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return Resolved().worldRotation; }
    /// The scale along the object's own axes; shear is lost.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation) { SetPosition(position), SetRotation(rotation); }
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes whenever the world pose may have, so that a service can tell cheaply that nothing moved.
    std::uint32_t PoseVersion() const { return Resolved().poseVersion; }
    /// From now on, the components here get `OnMoved`.
    void ReportMoves() { reportsMoves = true; }

    /// Bits for the hooks that a component's class overrides.
    enum Hook : std::uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4, kFirstFrameHook = 8 };

private:
    friend class Scene;
    friend class Scheduler;
    friend struct Template;

    explicit SceneObject(std::string name);

    template <class T>
    static constexpr std::uint8_t HooksOf() {
        // An override has another class in its type, or is private and cannot be named at all.
        using Inherited = void (*)(void(Component::*)());
        constexpr bool noPhysicsStep = requires(Inherited is) {
            is(&T::OnPhysicsStep);
        };
        constexpr bool noFrame = requires(Inherited is) {
            is(&T::OnFrame);
        };
        constexpr bool noLateFrame = requires(Inherited is) {
            is(&T::OnLateFrame);
        };
        constexpr bool noFirstFrame = requires(Inherited is) {
            is(&T::OnFirstFrame);
        };
        return (noPhysicsStep ? 0 : kPhysicsStepHook) | (noFrame ? 0 : kFrameHook) |
               (noLateFrame ? 0 : kLateFrameHook) | (noFirstFrame ? 0 : kFirstFrameHook);
    }

    template <class T>
    void AppendAll(std::vector<T*>& all) const {
        for (const auto& component : components)
            if (auto* found = ComponentAs<T>(component.get())) all.push_back(found);
    }

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks, int priority, ComponentKind kind);
    [[noreturn]] void ThrowMissing(std::string_view what) const;
    void MoveUnder(SceneObject& newParent, Keep keep);
    /// Ends the building of this object: it and all below it come alive.
    void Awaken();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    /// Runs the last hooks of everything here and below.
    void Finish();

    void Moved() {
        if (!poseStale) MarkStale();
    }
    void MarkStale();
    const SceneObject& Resolved() const {
        if (poseStale) Resolve();
        return *this;
    }
    void Resolve() const;

    // What moving an object touches comes first, to share a cache line.
    Quat localRotation;
    Vec3 localPosition;
    mutable bool poseStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool beingBuilt = false;
    bool reportsMoves = false;
    Vec3 localScale{1};
    mutable std::uint32_t poseVersion = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // owned
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;  // set only on the hidden object at the top of a scene

public:
    std::string name;
    std::string tag = kUntagged;
    int layer = 0;
};

/// Removes the object and all below it at the end of the frame, or of the first frame after that much game time.
void Destroy(SceneObject& object, float afterSeconds = 0);

/// A recipe for an object that the game makes while it runs.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
    /// Builds the object whole, under `parent` or in the active scene, then runs its hooks.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, with a world pose that is in place before any hook runs.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    SceneObject& Build(SceneObject* parent) const;
};

}  // namespace mirelo
