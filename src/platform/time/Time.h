#pragma once
// Game time of the current scene. Time starts at 0 in the first frame and advances by the
// frame delta; inside a fixed step deltaTime is the fixed delta.

namespace hh {

class Time {
public:
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float fixedDeltaTime();
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace hh
