#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/properties.h"

namespace mirelo {

class Pipeline;

/// Threads, each with a GL context and a pipeline of its own, that draw shares of a warm-up on other cores while the
/// main thread waits. The driver keeps what it translates for a program and state in its shader cache, where the main
/// context then finds it; a machine that cannot give them contexts has no helpers, and the main thread warms up alone.
class WarmUpHelpers {
public:
    /// Draws one of the pieces of a warm-up with a pipeline that lives for this warm-up only.
    using Work = std::function<void(Pipeline& pipeline, std::size_t piece)>;

    WarmUpHelpers(const Properties& globals, int count);
    ~WarmUpHelpers();
    WarmUpHelpers(const WarmUpHelpers&) = delete;
    WarmUpHelpers& operator=(const WarmUpHelpers&) = delete;

    /// One helper for each spare core, up to a few.
    static int CountForThisMachine();

    /// Runs `work` on each of `pieces`, spread over the helpers that have a context as each comes free, and returns
    /// when all are done; at once if none has a context.
    void Share(std::size_t pieces, const Work& work);

private:
    void Serve();
    /// Takes pieces until there are none left.
    void DoPieces();

    const Properties& globals;
    std::mutex mutex;
    std::condition_variable wake, settled;
    const Work* work = nullptr;
    std::size_t pieces = 0;
    std::atomic<std::size_t> nextPiece = 0;
    std::uint64_t round = 0;
    int started = 0, ready = 0, busy = 0;
    bool quitting = false;
    std::vector<std::thread> threads;
};

}  // namespace mirelo
