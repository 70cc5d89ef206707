package com.varno.vrn.idal;

/** One answer per function switch asked for (test double). */
public interface GameFunctionSwitchCallback {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
