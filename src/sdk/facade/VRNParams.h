#pragma once
// Defaults of the online parameters. Every query of such a parameter sends its default to the
// native side, which answers with it when the publisher has set no value.

#include <map>
#include <string>

#include "sdk/config/VRNValue.h"

namespace hh {

class VRNParams {
public:
    // Keyed by the member names of VRNParamKey. Built once; read-only afterwards.
    static const std::map<std::string, Varno::VRNValue>& OnlineParamDic();
};

}  // namespace hh
