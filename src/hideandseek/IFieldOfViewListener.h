#pragma once

namespace hh {

class IFieldOfViewTarget;

// Receives what a vision cone spots (the race ghost implements it on its component). Called
// from the cone's update, at most once per scan, with the first target the scan found.
class IFieldOfViewListener {
public:
    virtual ~IFieldOfViewListener() = default;
    virtual void SetTargetCharacter(IFieldOfViewTarget& racer) = 0;
};

}  // namespace hh
