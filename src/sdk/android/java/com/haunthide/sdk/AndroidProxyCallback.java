package com.haunthide.sdk;

import com.varno.vrn.idal.IVRNProxyCallback;

/**
 * Hands the publisher's initialisation and focus answers to the game's native proxy of the same name.
 * The publisher calls it on its own threads; each method goes straight to native code,
 * which copies the strings and queues what touches the game for its main thread. peer names
 * the native proxy, which lives as long as the process.
 */
public final class AndroidProxyCallback implements IVRNProxyCallback {
    private final long peer;

    public AndroidProxyCallback(long peer) {
        this.peer = peer;
    }

    @Override
    public void onInitSuccess() {
        nativeOnInitSuccess(peer);
    }

    @Override
    public void onInitFail() {
        nativeOnInitFail(peer);
    }

    @Override
    public void onPause() {
        nativeOnPause(peer);
    }

    @Override
    public void onResume() {
        nativeOnResume(peer);
    }

    @Override
    public void pauseGame() {
        nativePauseGame(peer);
    }

    @Override
    public void resumeGame() {
        nativeResumeGame(peer);
    }

    private static native void nativeOnInitSuccess(long peer);
    private static native void nativeOnInitFail(long peer);
    private static native void nativeOnPause(long peer);
    private static native void nativeOnResume(long peer);
    private static native void nativePauseGame(long peer);
    private static native void nativeResumeGame(long peer);
}
