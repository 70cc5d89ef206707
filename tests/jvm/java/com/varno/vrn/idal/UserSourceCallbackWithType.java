package com.varno.vrn.idal;

/** Where the player came from, with the campaign (test double). */
public interface UserSourceCallbackWithType {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
