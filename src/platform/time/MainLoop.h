#pragma once
// Drives a scene frame by frame: either with a fixed delta (headless runs and tests, as fast
// as the machine goes, repeatable) or on the wall clock paced to the target frame rate.

#include <functional>

namespace hh {

class Scene;

class MainLoop {
public:
    struct Settings {
        bool fixedDelta = true;
        double frameDelta = 1.0 / 60.0;  // seconds per frame in fixed mode
        double maxDelta = 1.0 / 3.0;     // longest frame counted in wall-clock mode
    };

    MainLoop(Scene& scene, Settings settings) : scene_(scene), settings_(settings) {}

    // Runs frames until keepRunning() returns false (checked before each frame).
    void Run(const std::function<bool()>& keepRunning);
    void RunFrames(int count);
    // Runs until the game time of the next frame would pass `seconds`.
    void RunUntil(double seconds);

private:
    double NextDelta();

    Scene& scene_;
    Settings settings_;
    double lastFrameStart_ = -1.0;
};

}  // namespace hh
