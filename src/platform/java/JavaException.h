#pragma once
// JavaException: turns a pending Java exception into one error line. A call into Java that
// throws (or names a method that does not exist) leaves an exception pending, and every
// further JNI call is forbidden until it is cleared.

#include <jni.h>

#include <string_view>

namespace hh {

class JavaException {
public:
    // When an exception is pending: clears it and logs "Java: <what>: <exception text>".
    // Returns whether there was one.
    static bool CheckAndLog(JNIEnv* env, std::string_view what);
};

}  // namespace hh
