package com.haunthide.game;

import android.app.Activity;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;

/**
 * The pixels at each edge of the game's window that the system bars and the display cutout
 * cover, read by the game's native code (JavaSafeInsets) so that the head bar and buttons keep
 * clear of them.
 */
public final class SafeInsets {
    private SafeInsets() {}

    /**
     * {top, bottom, left, right} in pixels of the activity's window, or null while the window
     * has not been laid out yet (its insets are not known before that).
     *
     * @param activity the game's activity (an Object, so native code needs no Android types)
     */
    public static int[] read(Object activity) {
        View decor = ((Activity) activity).getWindow().getDecorView();
        WindowInsets insets = decor.getRootWindowInsets();
        if (insets == null) {
            return null;
        }
        int[] edges = {
            insets.getSystemWindowInsetTop(), insets.getSystemWindowInsetBottom(),
            insets.getSystemWindowInsetLeft(), insets.getSystemWindowInsetRight()
        };
        // A full-screen window has no bars, but from Android 9 it is drawn into the cutout.
        if (Build.VERSION.SDK_INT >= 28) {
            DisplayCutout cutout = insets.getDisplayCutout();
            if (cutout != null) {
                edges[0] = Math.max(edges[0], cutout.getSafeInsetTop());
                edges[1] = Math.max(edges[1], cutout.getSafeInsetBottom());
                edges[2] = Math.max(edges[2], cutout.getSafeInsetLeft());
                edges[3] = Math.max(edges[3], cutout.getSafeInsetRight());
            }
        }
        return edges;
    }
}
