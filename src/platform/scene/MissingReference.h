#pragma once

#include <stdexcept>
#include <string>

namespace hh {

// Thrown when game code uses a reference that was never set or whose object is gone.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hh
