package android.os;

/** Stand-in of Android's Build: the system's API level, which a test may set. */
public final class Build {
    private Build() {}

    /** Stand-in of Build.VERSION. */
    public static final class VERSION {
        private VERSION() {}

        // Not a constant, so code compiled against this stand-in reads it at run time.
        public static int SDK_INT = 28;
    }
}
