#pragma once
// JavaString: text between the engine (UTF-8 in std::string) and Java (UTF-16). The
// conversion goes through UTF-16 (NewString / GetStringChars), never through JNI's modified
// UTF-8, so characters outside the basic plane (emoji) and embedded NULs survive both ways.
// Malformed UTF-8 becomes U+FFFD; a lone surrogate from Java becomes U+FFFD.

#include <jni.h>

#include <string>
#include <string_view>

namespace hh {

class JavaString {
public:
    // A new local reference; null only when the JVM is out of memory (its exception is left
    // pending for the caller's check).
    static jstring ToJava(JNIEnv* env, std::string_view text);
    // "" for a null string.
    static std::string FromJava(JNIEnv* env, jstring text);

    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view text);
};

}  // namespace hh
