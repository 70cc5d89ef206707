/*
 * Forwards each call to the clock of the current scene, looked up afresh every time, so the values
 * follow a change of scene.
 */
#include "platform/time/Time.h"

#include "platform/scene/Scene.h"

namespace hh {

// Float steps grow with the value, to about 0.016 s past 131072 s; timeAsDouble keeps the
// precision.
float Time::time() {
    return static_cast<float>(Scene::Current().clock().time);
}
double Time::timeAsDouble() {
    return Scene::Current().clock().time;
}

float Time::deltaTime() {
    const GameClock& c = Scene::Current().clock();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}

float Time::fixedDeltaTime() {
    return static_cast<float>(Scene::Current().clock().fixedDeltaTime);
}
long long Time::frameCount() {
    return Scene::Current().clock().frameCount;
}
int Time::targetFrameRate() {
    return Scene::Current().clock().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Scene::Current().mutableClock().targetFrameRate = framesPerSecond;
}

}  // namespace hh
