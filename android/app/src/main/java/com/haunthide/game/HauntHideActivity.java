package com.haunthide.game;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity, which loads the native libraries named here in order
 * and then calls the game's SDL_main on its own thread.
 */
public class HauntHideActivity extends SDLActivity {
    /** SDL2 and SDL2_mixer's shared libraries, then the game itself (libmain.so). */
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_mixer", "main"};
    }
}
