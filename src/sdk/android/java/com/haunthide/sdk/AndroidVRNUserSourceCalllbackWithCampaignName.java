package com.haunthide.sdk;

import com.varno.vrn.idal.UserSourceCallbackWithType;

/**
 * Hands where the player came from, with the campaign to the game's native proxy of the same name.
 * The publisher calls it on its own threads; each method goes straight to native code,
 * which copies the strings and queues what touches the game for its main thread. peer names
 * the native proxy, which lives as long as the process.
 */
public final class AndroidVRNUserSourceCalllbackWithCampaignName implements UserSourceCallbackWithType {
    private final long peer;

    public AndroidVRNUserSourceCalllbackWithCampaignName(long peer) {
        this.peer = peer;
    }

    @Override
    public void onResult(boolean isOrganic, String userSource, String campaignName) {
        nativeOnResult(peer, isOrganic, userSource, campaignName);
    }

    private static native void nativeOnResult(long peer, boolean isOrganic, String userSource, String campaignName);
}
