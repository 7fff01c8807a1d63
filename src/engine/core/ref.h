#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace mirelo {

/// Names one object for good: a slot is used again, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Alive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

    /// The generation now living in each slot.
    static std::vector<std::uint32_t> generations;
};

/// The base of everything that a `Ref` can point at. Made and destroyed on the main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

/// A class's name as written in the code, without its namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference that reads as null once its target is destroyed. Using an empty one throws. It converts to a plain
/// pointer, so it can be tested and compared like one; `T` may be only declared, except where the Ref is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), id(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id.Alive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.Alive()) ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    ObjectId id;
};

}  // namespace mirelo
