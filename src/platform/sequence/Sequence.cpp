/*
 * Records in the promise what a coroutine waits for, and manages ownership of its frame. Each
 * co_await stores its wait kind and the current frame, then suspends; the runner reads these
 * fields later to decide when to resume. Without a current scene, time and frame count as 0.
 */
#include "platform/sequence/Sequence.h"

#include "platform/scene/Scene.h"

namespace hh {
namespace {

long long CurrentFrame() {
    Scene* s = Scene::TryCurrent();
    return s ? s->clock().frameCount : 0;
}

double CurrentTime() {
    Scene* s = Scene::TryCurrent();
    return s ? s->clock().time : 0.0;
}

}  // namespace

std::suspend_always Sequence::promise_type::await_transform(Wait wait) {
    waitKind = WaitKind::Time;
    // The deadline is absolute game time: Wait(2) begun at 3.0 is due at 5.0.
    resumeAt = CurrentTime() + wait.seconds;
    suspendedFrame = CurrentFrame();
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::Frame;
    suspendedFrame = CurrentFrame();
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Until until) {
    waitKind = WaitKind::Predicate;
    predicate = std::move(until.predicate);
    suspendedFrame = CurrentFrame();
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence sub) {
    waitKind = WaitKind::Child;
    // The promise owns the child's frame from here until the runner takes it.
    child = sub.Release();
    suspendedFrame = CurrentFrame();
    return {};
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

}  // namespace hh
