#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/math.h"

namespace mirelo {

/// A seeded stream of random numbers that is the same on every machine. The game's own is `Rng()`.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// Excludes `top`; `low` when the range is empty.
    int Range(int low, int top);
    /// An index into something of that size.
    int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

    template <class List>
    void Shuffle(List& list) {
        for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    std::uint64_t state;
};

/// The running game's one random source. Nothing that happens only while drawing may take from it.
Random& Rng();

}  // namespace mirelo
