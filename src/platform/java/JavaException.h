#pragma once
// JavaException: turns a pending Java exception into one error line. A call into Java that
// throws (or names a method that does not exist) leaves an exception pending, and every
// further JNI call is forbidden until it is cleared.

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace hh {

class JavaException {
public:
    // When an exception is pending: clears it and logs "Java: <what>: <exception text>".
    // Returns whether there was one.
    static bool CheckAndLog(JNIEnv* env, std::string_view what);
    // When an exception is pending: clears it and gives the line CheckAndLog would write, for a
    // caller that reports the failure itself.
    static std::optional<std::string> Take(JNIEnv* env, std::string_view what);
};

}  // namespace hh
