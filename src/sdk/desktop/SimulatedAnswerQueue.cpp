/*
 * Runs posted answers in posting order, on a worker thread or, in stepped mode, on the thread that
 * calls ReleaseAnswers. mutex_ guards the deque and the flags; wake_ tells the worker about new
 * answers, an opened gate or a stop, and idle_ tells waiters that an answer has finished. Answers
 * run without the lock held, so they may post more.
 */
#include "sdk/desktop/SimulatedAnswerQueue.h"

#include <chrono>
#include <exception>
#include <string>

#include "sdk/config/VRNDebugger.h"

namespace hh::Varno {

SimulatedAnswerQueue::SimulatedAnswerQueue(Mode mode) : mode_(mode) {
    if (mode_ != Mode::Stepped)
        worker_ = std::thread([this] { WorkerLoop(); });
}

SimulatedAnswerQueue::~SimulatedAnswerQueue() {
    {
        // Set under the lock so the worker cannot test the flag, miss the notification and then
        // sleep for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void SimulatedAnswerQueue::Post(std::function<void()> answer, double delaySeconds) {
    {
        std::lock_guard lock(mutex_);
        answers_.push_back({std::move(answer), delaySeconds});
    }
    wake_.notify_all();
    // Gated: the answer is sent at once, while the caller waits, as a quick publisher would;
    // an answer that posts another runs on without waiting for itself.
    if (mode_ == Mode::Gated && std::this_thread::get_id() != worker_.get_id())
        WaitUntilIdle();
}

size_t SimulatedAnswerQueue::Pending() const {
    std::lock_guard lock(mutex_);
    // A running answer has already left the deque, so busy_ adds it back to the count.
    return answers_.size() + (busy_ ? 1 : 0);
}

int SimulatedAnswerQueue::ReleaseAnswers() {
    if (mode_ != Mode::Stepped)
        return 0;
    int ran = 0;
    while (true) {
        Answer answer;
        {
            std::lock_guard lock(mutex_);
            if (answers_.empty())
                return ran;
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        Run(answer.call);
        ++ran;
    }
}

void SimulatedAnswerQueue::WaitUntilIdle() {
    if (mode_ == Mode::Stepped)
        return;
    std::unique_lock lock(mutex_);
    if (mode_ == Mode::Gated && !answers_.empty()) {
        open_ = true;
        wake_.notify_all();
    }
    // An answer that posts another does so before busy_ is cleared, so the wait covers the whole
    // chain.
    idle_.wait(lock, [this] { return stopping_ || (answers_.empty() && !busy_); });
    open_ = false;
}

bool SimulatedAnswerQueue::MayTake() const {
    return !answers_.empty() && (mode_ != Mode::Gated || open_);
}

void SimulatedAnswerQueue::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || MayTake(); });
        if (stopping_)
            break;
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        // Set before the lock is released, so no waiter can find the deque empty and take the
        // queue for idle.
        busy_ = true;
        if (answer.delaySeconds > 0.0 && mode_ == Mode::Threaded) {
            // The advertisement is on screen meanwhile; stopping cuts the wait short.
            wake_.wait_for(lock, std::chrono::duration<double>(answer.delaySeconds),
                           [this] { return stopping_; });
            if (stopping_)
                break;
        }
        lock.unlock();
        Run(answer.call);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
    // busy_ is still set here when a stop has cut a delay short.
    busy_ = false;
    idle_.notify_all();
}

void SimulatedAnswerQueue::Run(const std::function<void()>& call) {
    // An exception leaving the worker's thread function would end the process through
    // std::terminate.
    try {
        call();
    } catch (const std::exception& e) {
        VRNDebugger::LogError(std::string("simulated publisher: ") + e.what());
    } catch (...) {
        VRNDebugger::LogError("simulated publisher: unknown error in an answer");
    }
}

}  // namespace hh::Varno
