package org.libsdl.app;

/** A stand-in for SDL's activity, only so that our subclass can be compiled and asked here. */
public class SDLActivity {
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
