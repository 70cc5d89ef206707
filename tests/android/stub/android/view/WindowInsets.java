package android.view;

/** Stand-in of Android's WindowInsets: the system bars' insets and the display cutout. */
public class WindowInsets {
    private final int top;
    private final int bottom;
    private final int left;
    private final int right;
    private final DisplayCutout cutout;

    public WindowInsets(int top, int bottom, int left, int right, DisplayCutout cutout) {
        this.top = top;
        this.bottom = bottom;
        this.left = left;
        this.right = right;
        this.cutout = cutout;
    }

    public int getSystemWindowInsetTop() {
        return top;
    }

    public int getSystemWindowInsetBottom() {
        return bottom;
    }

    public int getSystemWindowInsetLeft() {
        return left;
    }

    public int getSystemWindowInsetRight() {
        return right;
    }

    public DisplayCutout getDisplayCutout() {
        return cutout;
    }
}
