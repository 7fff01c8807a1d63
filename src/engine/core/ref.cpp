/*
 * Hands each object a slot and a generation, which is how weak references notice that their target
 * is gone. Destroying an object raises its slot's generation and frees the slot, and the next
 * object made takes the slot freed last. The tables have no lock.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace mirelo {

// Made before, and destroyed after, any object with static storage.
[[gnu::init_priority(101)]] std::vector<std::uint32_t> ObjectId::generations;

namespace {
[[gnu::init_priority(101)]] std::vector<std::uint32_t> freeSlots;
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(ObjectId::generations.size()));
        // Generations start at 1 because 0 marks an id that names nothing.
        ObjectId::generations.push_back(1);
    }
    id = {freeSlots.back(), ObjectId::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    ++ObjectId::generations[id.slot];
    freeSlots.push_back(id.slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // Searching back from the first `<` leaves template arguments whole:
    // `mirelo::Ref<mirelo::Object>` becomes `Ref<mirelo::Object>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type is a pointer, so its name ends in `*`, which is dropped.
    name.pop_back();
    throw std::runtime_error("empty reference to " + name);
}

}  // namespace mirelo
