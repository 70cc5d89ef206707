package android.app;

import android.view.Window;

/** Stand-in of Android's Activity: only the window the game asks for. */
public class Activity {
    private final Window window;

    public Activity(Window window) {
        this.window = window;
    }

    public Window getWindow() {
        return window;
    }
}
