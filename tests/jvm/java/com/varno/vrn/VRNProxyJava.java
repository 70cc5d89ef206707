package com.varno.vrn;

import com.varno.vrn.idal.GameFunctionSwitchCallback;
import com.varno.vrn.idal.IVRNAdCallback;
import com.varno.vrn.idal.IVRNProxyCallback;
import com.varno.vrn.idal.IVRNRewardADCallback;
import com.varno.vrn.idal.UserSourceCallback;
import com.varno.vrn.idal.UserSourceCallbackWithType;
import com.varno.vrn.idal.VRNCalllback;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Test double of the publisher's Java SDK. Every call is recorded as its method name and
 * arguments, separated by spaces ("showRewardAd RV_FailHunter -1"), the way the desktop's
 * simulated publisher records them. Answers come from the double's own Java thread, as the real
 * SDK calls back; awaitIdle() waits until every answer has been sent.
 *
 * The static set... methods choose the answers (rewarded outcome, init result, channel, online
 * parameters, user source, switches); throwOn makes one method throw, as a broken SDK would.
 * setFault makes advertisements misbehave the way real SDKs do, with the names the desktop's
 * simulated publisher uses: "both" (reward, then show failed; an interstitial closes, then
 * fails), "both-fail-first", "two-threads" (both answers at once from two threads), "never",
 * "throws" (the show methods throw).
 */
public final class VRNProxyJava {
    private static final VRNProxyJava instance = new VRNProxyJava();

    // What the tests and the desktop host set; guarded by the class lock.
    private static String rewardedOutcome = "earned";
    private static String fault = "none";
    private static boolean initSucceeds = true;
    private static String channel = "default";
    private static boolean debugMode = false;
    private static String throwOn = "";
    private static boolean organic = true;
    private static String userSource = "organic";
    private static String campaignName = "";
    private static final Map<String, String> onlineParams = new HashMap<>();
    private static final Map<String, Boolean> switches = new HashMap<>();

    private static final List<String> calls = new ArrayList<>();
    private static final List<Object[]> callArguments = new ArrayList<>();
    private static final Answers answers = new Answers();

    // The proxies the game handed over.
    private IVRNAdCallback bannerCallback;
    private IVRNAdCallback interstitialCallback;
    private IVRNAdCallback videoCallback;
    private IVRNRewardADCallback rewardCallback;
    private VRNCalllback commonCallback;
    private IVRNProxyCallback proxyCallback;
    private GameFunctionSwitchCallback switchCallback;

    private VRNProxyJava() {}

    public static VRNProxyJava getInstance() {
        return instance;
    }

    // ---- Settings and inspection for tests and the desktop host ----

    public static synchronized void reset() {
        rewardedOutcome = "earned";
        fault = "none";
        initSucceeds = true;
        channel = "default";
        debugMode = false;
        throwOn = "";
        organic = true;
        userSource = "organic";
        campaignName = "";
        onlineParams.clear();
        switches.clear();
        calls.clear();
        callArguments.clear();
    }

    /** "earned", "closed" or "unavailable". */
    public static synchronized void setRewardedOutcome(String outcome) {
        rewardedOutcome = outcome;
    }

    /** "none", "both", "both-fail-first", "two-threads", "never" or "throws". */
    public static synchronized void setFault(String name) {
        fault = name;
    }

    public static synchronized void setInitSucceeds(boolean succeeds) {
        initSucceeds = succeeds;
    }

    public static synchronized void setChannel(String text) {
        channel = text;
    }

    public static synchronized void setOnlineParam(String key, String value) {
        onlineParams.put(key, value);
    }

    public static synchronized void setUserSource(boolean isOrganic, String source, String campaign) {
        organic = isOrganic;
        userSource = source;
        campaignName = campaign;
    }

    public static synchronized void setSwitch(String key, boolean on) {
        switches.put(key, on);
    }

    /** The named method throws an IllegalStateException until throwOn("") is called. */
    public static synchronized void throwOn(String method) {
        throwOn = method;
    }

    /** The calls recorded since the last take, one per line. */
    public static synchronized String takeCalls() {
        String text = String.join("\n", calls);
        calls.clear();
        callArguments.clear();
        return text;
    }

    /** Argument index of the latest call, as the game sent it (null when there is none). */
    public static synchronized Object lastArgument(int index) {
        if (callArguments.isEmpty())
            return null;
        Object[] args = callArguments.get(callArguments.size() - 1);
        return index < args.length ? args[index] : null;
    }

    /** Blocks until every answer queued so far has been sent. */
    public static void awaitIdle() throws InterruptedException {
        answers.awaitIdle();
    }

    /** A stable text of a value the game built: maps sorted by key, each value with its class. */
    public static String describe(Object value) {
        if (value == null)
            return "null";
        if (value instanceof Map) {
            StringBuilder text = new StringBuilder("{");
            for (Map.Entry<?, ?> e : new TreeMap<Object, Object>((Map<?, ?>) value).entrySet()) {
                if (text.length() > 1)
                    text.append(", ");
                text.append(e.getKey()).append('=').append(describe(e.getValue()));
            }
            return text.append('}').toString();
        }
        if (value instanceof List) {
            StringBuilder text = new StringBuilder("[");
            for (Object item : (List<?>) value) {
                if (text.length() > 1)
                    text.append(", ");
                text.append(describe(item));
            }
            return text.append(']').toString();
        }
        return value.getClass().getSimpleName() + ":" + value;
    }

    // ---- Answers the tests send on their own, from the double's thread ----

    public static void sendPause(boolean gameNames) {
        IVRNProxyCallback cb = instance.proxyCallback;
        answers.post(() -> {
            if (gameNames)
                cb.pauseGame();
            else
                cb.onPause();
        });
    }

    public static void sendResume(boolean gameNames) {
        IVRNProxyCallback cb = instance.proxyCallback;
        answers.post(() -> {
            if (gameNames)
                cb.resumeGame();
            else
                cb.onResume();
        });
    }

    public static void sendInitFail() {
        IVRNProxyCallback cb = instance.proxyCallback;
        answers.post(cb::onInitFail);
    }

    public static void sendRewardClick() {
        IVRNRewardADCallback cb = instance.rewardCallback;
        answers.post(cb::onClicked);
    }

    public static void sendReward(String msg, int code, boolean isReward) {
        IVRNRewardADCallback cb = instance.rewardCallback;
        answers.post(() -> cb.onReward(msg, code, isReward));
    }

    public static void sendRewardShowFail(int code, String msg) {
        IVRNRewardADCallback cb = instance.rewardCallback;
        answers.post(() -> cb.onShowFail(code, msg));
    }

    public static void sendInterstitialClosed() {
        IVRNAdCallback cb = instance.interstitialCallback;
        answers.post(cb::onClosed);
    }

    public static void sendInterstitialShowFail(int code, String msg) {
        IVRNAdCallback cb = instance.interstitialCallback;
        answers.post(() -> cb.onShowFail(code, msg));
    }

    public static void sendBannerLoadFail(int code, String msg) {
        IVRNAdCallback cb = instance.bannerCallback;
        answers.post(() -> cb.onLoadFail(code, msg));
    }

    /** Any key, also one the game does not know, to the latest switch listener. */
    public static void sendSwitch(String key, boolean on) {
        GameFunctionSwitchCallback cb = instance.switchCallback;
        answers.post(() -> cb.onFunctionSwitchResult(key, on));
    }

    public static void sendCommon(int code, String msg) {
        VRNCalllback cb = instance.commonCallback;
        answers.post(() -> cb.onCall(code, msg));
    }

    // ---- The SDK ----

    public void init(IVRNProxyCallback callback) {
        record("init");
        proxyCallback = callback;
        boolean ok;
        synchronized (VRNProxyJava.class) {
            ok = initSucceeds;
        }
        VRNCalllback common = commonCallback;
        answers.post(() -> {
            if (ok)
                callback.onInitSuccess();
            else
                callback.onInitFail();
            if (common != null)
                common.onCall(990001, "");
        });
    }

    public String getChannel() {
        record("getChannel");
        synchronized (VRNProxyJava.class) {
            return channel;
        }
    }

    public void setEngineSDKVersion(String name, String version) {
        record("setEngineSDKVersion", name, version);
    }

    public void hideNative() {
        record("hideNative");
    }

    public boolean isNativeReady() {
        record("isNativeReady");
        return true;
    }

    public void showNative(String placement, float x, float y, float width, float height) {
        record("showNative", placement, x, y, width, height);
    }

    public void showBannerAd(int align) {
        record("showBannerAd", align);
    }

    public void hideBannerAd() {
        record("hideBannerAd");
    }

    public void showInterstitialAd() {
        record("showInterstitialAd");
        closeAfterShow(interstitialCallback);
    }

    public void showInterstitialAd(String placement, int type) {
        record("showInterstitialAd", placement, type);
        throwOnFault("showInterstitialAd");
        closeAfterShow(interstitialCallback);
    }

    public void showRewardAd(String placement, int itemCount) {
        record("showRewardAd", placement, itemCount);
        throwOnFault("showRewardAd");
        answerRewarded();
    }

    public void showRewardAd(String placement, int itemCount, HashMap<String, String> extra) {
        record("showRewardAd", placement, itemCount, describe(extra));
        answerRewarded();
    }

    public void setShowSDKRewardTips(boolean use) {
        record("setShowSDKRewardTips", use);
    }

    public void showVideoAd(String placement, int itemCount) {
        record("showVideoAd", placement, itemCount);
        closeAfterShow(videoCallback);
    }

    public boolean isBannerAdReady() {
        record("isBannerAdReady");
        return true;
    }

    public boolean isInterstitialAdReady() {
        record("isInterstitialAdReady");
        return true;
    }

    public boolean isRewardAdReady() {
        record("isRewardAdReady");
        return rewardedAvailable();
    }

    public boolean isVideoAdReady() {
        record("isVideoAdReady");
        return rewardedAvailable();
    }

    public void setBannerAdCallback(IVRNAdCallback callback) {
        record("setBannerAdCallback");
        bannerCallback = callback;
    }

    public void setInterstitalAdCallback(IVRNAdCallback callback) {
        record("setInterstitalAdCallback");
        interstitialCallback = callback;
    }

    public void setRewardAdCallback(IVRNRewardADCallback callback) {
        record("setRewardAdCallback");
        rewardCallback = callback;
    }

    public void setVideoAdCallback(IVRNAdCallback callback) {
        record("setVideoAdCallback");
        videoCallback = callback;
    }

    public void loadInterstitialAD() {
        record("loadInterstitialAD");
    }

    public void loadRewardAD() {
        record("loadRewardAD");
    }

    public void loadVideoAD() {
        record("loadVideoAD");
    }

    public void onEvent(String name) {
        record("onEvent", name);
    }

    public void onEvent(String name, String key, String value) {
        record("onEvent", name, key, value);
    }

    public void onEvent(String name, String key1, String value1, String key2, String value2) {
        record("onEvent", name, key1, value1, key2, value2);
    }

    public void onEvent(String name, HashMap<String, Object> values) {
        record("onEvent", name, describe(values));
    }

    public void levelStart(String level) {
        record("levelStart", level);
    }

    public void levelEnd(String level, int result) {
        record("levelEnd", level, result);
    }

    public void LogTrackingEvent(int type) {
        record("LogTrackingEvent", type);
    }

    public int getConfigInt(String key, int defaultValue) {
        record("getConfigInt", key, defaultValue);
        String value = onlineParam(key);
        if (value == null)
            return defaultValue;
        try {
            return Integer.parseInt(value);
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    public String getConfigString(String key, String defaultValue) {
        record("getConfigString", key, defaultValue);
        String value = onlineParam(key);
        return value == null ? defaultValue : value;
    }

    public boolean getConfigBool(String key, boolean defaultValue) {
        record("getConfigBool", key, defaultValue);
        String value = onlineParam(key);
        return value == null ? defaultValue : value.equals("1") || value.equalsIgnoreCase("true");
    }

    public void review() {
        record("review");
    }

    public void openPrivacy() {
        record("openPrivacy");
    }

    public void openAgreement() {
        record("openAgreement");
    }

    public void openPrivacyDialog() {
        record("openPrivacyDialog");
    }

    public void moreGames() {
        record("moreGames");
    }

    public boolean isDebugMode() {
        record("isDebugMode");
        synchronized (VRNProxyJava.class) {
            return debugMode;
        }
    }

    public void setSegment(String segment) {
        record("setSegment", segment);
    }

    public void shake(long value) {
        record("shake", value);
    }

    public void cancelShake() {
        record("cancelShake");
    }

    public void dialogTips(String text) {
        record("dialogTips", text);
    }

    public void openUrlBrowser(String url) {
        record("openUrlBrowser", url);
    }

    public void openWebUrl(String url) {
        record("openWebUrl", url);
    }

    public void pushMsg() {
        record("pushMsg");
    }

    public void setEnableLog(boolean enable) {
        record("setEnableLog", enable);
    }

    public void localShareTxt(String text) {
        record("localShareTxt", text);
    }

    public boolean showPictureCross() {
        record("showPictureCross");
        return true;
    }

    public void removePictureCross() {
        record("removePictureCross");
    }

    public boolean showMoreGameIcon() {
        record("showMoreGameIcon");
        return true;
    }

    public void removeMoreGameIcon() {
        record("removeMoreGameIcon");
    }

    public void registNotification(String id, String body, String fireDate, int badge, String title,
                                   String subTitle) {
        record("registNotification", id, body, fireDate, badge, title, subTitle);
    }

    public void removeAllNotifications() {
        record("removeAllNotifications");
    }

    public void removeNotification(String id) {
        record("removeNotification", id);
    }

    public void setVrnCallback(VRNCalllback callback) {
        record("setVrnCallback");
        commonCallback = callback;
    }

    public void getUserSource(UserSourceCallback callback) {
        record("getUserSource");
        boolean isOrganic;
        String source;
        synchronized (VRNProxyJava.class) {
            isOrganic = organic;
            source = userSource;
        }
        answers.post(() -> callback.onResult(isOrganic, source));
    }

    public void getUserSource(UserSourceCallbackWithType callback) {
        record("getUserSource");
        boolean isOrganic;
        String source;
        String campaign;
        synchronized (VRNProxyJava.class) {
            isOrganic = organic;
            source = userSource;
            campaign = campaignName;
        }
        answers.post(() -> callback.onResult(isOrganic, source, campaign));
    }

    public void setGameSwitchListener(String keys, GameFunctionSwitchCallback callback) {
        record("setGameSwitchListener", keys);
        switchCallback = callback;
        if (keys.isEmpty())
            return;
        for (String key : keys.split("@")) {
            boolean on;
            synchronized (VRNProxyJava.class) {
                on = switches.getOrDefault(key, false);
            }
            answers.post(() -> callback.onFunctionSwitchResult(key, on));
        }
    }

    public void logNoviceGuideFinish() {
        record("logNoviceGuideFinish");
    }

    // ---- Inner workings ----

    private static void record(String method, Object... args) {
        synchronized (VRNProxyJava.class) {
            StringBuilder line = new StringBuilder(method);
            for (Object arg : args)
                line.append(' ').append(arg);
            calls.add(line.toString());
            callArguments.add(args);
            if (method.equals(throwOn))
                throw new IllegalStateException(method + " failed in the SDK");
        }
    }

    private static synchronized void throwOnFault(String method) {
        if (fault.equals("throws"))
            throw new IllegalStateException(method + " failed in the SDK");
    }

    private static String onlineParam(String key) {
        synchronized (VRNProxyJava.class) {
            return onlineParams.get(key);
        }
    }

    private static boolean rewardedAvailable() {
        synchronized (VRNProxyJava.class) {
            return !rewardedOutcome.equals("unavailable");
        }
    }

    private void answerRewarded() {
        IVRNRewardADCallback cb = rewardCallback;
        if (cb == null)
            return;
        if (postFaulty(() -> cb.onReward("", 0, true), () -> cb.onShowFail(58, "AdIsNotReady")))
            return;
        String outcome;
        synchronized (VRNProxyJava.class) {
            outcome = rewardedOutcome;
        }
        if (outcome.equals("unavailable")) {
            answers.post(() -> cb.onShowFail(58, "AdIsNotReady"));
            return;
        }
        boolean earned = outcome.equals("earned");
        answers.post(() -> {
            cb.onShow();
            cb.onReward("", 0, earned);
            cb.onClosed();
        });
    }

    private static void closeAfterShow(IVRNAdCallback cb) {
        if (cb == null)
            return;
        if (postFaulty(cb::onClosed, () -> cb.onShowFail(57, "AdShowFailReal")))
            return;
        answers.post(() -> {
            cb.onShow();
            cb.onClosed();
        });
    }

    /** The answers of one request as the fault setting sends them; false when there is none. */
    private static boolean postFaulty(Runnable first, Runnable second) {
        String how;
        synchronized (VRNProxyJava.class) {
            how = fault;
        }
        switch (how) {
            case "both":
                answers.post(() -> {
                    first.run();
                    second.run();
                });
                return true;
            case "both-fail-first":
                answers.post(() -> {
                    second.run();
                    first.run();
                });
                return true;
            case "two-threads":
                answers.post(() -> {
                    Thread other = new Thread(second, "vrn-answers-2");
                    other.start();
                    first.run();
                    try {
                        other.join();
                    } catch (InterruptedException e) {
                        Thread.currentThread().interrupt();
                    }
                });
                return true;
            case "never":
                return true;
            default:
                return false;
        }
    }

    /** One Java thread that runs the answers in order, like the SDK's callback thread. */
    private static final class Answers {
        private final java.util.ArrayDeque<Runnable> queue = new java.util.ArrayDeque<>();
        private boolean busy;

        Answers() {
            Thread thread = new Thread(this::loop, "vrn-answers");
            thread.setDaemon(true);
            thread.start();
        }

        synchronized void post(Runnable answer) {
            queue.add(answer);
            notifyAll();
        }

        synchronized void awaitIdle() throws InterruptedException {
            while (busy || !queue.isEmpty())
                wait();
        }

        private void loop() {
            while (true) {
                Runnable next;
                synchronized (this) {
                    while (queue.isEmpty()) {
                        busy = false;
                        notifyAll();
                        try {
                            wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    next = queue.poll();
                    busy = true;
                }
                try {
                    next.run();
                } catch (RuntimeException e) {
                    System.err.println("vrn-answers: " + e);
                }
            }
        }
    }
}
