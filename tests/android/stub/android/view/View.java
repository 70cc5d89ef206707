package android.view;

/** Stand-in of Android's View: the insets it was laid out with (null before layout). */
public class View {
    private final WindowInsets insets;

    public View(WindowInsets insets) {
        this.insets = insets;
    }

    public WindowInsets getRootWindowInsets() {
        return insets;
    }
}
