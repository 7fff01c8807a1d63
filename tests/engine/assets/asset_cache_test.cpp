/*
 * Checks that a cache runs one load for callers that ask together, does not keep a failure as a
 * result, and that parallel jobs finish even when one throws.
 */
#include "engine/assets/asset_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/parallel.h"

namespace mirelo {
namespace {

using namespace std::chrono_literals;

TEST(AssetCacheTest, ThreadsThatAskAtOnceShareOneLoad) {
    AssetCache<int> cache;
    std::atomic<int> loads = 0;
    const auto load = [&] {
        ++loads;
        // The pause keeps the first load under way while the other threads ask; without it they
        // might simply find the finished value.
        std::this_thread::sleep_for(20ms);
        return 7;
    };
    std::vector<std::function<void()>> asks(8, [&] { EXPECT_EQ(*cache.Get("seven", load), 7); });
    RunInParallel(asks);
    EXPECT_EQ(loads, 1);
}

TEST(AssetCacheTest, AFailedLoadReachesItsCallerAndIsTriedAgain) {
    AssetCache<int> cache;
    EXPECT_THROW(cache.Get("late", []() -> int { throw std::runtime_error("damaged"); }), std::runtime_error);
    EXPECT_EQ(*cache.Get("late", [] { return 2; }), 2);
}

TEST(ParallelTest, EveryJobRunsAndTheFailureComesBack) {
    std::atomic<int> done = 0;
    std::vector<std::function<void()>> jobs(20, [&] { ++done; });
    jobs[3] = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(RunInParallel(jobs), std::runtime_error);
    // The job that throws replaces one of the twenty that count, which leaves 19.
    EXPECT_EQ(done, 19);
    RunInParallel({});
}

}  // namespace
}  // namespace mirelo
