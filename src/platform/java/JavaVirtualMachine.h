#pragma once
// JavaVirtualMachine: starts a JVM inside this process (desktop only; on Android the system
// starts it and hands it to JNI_OnLoad). One JVM per process: it is started at most once and
// never destroyed, so Java threads may still call in while the process exits.
//
// libjvm is loaded at run time: the game links no Java library, and a machine without a JDK
// only loses the JVM publisher. The library is looked for under $JAVA_HOME first, then at the
// path the build found.

#include <string>
#include <vector>

namespace hh {

class JavaVirtualMachine {
public:
    struct Options {
        std::string classPath;           // ':'-separated jars and folders
        std::vector<std::string> extra;  // more JVM options ("-Xmx64m", ...)
    };

    // Starts the JVM on the calling thread, which becomes one of its threads (find
    // application classes on it). True when a JVM runs, also when it was started before;
    // otherwise false with error naming what went wrong.
    static bool Start(const Options& options, std::string& error);
    static bool IsRunning();
};

}  // namespace hh
