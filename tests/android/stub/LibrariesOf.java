import java.lang.reflect.Method;

/** Prints, one per line, the native libraries an SDL activity subclass asks SDL to load. */
public class LibrariesOf {
    public static void main(String[] args) throws Exception {
        Object activity = Class.forName(args[0]).getDeclaredConstructor().newInstance();
        Method libraries = activity.getClass().getDeclaredMethod("getLibraries");
        libraries.setAccessible(true);
        for (String name : (String[]) libraries.invoke(activity))
            System.out.println(name);
    }
}
