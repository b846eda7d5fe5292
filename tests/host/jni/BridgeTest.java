package org.velmoranth;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Plays the phone to the real library. Arguments: the library, the probe and the asset folder. */
public class BridgeTest {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        new ADRewardVideoManager().onRewardVideoClose(); // Too early, and harmless.
        Game.launch(arguments[2]);
        try {
            answersReachTheGame();
            theBannerLiftsTheScene();
            onlyAWatchedVideoUnlocks();
            faultyMethodsAreSkipped();
            check("leaked local references", 0, Game.referencesLeftByCalls(200));
        } finally {
            Game.end();
        }
    }

    static void answersReachTheGame() {
        check("language", 13, Game.language());
        check("a path beyond ASCII", Bridge.getSDPictures(), Game.ask("getSDPictures"));
    }

    static void theBannerLiftsTheScene() {
        for (int frame = 0; frame < 900 && !Bridge.calls.contains("showBanner"); ++frame) Game.play(1);
        check("lift before the banner has loaded", 0f, Game.lift());
        new ADBannerManager().onBannerSuccess();
        check("lift", 65f, Game.lift());
    }

    static void onlyAWatchedVideoUnlocks() {
        ADRewardVideoManager videos = new ADRewardVideoManager();
        for (boolean watched : new boolean[] {false, true}) {
            Bridge.calls.clear();
            videos.onRewardVideoSuccess();
            Game.tapLockedItem();
            check("calls", List.of("showRewardVideo"), Bridge.calls);
            if (watched) videos.onRewardVideoCloseComplete();
            else videos.onRewardVideoClose();
            Game.play(30);
            check("still waiting", false, Game.isWaitingForVideo());
            check("locked", !watched, Game.isItemLocked());
        }
    }

    /** An exception left pending would be thrown here as the native method returns. */
    static void faultyMethodsAreSkipped() {
        Game.tell("onMore");
        check("a missing method", null, Game.ask("getWeather"));
        check("a method of another signature", null, Game.ask("showBanner"));
        check("a null answer", "", Game.ask("answerNull"));
        check("a method that throws", "", Game.ask("failOnPurpose"));
    }

    static void check(String what, Object wanted, Object found) {
        if (!Objects.equals(wanted, found)) throw new AssertionError(what + ": " + found + ", not " + wanted);
    }
}

class Bridge {
    static final List<String> calls = new ArrayList<>();

    static void showBanner() { calls.add("showBanner"); }
    static void hideBanner() { calls.add("hideBanner"); }
    static void showRewardVideo() { calls.add("showRewardVideo"); }
    static String getBannerHeight() { return "50dp"; }
    static String getLanguage() { return "13"; }
    static String getSDPictures() { return "/\u56fe\u7247/Gr\u00fc\u00dfe.png"; }
    static String answerNull() { return null; }
    static String failOnPurpose() { throw new IllegalStateException("on purpose"); }
}

class ADRewardVideoManager {
    native void onRewardVideoClose();
    native void onRewardVideoCloseComplete();
    native void onRewardVideoSuccess();
}

class ADBannerManager {
    native void onBannerSuccess();
}

/** See probe.cpp. */
class Game {
    static native void launch(String assets);
    static native void end();
    static native void play(int frames);
    static native int language();
    static native float lift();
    static native void tapLockedItem();
    static native boolean isItemLocked();
    static native boolean isWaitingForVideo();
    static native String ask(String method);
    static native void tell(String method);
    static native int referencesLeftByCalls(int rounds);
}
