/*
 * Keeps the target list in a function-local static, so registrars running during static
 * initialisation find it built.
 */
#include "FuzzTarget.h"

#include "platform/log/Debug.h"

namespace hh::fuzz {

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

void Quiet() {
    static const bool once = [] {
        Debug::SetEnabled(false);
        return true;
    }();
    (void)once;
}

}  // namespace hh::fuzz
