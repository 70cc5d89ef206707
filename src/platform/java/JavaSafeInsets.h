#pragma once
// JavaSafeInsets: the safe insets of the game's window on a phone, read through JNI from the
// Java half of this service, com.haunthide.game.SafeInsets (the Android project), whose
// `static int[] read(Object activity)` answers {top, bottom, left, right} in pixels: the
// system bars' insets, and from Android 9 at least the display cutout's safe insets.
//
// The class must be found on a thread that sees the application's classes: preload
// kHelperClass in JNI_OnLoad (JavaClass::Preload). Failures (no class, a Java exception, an
// answer of another shape) are one log line and no insets.

#include <jni.h>

#include <optional>

#include "platform/screen/Screen.h"

namespace hh {

class JavaSafeInsets {
public:
    static constexpr const char* kHelperClass = "com/haunthide/game/SafeInsets";

    // The window's insets; nullopt while the window has not been laid out, or after a failure.
    static std::optional<ScreenInsets> Read(JNIEnv* env, jobject activity);
    // Read, and when there is an answer, hands it to Screen. True when Screen got insets.
    static bool Apply(JNIEnv* env, jobject activity);
};

}  // namespace hh
