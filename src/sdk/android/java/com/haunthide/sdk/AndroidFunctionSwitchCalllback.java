package com.haunthide.sdk;

import com.varno.vrn.idal.GameFunctionSwitchCallback;

/**
 * Hands the function switches to the game's native proxy of the same name.
 * The publisher calls it on its own threads; each method goes straight to native code,
 * which copies the strings and queues what touches the game for its main thread. peer names
 * the native proxy, which lives as long as the process.
 */
public final class AndroidFunctionSwitchCalllback implements GameFunctionSwitchCallback {
    private final long peer;

    public AndroidFunctionSwitchCalllback(long peer) {
        this.peer = peer;
    }

    @Override
    public void onFunctionSwitchResult(String functionKey, boolean functionSwitch) {
        nativeOnFunctionSwitchResult(peer, functionKey, functionSwitch);
    }

    private static native void nativeOnFunctionSwitchResult(long peer, String functionKey, boolean functionSwitch);
}
