#pragma once

namespace hh {

// Something a vision cone can spot: the racers implement it on their component, on the
// object that carries their collider on the racer layer.
class IFieldOfViewTarget {
public:
    virtual ~IFieldOfViewTarget() = default;
};

}  // namespace hh
