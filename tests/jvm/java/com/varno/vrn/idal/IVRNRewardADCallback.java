package com.varno.vrn.idal;

/** Events of a rewarded advertisement (test double). */
public interface IVRNRewardADCallback {
    void onClosed();
    void onClicked();
    void onSkip();
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onReward(String msg, int code, boolean isReward);
}
