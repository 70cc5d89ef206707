#include "platform/time/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/scene/Scene.h"

namespace hh {
namespace {

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void MainLoop::Run(const std::function<bool()>& keepRunning) {
    while (keepRunning())
        scene_.Frame(NextDelta());
}

void MainLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        scene_.Frame(NextDelta());
}

void MainLoop::RunUntil(double seconds) {
    while (scene_.clock().frameCount == 0 ||
           scene_.clock().time + settings_.frameDelta <= seconds + 1e-9) {
        scene_.Frame(NextDelta());
    }
}

double MainLoop::NextDelta() {
    if (settings_.fixedDelta)
        return settings_.frameDelta;
    // Pace to the target frame rate, then measure what the frame really took.
    int fps = scene_.clock().targetFrameRate;
    double now = WallSeconds();
    if (lastFrameStart_ >= 0.0 && fps > 0) {
        double due = lastFrameStart_ + 1.0 / fps;
        if (now < due) {
            std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
            now = WallSeconds();
        }
    }
    double dt = lastFrameStart_ < 0.0 ? 1.0 / std::max(fps, 1) : now - lastFrameStart_;
    lastFrameStart_ = now;
    // Whole microseconds: a recorded session keeps the step exactly in a few bytes.
    return std::round(std::clamp(dt, 0.0, settings_.maxDelta) * 1e6) / 1e6;
}

}  // namespace hh
