/*
 * Looks up the host and its runner on each call, so a handle holds no sequence state and stays
 * usable after the host or the sequence has gone.
 */
#include "platform/sequence/SequenceHandle.h"

#include "platform/sequence/SequenceRunner.h"

namespace hh {

void SequenceHandle::Stop() {
    Component* host = host_.TryGet();
    if (host == nullptr || id_ == 0)
        return;
    if (SequenceRunner* runner = host->sequenceRunnerIfAny())
        runner->Stop(id_);
}

bool SequenceHandle::IsRunning() const {
    Component* host = host_.TryGet();
    if (host == nullptr || id_ == 0)
        return false;
    SequenceRunner* runner = host->sequenceRunnerIfAny();
    return runner != nullptr && runner->IsRunning(id_);
}

}  // namespace hh
