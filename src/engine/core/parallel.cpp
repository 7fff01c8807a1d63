/*
 * Shares a list of jobs among threads that each take the next index from an atomic counter until
 * none is left.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace mirelo {

void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The core count may be reported as 0, hence the floor of 1. The calling thread is one of the
    // helpers: 3 jobs on 8 cores start 2 threads.
    const std::size_t helpers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u), jobs.size());
    std::vector<std::jthread> threads;
    for (std::size_t helper = 1; helper < helpers; ++helper) threads.emplace_back(work);
    work();
    // Destroying the threads joins them, so `failure` is final and can be read without the lock.
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace mirelo
