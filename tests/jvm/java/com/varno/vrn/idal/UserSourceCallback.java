package com.varno.vrn.idal;

/** Where the player came from (test double). */
public interface UserSourceCallback {
    void onResult(boolean isOrganic, String userSource);
}
