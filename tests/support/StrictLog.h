#pragma once
// The log of a behaviour test: every warning or error line fails the test unless the test said
// it expects it. The engine catches what a callback throws and logs it, so without this check a
// broken path looks like a passing test.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/log/LogCapture.h"

namespace hh::test {

class StrictLog : public LogCapture {
public:
    // A warning or error line containing `fragment` is part of the test; it must appear.
    void Expect(std::string fragment) { expected_.push_back(std::move(fragment)); }

    // Adds a failure for each warning or error nobody expected, and for each expected fragment
    // that no such line carried. Fixtures call it from TearDown.
    void Check() const {
        std::vector<bool> seen(expected_.size(), false);
        for (const LogEntry& e : Entries()) {
            if (e.level == LogLevel::Info)
                continue;
            bool wanted = false;
            for (size_t i = 0; i < expected_.size(); ++i) {
                if (e.message.find(expected_[i]) != std::string::npos)
                    wanted = seen[i] = true;
            }
            EXPECT_TRUE(wanted) << "unexpected log line: " << e.message;
        }
        for (size_t i = 0; i < expected_.size(); ++i)
            EXPECT_TRUE(seen[i]) << "expected a log line with: " << expected_[i];
    }

private:
    std::vector<std::string> expected_;
};

}  // namespace hh::test
