/*
 * Runs the callback handed to Init before returning, skipping an empty one, which would throw if
 * called.
 */
#include "sdk/native/VRNNativeInterfaceDefault.h"

namespace hh::Varno {

void VRNNativeInterfaceDefault::Init(std::function<void()> callback) {
    if (callback)
        callback();
}

}  // namespace hh::Varno
