#pragma once
// Reading amounts back from the result panels' labels ("+1500", "400"). Both readers return
// fallback, with a log line, when the label holds no integer where one is expected, so a badly
// authored label never blocks a payout.

#include <string>

namespace hh {

class SettlementText {
public:
    // The integer after an optional leading '+' (a sub-panel's coin text).
    static int AmountAfterSign(const std::string& text, int fallback);
    // The integer after the first character, whatever it is (the strip's "+1500").
    static int AmountAfterFirstCharacter(const std::string& text, int fallback);
};

}  // namespace hh
