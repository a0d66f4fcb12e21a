package com.vantor.escape;

/**
 * Stand-in for the host activity: every static method the game calls, and the
 * game's native callbacks, which it can call from Java as the activity would.
 */
public class HostActivity extends BasicHost {
    public static void push(String text, int delay, int id) { record("push", text, delay, id); }

    public static boolean isLoadedRewardedVideoAd() {
        record("isLoadedRewardedVideoAd");
        return loadedAnswer();
    }

    // Exported by the game's shared library.
    public static native void executeCpp(String text);
    public static native void provideIncentive();
    public static native void showFrameLayer();
    public static native void showAlert(String text);
    public static native boolean isJapan();

    /** Loads the game's shared library by its full path, binding the callbacks above. */
    public static void loadGame(String path) {
        System.load(path);
    }

    /** Calls one callback by name on this thread; isJapan's answer, false for the others. */
    public static boolean invoke(String callback, String text) {
        switch (callback) {
            case "executeCpp": executeCpp(text); return false;
            case "provideIncentive": provideIncentive(); return false;
            case "showFrameLayer": showFrameLayer(); return false;
            case "showAlert": showAlert(text); return false;
            case "isJapan": return isJapan();
            default: throw new IllegalArgumentException("no callback " + callback);
        }
    }

    /** The same from a second Java thread, waited for, as a host's own thread would call. */
    public static boolean invokeOnSecondThread(String callback, String text) throws InterruptedException {
        boolean[] answer = new boolean[1];
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(() -> {
            try {
                answer[0] = invoke(callback, text);
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, "host-callback");
        thread.start();
        thread.join();
        if (failure[0] != null) throw new RuntimeException(failure[0]);
        return answer[0];
    }
}
