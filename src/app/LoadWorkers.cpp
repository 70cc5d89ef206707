/*
 * Runs queued jobs on a fixed set of threads that share one queue under one mutex. Post adds at
 * the back; RunOne takes from the front and releases the lock while the job runs. running_ counts
 * jobs taken but unfinished, which lets Wait tell an empty queue from finished work.
 */
#include "app/LoadWorkers.h"

#include <algorithm>

namespace hh {

LoadWorkers::LoadWorkers(unsigned count) {
    for (unsigned i = 0; i < std::max(count, 1u); ++i)
        threads_.emplace_back([this] { WorkerLoop(); });
}

LoadWorkers::~LoadWorkers() {
    Wait();
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so no worker can miss it between testing its wait condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void LoadWorkers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void LoadWorkers::Wait() {
    std::unique_lock lock(mutex_);
    while (RunOne(lock)) {
    }
    // The queue can be empty while workers still run the last jobs.
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

// Takes the next job and runs it without the lock; false when there was none.
bool LoadWorkers::RunOne(std::unique_lock<std::mutex>& lock) {
    if (jobs_.empty())
        return false;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    --running_;
    if (jobs_.empty() && running_ == 0)
        idle_.notify_all();
    return true;
}

void LoadWorkers::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_ && jobs_.empty())
            return;
        RunOne(lock);
    }
}

}  // namespace hh
