package com.haunthide.sdk;

import com.varno.vrn.idal.VRNCalllback;

/**
 * Hands the publisher's general notices to the game's native proxy of the same name.
 * The publisher calls it on its own threads; each method goes straight to native code,
 * which copies the strings and queues what touches the game for its main thread. peer names
 * the native proxy, which lives as long as the process.
 */
public final class AndroidVRNCommonCalllback implements VRNCalllback {
    private final long peer;

    public AndroidVRNCommonCalllback(long peer) {
        this.peer = peer;
    }

    @Override
    public void onCall(int code, String msg) {
        nativeOnCall(peer, code, msg);
    }

    private static native void nativeOnCall(long peer, int code, String msg);
}
