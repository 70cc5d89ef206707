#pragma once
// LoadWorkers: a few threads that run the loading jobs posted to them, started together before
// anything loads. Starting a thread waits while any thread of the process is opening a shared
// library (the window's first steps open the GL driver, for tens of milliseconds), so the
// threads a load will need are all started before the window opens.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hh {

class LoadWorkers {
public:
    // `count` threads (at least one).
    explicit LoadWorkers(unsigned count);
    // Waits for the posted jobs, then stops the threads.
    ~LoadWorkers();
    LoadWorkers(const LoadWorkers&) = delete;
    LoadWorkers& operator=(const LoadWorkers&) = delete;

    // Queues a job; a free worker runs it. Jobs must not throw. Any thread.
    void Post(std::function<void()> job);
    // Runs queued jobs on this thread too, and returns once every job posted so far is done.
    void Wait();

private:
    bool RunOne(std::unique_lock<std::mutex>& lock);
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was posted, or stop
    std::condition_variable idle_;  // a job finished
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace hh
