#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

// Names one running sequence; stopping an ended or empty handle does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(Component& host, int id) : host_(&host), id_(id) {}

    void Stop();
    bool IsRunning() const;
    bool IsSet() const { return id_ != 0; }

private:
    Ref<Component> host_;
    int id_ = 0;
};

}  // namespace hh
