package com.haunthide.test;

import android.app.Activity;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;

/** Builds the stand-in activity of a phone whose window has the given insets, for the tests. */
public final class PhoneWindow {
    private PhoneWindow() {}

    /** An activity whose window has not been laid out yet (no insets). */
    public static Object unlaidOut() {
        return new Activity(new Window(new View(null)));
    }

    /**
     * An activity on Android `sdk` whose window has system bars of the first four sizes and,
     * when cutTop is not negative, a display cutout with the last four safe insets.
     */
    public static Object activity(int sdk, int top, int bottom, int left, int right, int cutTop,
                                  int cutBottom, int cutLeft, int cutRight) {
        Build.VERSION.SDK_INT = sdk;
        DisplayCutout cutout =
            cutTop < 0 ? null : new DisplayCutout(cutTop, cutBottom, cutLeft, cutRight);
        return new Activity(new Window(new View(new WindowInsets(top, bottom, left, right, cutout))));
    }
}
