#pragma once
// EXPECT_MISUSE(statement, pattern): the statement misuses an engine interface. A debug build
// stops there with the sentence (a death test, re-run in a fresh process); a release build
// logs it as an error line and goes on. `pattern` is a regular expression the sentence matches.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/log/LogCapture.h"

namespace hh::test {

inline bool LoggedErrorMatching(const LogCapture& log, const std::string& pattern) {
    for (const LogEntry& e : log.Entries()) {
        if (e.level == LogLevel::Error && std::regex_search(e.message, std::regex(pattern)))
            return true;
    }
    return false;
}

}  // namespace hh::test

#ifdef NDEBUG
#define EXPECT_MISUSE(statement, pattern)                                \
    do {                                                                 \
        ::hh::LogCapture misuseLog;                                      \
        statement;                                                       \
        EXPECT_TRUE(::hh::test::LoggedErrorMatching(misuseLog, pattern)) \
            << "no error line matching: " << pattern;                    \
    } while (false)
#else
#define EXPECT_MISUSE(statement, pattern)               \
    do {                                                \
        GTEST_FLAG_SET(death_test_style, "threadsafe"); \
        EXPECT_DEATH(statement, pattern);               \
    } while (false)
#endif
