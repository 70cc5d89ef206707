/*
 * Checks that Wait and the destructor both hold until the posted jobs have run, by counting
 * finished jobs in an atomic that outlives the pool.
 */
#include "app/LoadWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace hh {
namespace {

TEST(LoadWorkersTest, WaitReturnsOnceEveryJobPostedSoFarHasRun) {
    LoadWorkers workers(3);
    std::atomic<int> done{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 200; ++i) {
        workers.Post([&] {
            {
                std::lock_guard lock(mutex);
                // The set is shared by the workers and needs the lock; the counter is atomic and
                // does not.
                threads.insert(std::this_thread::get_id());
            }
            ++done;
        });
    }
    workers.Wait();
    EXPECT_EQ(done.load(), 200);
    // A job may post more; Wait covers them too. Waiting again with nothing left returns.
    workers.Post([&] { workers.Post([&] { done += 10; }); });
    workers.Wait();
    EXPECT_EQ(done.load(), 210);
    workers.Wait();
    // Which workers get a job is up to the scheduler, so only one thread is certain.
    EXPECT_GE(threads.size(), 1u);
}

TEST(LoadWorkersTest, GoingAwayFinishesThePostedJobs) {
    std::atomic<int> done{0};
    {
        LoadWorkers workers(2);
        for (int i = 0; i < 50; ++i)
            workers.Post([&] { ++done; });
    }
    EXPECT_EQ(done.load(), 50);
}

}  // namespace
}  // namespace hh
