/*
 * Puts the SDK layer's log lines through the engine's Debug, testing StaticOtherConfig::IsDebugLog
 * at each debug or warning call, so a change of the switch takes effect from the next line.
 */
#include "sdk/config/VRNDebugger.h"

#include <string>

#include "platform/log/Debug.h"
#include "sdk/config/StaticOtherConfig.h"

namespace hh::Varno {

void VRNDebugger::LogDebug(std::string_view text) {
    if (StaticOtherConfig::IsDebugLog)
        Debug::Log(text);
}

void VRNDebugger::LogWarning(std::string_view text) {
    if (StaticOtherConfig::IsDebugLog)
        Debug::LogWarning(text);
}

void VRNDebugger::LogError(std::string_view text) {
    // Does not consult IsDebugLog, so switching debug lines off leaves errors in place.
    Debug::LogError("[Error] " + std::string(text));
}

void VRNDebugger::SetEngineLogger(bool enable) {
    Debug::SetEnabled(enable);
}

}  // namespace hh::Varno
