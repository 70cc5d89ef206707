#pragma once
// JavaEnv: the Java virtual machine of the process and the JNIEnv of the calling thread.
//
// A JNIEnv belongs to one thread: never keep one across threads. Get() attaches a native
// thread that the JVM does not know yet (as a daemon, so it never holds up the JVM's exit).
// Main-thread code that finds application classes must run on a thread the application
// started (the main thread): a thread attached here sees only the system classes.

#include <jni.h>

namespace hh {

class JavaEnv {
public:
    // The process's JVM (set once: by JNI_OnLoad on Android, by JavaVirtualMachine on the
    // desktop). Any thread.
    static void SetVm(JavaVM* vm);
    static JavaVM* Vm();
    // The calling thread's JNIEnv, attaching the thread when needed; null without a JVM.
    static JNIEnv* Get();
};

}  // namespace hh
