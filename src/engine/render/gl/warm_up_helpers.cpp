#include "engine/render/gl/warm_up_helpers.h"

#include <algorithm>
#include <optional>

// Under a sanitizer the heap is the sanitizer's own: glibc's is never set up, and trimming it from two helpers at
// once reads its bins half made.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MIRELO_TRIMS_GLIBC_HEAP 1
#include <malloc.h>
#endif

#include "engine/render/gl/pipeline.h"
#include "engine/render/offscreen_context.h"

namespace mirelo {
namespace {

/// The village's warm-up has some eighty pieces, together six seconds or so of one core and the longest over half a
/// second: with seven helpers and the main thread each share comes near that longest piece, and more would only add
/// the 45 MB or so that each helper holds while it works.
constexpr int kMostHelpers = 7;

/// The software driver's freed memory is kept for reuse, and a helper's stays with its thread's heap after it ends.
void GiveFreedMemoryBack() {
#ifdef MIRELO_TRIMS_GLIBC_HEAP
    malloc_trim(0);
#endif
}

}  // namespace

WarmUpHelpers::WarmUpHelpers(const Properties& globals, std::string renderer, int count,
                             std::chrono::milliseconds idleBeforeLeaving)
    : globals(globals),
      renderer(std::move(renderer)),
      count(count),
      idleBeforeLeaving(idleBeforeLeaving),
      idleSince(std::chrono::steady_clock::now()) {
    MakeThreads();
}

WarmUpHelpers::~WarmUpHelpers() {
    Finish();
    {
        const std::lock_guard lock(mutex);
        quitting = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

int WarmUpHelpers::CountForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMostHelpers);
}

void WarmUpHelpers::MakeThreads() {
    for (int helper = 0; helper < count; ++helper) threads.emplace_back([this] { Serve(); });
}

void WarmUpHelpers::MakeAgainIfAllLeft(std::unique_lock<std::mutex>& lock) {
    settled.wait(lock, [&] { return !leaving || ready == 0; });
    if (ready > 0 || cannotDraw || threads.empty()) return;
    std::vector<std::thread> left = std::exchange(threads, {});
    started = 0;
    leaving = false;
    idleSince = std::chrono::steady_clock::now();
    lock.unlock();
    for (std::thread& thread : left) thread.join();
    MakeThreads();
    lock.lock();
}

int WarmUpHelpers::Holding() {
    const std::lock_guard lock(mutex);
    return ready;
}

void WarmUpHelpers::Start(std::size_t pieceCount, Work given) {
    std::unique_lock lock(mutex);
    const auto allStarted = [&] { return started == static_cast<int>(threads.size()); };
    settled.wait(lock, allStarted);
    if (pieceCount == 0) return;
    MakeAgainIfAllLeft(lock);
    settled.wait(lock, allStarted);
    if (ready == 0) return;
    work = std::move(given);
    startingGlobals = globals;
    pieces = pieceCount;
    nextPiece = 0;
    busy = ready;
    ++round;
    wake.notify_all();
}

void WarmUpHelpers::Finish(Pipeline* alongside) {
    // The work is the caller's own and is only cleared below, by the caller.
    if (alongside && work)
        for (std::size_t piece = nextPiece++; piece < pieces; piece = nextPiece++) work(*alongside, piece);
    std::unique_lock lock(mutex);
    settled.wait(lock, [&] { return busy == 0; });
    work = nullptr;
    startingGlobals = {};
}

void WarmUpHelpers::Serve() {
    std::optional<OffscreenContext> context;
    try {
        context.emplace();
    } catch (const std::exception&) {
        // Then this helper never works: the main thread draws its share.
    }
    if (context && renderer != reinterpret_cast<const char*>(glGetString(GL_RENDERER))) context.reset();
    std::unique_lock lock(mutex);
    ++started;
    ready += context.has_value();
    cannotDraw |= !context;
    settled.notify_all();
    if (!context) return;
    for (std::uint64_t seen = round; WaitForRound(lock, seen);) {
        seen = round;
        lock.unlock();
        DoPieces();
        lock.lock();
        if (--busy > 0) continue;
        idleSince = std::chrono::steady_clock::now();
        settled.notify_all();
        wake.notify_all();
    }
    // Decided under the lock, so that no warm-up counts on a helper that is leaving; the others leave with it, so that
    // the next warm-up makes them all again rather than going on with those that stayed.
    leaving = true;
    wake.notify_all();
    --ready;
    settled.notify_all();
    lock.unlock();
    context.reset();
    GiveFreedMemoryBack();
}

bool WarmUpHelpers::WaitForRound(std::unique_lock<std::mutex>& lock, std::uint64_t seen) {
    while (!quitting && !leaving && round == seen) {
        // Idle only once the last round is over, and from its end, as every other helper.
        if (busy > 0) {
            wake.wait(lock);
            continue;
        }
        const auto leavingAt = idleSince + idleBeforeLeaving;
        if (wake.wait_until(lock, leavingAt) == std::cv_status::timeout && busy == 0 &&
            idleSince + idleBeforeLeaving <= leavingAt)
            break;
    }
    return !quitting && !leaving && round != seen;
}

void WarmUpHelpers::DoPieces() {
    try {
        // Commands may set global values.
        Properties ownGlobals = startingGlobals;
        DrawStats stats;
        Pipeline pipeline(ownGlobals, stats);
        for (std::size_t piece = nextPiece++; piece < pieces; piece = nextPiece++) work(pipeline, piece);
        glFinish();
    } catch (const std::exception&) {
        // Nothing is lost: the main thread's own warm-up draws everything after this.
    }
}

}  // namespace mirelo
