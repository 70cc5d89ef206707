package com.varno.vrn.idal;

/** Events of a banner, interstitial or video advertisement (test double). */
public interface IVRNAdCallback {
    void onClosed();
    void onClicked();
    void onSkip();
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
}
