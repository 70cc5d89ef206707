#pragma once
// The simulated publisher's own thread: answers posted from the main thread run there, in
// order, the way the real SDK calls back from its Java thread.
//
// Threaded mode: a worker thread owned by the queue runs each answer after its delay (wall
// clock; the advertisement overlay is shown for that long). The destructor stops the worker
// and joins it; answers not yet run are dropped.
// Gated mode: the worker thread runs the answers, but only while a caller waits for them:
// Post from any other thread returns once the answer, and the answers it posts, have run
// (WaitUntilIdle does the same for any left); delays are ignored. The answers' work reaches
// the main thread's queue before the request returns, so a run gets every answer at the
// same frame, however the threads are scheduled.
// Stepped mode: no thread. Answers wait until ReleaseAnswers runs them on the calling
// thread, delays ignored, so tests need neither threads nor sleeps.
//
// Whatever an answer throws is caught and written as an error line.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hh::Varno {

class SimulatedAnswerQueue {
public:
    enum class Mode { Threaded, Gated, Stepped };

    explicit SimulatedAnswerQueue(Mode mode);
    ~SimulatedAnswerQueue();
    SimulatedAnswerQueue(const SimulatedAnswerQueue&) = delete;
    SimulatedAnswerQueue& operator=(const SimulatedAnswerQueue&) = delete;

    Mode mode() const { return mode_; }

    // Any thread. delaySeconds: wall-clock wait before the answer runs (threaded mode only).
    void Post(std::function<void()> answer, double delaySeconds = 0.0);
    // Answers posted and not yet run.
    size_t Pending() const;
    // Stepped mode: runs the waiting answers, and those they post, on the calling thread;
    // returns how many ran. Threaded mode: does nothing and returns 0.
    int ReleaseAnswers();
    // Threaded and gated modes: blocks until every posted answer has run (gated: lets them
    // run). Stepped mode: returns at once.
    void WaitUntilIdle();

private:
    struct Answer {
        std::function<void()> call;
        double delaySeconds = 0.0;
    };

    void WorkerLoop();
    bool MayTake() const;  // under mutex_
    static void Run(const std::function<void()>& call);

    const Mode mode_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Answer> answers_;
    bool busy_ = false;
    bool open_ = false;  // gated mode: the worker may take answers
    bool stopping_ = false;
    std::thread worker_;  // last: starts after everything it uses exists
};

}  // namespace hh::Varno
