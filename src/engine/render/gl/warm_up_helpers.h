#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/properties.h"

namespace mirelo {

class Pipeline;

/// Threads, each with a GL context and a pipeline of its own, that draw pieces of a warm-up on other cores alongside
/// the main thread. The driver keeps what it translates for a program and state in its shader cache, where the main
/// context then finds it; a machine that cannot give them contexts has no helpers, and the main thread warms up alone.
/// They only read what the game holds, so the game's own code must not run between `Start` and `Finish`; nor may a
/// piece ask the game's objects for anything that is worked out or cached when first asked, such as a place or a
/// component: the main thread works that out before `Start`. Each context holds tens of megabytes, so helpers left
/// idle for `idleBeforeLeaving` after a warm-up give their contexts back and end, all together; the next `Start` makes
/// them all again, which takes far less than what they save.
class WarmUpHelpers {
public:
    /// Long enough for the loading screen's scenes to follow one another, short of the first minutes of play.
    static constexpr std::chrono::milliseconds kIdleBeforeLeaving{2000};

    /// Draws one of the pieces of a warm-up with a pipeline that lives for this warm-up only.
    using Work = std::function<void(Pipeline& pipeline, std::size_t piece)>;

    /// Helpers whose contexts draw with another renderer than `renderer`, which caches apart, are left idle.
    WarmUpHelpers(const Properties& globals, std::string renderer, int count,
                  std::chrono::milliseconds idleBeforeLeaving = kIdleBeforeLeaving);
    ~WarmUpHelpers();
    WarmUpHelpers(const WarmUpHelpers&) = delete;
    WarmUpHelpers& operator=(const WarmUpHelpers&) = delete;

    /// One helper for each spare core, up to a few.
    static int CountForThisMachine();

    /// Sets the helpers that have a context to run `work` on each of `pieces`, as each comes free.
    void Start(std::size_t pieceCount, Work work);
    /// Returns when all the pieces are done; at once if no helper has a context. With `alongside`, the calling thread
    /// takes pieces too, so that it translates its share rather than waiting and then translating all again.
    void Finish(Pipeline* alongside = nullptr);
    /// How many hold a context now.
    int Holding();

private:
    void MakeThreads();
    /// Once the helpers have all left, joins them and makes them again, unless their contexts could never draw.
    void MakeAgainIfAllLeft(std::unique_lock<std::mutex>& lock);
    void Serve();
    /// Whether a new round came before the helpers had been idle for `idleBeforeLeaving`, counted from the end of the
    /// last round for all of them alike, so that they leave together.
    bool WaitForRound(std::unique_lock<std::mutex>& lock, std::uint64_t seen);
    /// Takes pieces until there are none left.
    void DoPieces();

    const Properties& globals;
    const std::string renderer;
    const int count;
    const std::chrono::milliseconds idleBeforeLeaving;
    /// The main thread's global values as the pieces started: each helper draws with a copy.
    Properties startingGlobals;
    std::mutex mutex;
    std::condition_variable wake, settled;
    Work work;
    std::size_t pieces = 0;
    std::atomic<std::size_t> nextPiece = 0;
    std::uint64_t round = 0;
    int started = 0, ready = 0, busy = 0;
    bool quitting = false;
    /// Set once one helper has left, as the rest then do; cleared as they are made again.
    bool leaving = false;
    std::chrono::steady_clock::time_point idleSince;
    /// Set when a helper had no context or one on another renderer: making them again would gain nothing.
    bool cannotDraw = false;
    std::vector<std::thread> threads;
};

}  // namespace mirelo
