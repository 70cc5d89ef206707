#pragma once
// The SDK layer's logger. Debug and warning lines follow StaticOtherConfig::IsDebugLog; error
// lines are always written. Safe on any thread (the native side logs from its own threads).

#include <string_view>

namespace hh::Varno {

class VRNDebugger {
public:
    static void LogDebug(std::string_view text);
    static void LogWarning(std::string_view text);
    // Writes "[Error] " followed by text as an error line.
    static void LogError(std::string_view text);
    // Switches the engine's whole log output on or off.
    static void SetEngineLogger(bool enable);
};

}  // namespace hh::Varno
