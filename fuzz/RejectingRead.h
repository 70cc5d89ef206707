#pragma once
// Runs a reader that reports bad data by throwing std::runtime_error; anything else escaping
// it, or a crash, is a fault the fuzzer reports.

#include <stdexcept>

namespace hh::fuzz {

template <class F>
void RejectingRead(F&& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

}  // namespace hh::fuzz
