#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// A GL context with no window, current on this thread for as long as it lives: for tools, tests and benchmarks. Make
/// it before the runtime. Throws when the machine has none to give.
class OffscreenContext {
public:
    explicit OffscreenContext(Vec2i screenSize = {16, 16});
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    static bool IsCurrent();

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace mirelo
