#pragma once
// Receives the publisher SDK's initialisation and focus answers (Java interface
// "com.varno.vrn.idal.IVRNProxyCallback"). Called on the native side's thread; every method
// writes its debug line there and queues its work for the main thread.

namespace hh::Varno {

class AndroidProxyCallback {
public:
    // Release the init callback (success and failure alike).
    void onInitSuccess();
    void onInitFail();
    // The focus callback with false.
    void onPause();
    void pauseGame();
    // The focus callback with true.
    void onResume();
    void resumeGame();
};

}  // namespace hh::Varno
