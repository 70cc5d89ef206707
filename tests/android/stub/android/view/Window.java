package android.view;

/** Stand-in of Android's Window: only its decor view. */
public class Window {
    private final View decor;

    public Window(View decor) {
        this.decor = decor;
    }

    public View getDecorView() {
        return decor;
    }
}
