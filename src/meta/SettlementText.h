#pragma once
// Reading amounts back from the result panels' labels ("+1500", "400").

#include <string>

namespace hh {

class SettlementText {
public:
    // The integer after an optional leading '+'; fallback (with a log line) when the label
    // holds no integer, so a badly authored label never blocks a payout.
    static int AmountAfterSign(const std::string& text, int fallback);
};

}  // namespace hh
