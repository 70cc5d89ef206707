#pragma once
// Reads a property list in its XML form (the form plutil's xml1 writes):
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "...">
//   <plist version="1.0"><dict><key>app_name</key><string>Haunt</string></dict></plist>
//
// Elements: dict (key, value, key, value ...), array, string, integer (64-bit decimal, or
// hexadecimal with "0x"), real (decimal, "nan", "inf", "-inf"), true, false, date
// ("2024-05-01T12:00:00Z") and data (base64, white space allowed). The <plist> wrapper may be
// left out. A later key in a dictionary replaces the value of an earlier equal key.
//
// Binary property lists ("bplist00") are not read: they give an error that says so (convert
// them with `plutil -convert xml1`). Text must be UTF-8. Malformed input never crashes: the
// result is then no value and an error naming the line and the problem. Nesting deeper than
// kMaxDepth arrays and dictionaries is refused, so hostile input cannot exhaust the stack.

#include <optional>
#include <string>
#include <string_view>

#include "platform/plist/PlistValue.h"

namespace hh {

struct PlistParse {
    std::optional<PlistValue> value;
    std::string error;  // "line 4: <integer> holds 'ten', not a whole number"

    explicit operator bool() const { return value.has_value(); }
};

class PlistXmlReader {
public:
    static constexpr int kMaxDepth = 128;

    static PlistParse Parse(std::string_view text);
};

}  // namespace hh
