#pragma once
// Process-wide switches of the SDK layer.

#include <atomic>
#include <cstdint>

namespace hh::Varno {

class StaticOtherConfig {
public:
    // Debug and warning lines of VRNDebugger are written only while this is true. Set by
    // VRNSDKManager::SetLogEnable; read on any thread (the native side logs from its own).
    static inline std::atomic<bool> IsDebugLog{true};
    // Level at which the review pop-up is offered on the first launch; -1: never. Main thread.
    static inline int32_t FirstLoginPopLevel = -1;
    // The same for every later launch.
    static inline int32_t OtherLoginPopLevel = -1;
};

}  // namespace hh::Varno
