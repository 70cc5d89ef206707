#pragma once
// What the game needs on a phone before its first load, where there is no command line: the
// package's assets through the activity's asset manager, the save in the app's internal
// storage, and a portrait screen. SDL's activity loads libmain.so and calls SDL_main (main.cpp
// on Android), which calls Prepare and then runs exactly what the desktop runs; the desktop's
// --assets-package puts the package reader where AndroidAssetReader goes here.
//
// Built for Android only (and compiled against stand-ins of the NDK and SDL by a test).

#if defined(__ANDROID__)

#include <string>

#include "app/CommandLine.h"

namespace hh {

class AndroidStart {
public:
    // Installs the package's asset reader and points options at the internal storage's save.
    // False with the reason in error when the activity gives no asset manager or storage.
    static bool Prepare(CommandLine& options, std::string& error);
    // Gives Screen the window's safe insets (system bars, display cutout) when the window has
    // been laid out; the runner calls it whenever the screen may have changed.
    static void ReadSafeInsets();
};

}  // namespace hh

#endif
