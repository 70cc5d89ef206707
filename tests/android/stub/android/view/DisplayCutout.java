package android.view;

/** Stand-in of Android's DisplayCutout: the safe insets around the camera hole or notch. */
public class DisplayCutout {
    private final int top;
    private final int bottom;
    private final int left;
    private final int right;

    public DisplayCutout(int top, int bottom, int left, int right) {
        this.top = top;
        this.bottom = bottom;
        this.left = left;
        this.right = right;
    }

    public int getSafeInsetTop() {
        return top;
    }

    public int getSafeInsetBottom() {
        return bottom;
    }

    public int getSafeInsetLeft() {
        return left;
    }

    public int getSafeInsetRight() {
        return right;
    }
}
