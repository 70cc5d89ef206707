package com.haunthide.sdk;

import com.varno.vrn.idal.IVRNAdCallback;

/**
 * Hands the banner's events to the game's native proxy of the same name.
 * The publisher calls it on its own threads; each method goes straight to native code,
 * which copies the strings and queues what touches the game for its main thread. peer names
 * the native proxy, which lives as long as the process.
 */
public final class AndroidBannerADVRNAdCallback implements IVRNAdCallback {
    private final long peer;

    public AndroidBannerADVRNAdCallback(long peer) {
        this.peer = peer;
    }

    @Override
    public void onClosed() {
        nativeOnClosed(peer);
    }

    @Override
    public void onClicked() {
        nativeOnClicked(peer);
    }

    @Override
    public void onSkip() {
        nativeOnSkip(peer);
    }

    @Override
    public void onLoaded() {
        nativeOnLoaded(peer);
    }

    @Override
    public void onLoadFail(int code, String msg) {
        nativeOnLoadFail(peer, code, msg);
    }

    @Override
    public void onShow() {
        nativeOnShow(peer);
    }

    @Override
    public void onShowFail(int code, String msg) {
        nativeOnShowFail(peer, code, msg);
    }

    private static native void nativeOnClosed(long peer);
    private static native void nativeOnClicked(long peer);
    private static native void nativeOnSkip(long peer);
    private static native void nativeOnLoaded(long peer);
    private static native void nativeOnLoadFail(long peer, int code, String msg);
    private static native void nativeOnShow(long peer);
    private static native void nativeOnShowFail(long peer, int code, String msg);
}
