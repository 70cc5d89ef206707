package com.varno.vrn.idal;

/** General notices of the publisher SDK (test double). */
public interface VRNCalllback {
    void onCall(int code, String msg);
}
