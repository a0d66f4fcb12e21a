package com.vantor.escape;

import java.util.ArrayList;
import java.util.List;

/**
 * The host activity's static methods, minus "push" and "isLoadedRewardedVideoAd":
 * as a host class of its own it is the host that lacks them. Every call is
 * recorded as one line, the method name and its arguments joined by spaces.
 */
public class BasicHost {
    private static final List<String> CALLS = new ArrayList<>();
    private static boolean loadedRewardedVideoAd = false;
    private static boolean finishRewardedVideoAd = false;

    protected static void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) line.append(' ').append(arg);
        synchronized (CALLS) {
            CALLS.add(line.toString());
        }
    }

    /** Every call so far, oldest first. */
    public static String[] calls() {
        synchronized (CALLS) {
            return CALLS.toArray(new String[0]);
        }
    }

    public static void clearCalls() {
        synchronized (CALLS) {
            CALLS.clear();
        }
    }

    /** The answers of the two rewarded-video queries. */
    public static synchronized void setAnswers(boolean loaded, boolean finished) {
        loadedRewardedVideoAd = loaded;
        finishRewardedVideoAd = finished;
    }

    protected static synchronized boolean loadedAnswer() {
        return loadedRewardedVideoAd;
    }

    public static void jumpUrl(String url) { record("jumpUrl", url); }
    public static void deletePush(int id) { record("deletePush", id); }
    public static void hideFooterBanner() { record("hideFooterBanner"); }
    public static void hideHeaderBanner() { record("hideHeaderBanner"); }
    public static void showPanelView1() { record("showPanelView1"); }
    public static void showPanelView2() { record("showPanelView2"); }
    public static void showPanelView3() { record("showPanelView3"); }
    public static void showPanelView4() { record("showPanelView4"); }
    public static void showPanelView5() { record("showPanelView5"); }
    public static void showPanelView6() { record("showPanelView6"); }
    public static void hidePanelView1() { record("hidePanelView1"); }
    public static void hidePanelView2() { record("hidePanelView2"); }
    public static void hidePanelView3() { record("hidePanelView3"); }
    public static void hidePanelView4() { record("hidePanelView4"); }
    public static void hidePanelView5() { record("hidePanelView5"); }
    public static void hidePanelView6() { record("hidePanelView6"); }
    public static void createBanner() { record("createBanner"); }
    public static void showIntersAd() { record("showIntersAd"); }
    public static void showAdfurikunPopup() { record("showAdfurikunPopup"); }
    public static void openTweetDialog(String message) { record("openTweetDialog", message); }
    public static void setupMovie() { record("setupMovie"); }
    public static void showMovie() { record("showMovie"); }
    public static void otherApp() { record("otherApp"); }
    public static void showRewardedVideoAd() { record("showRewardedVideoAd"); }

    public static synchronized boolean isFinishRewardedVideoAd() {
        record("isFinishRewardedVideoAd");
        return finishRewardedVideoAd;
    }
}
