#pragma once
// Misuse of an engine interface: a caller broke a rule its header states (a parent cycle, a
// second live scene's singleton). A debug build stops there, at an assertion that prints the
// sentence; a release build writes the sentence as an error line and the call goes on with
// the safe result the header documents.
//
//     if (HH_MISUSE_IF(parent == this, "Transform::SetParent: '" + name + "' under itself"))
//         return;
//
// The sentence is built only when the condition holds.

#include <string_view>

namespace hh {

// Logs the sentence as an error; in a debug build then prints it with the place and aborts.
void ReportMisuse(std::string_view sentence, const char* file, int line);

}  // namespace hh

// True (after the report) when `condition` holds.
#define HH_MISUSE_IF(condition, sentence) \
    ((condition) ? (::hh::ReportMisuse((sentence), __FILE__, __LINE__), true) : false)
