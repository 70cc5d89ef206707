package com.varno.vrn.idal;

/** Initialisation and focus answers of the publisher SDK (test double). */
public interface IVRNProxyCallback {
    void onInitSuccess();
    void onInitFail();
    void onPause();
    void onResume();
    void pauseGame();
    void resumeGame();
}
