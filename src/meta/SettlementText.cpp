/*
 * Both readers cut the label down to its digits and pass them to one strict parse, which turns
 * anything unusable into the fallback.
 */
#include "meta/SettlementText.h"

#include <exception>

#include "platform/log/Debug.h"

namespace hh {
namespace {

int WholeInteger(const std::string& label, const std::string& digits, int fallback) {
    try {
        size_t used = 0;
        int value = std::stoi(digits, &used);
        // "12a" parses as 12 but uses 2 of 3 characters, so it is refused; empty or overflowing
        // digits throw instead.
        if (used == digits.size())
            return value;
    } catch (const std::exception&) {
    }
    Debug::LogWarning("Coin label '" + label + "' holds no amount; paying " +
                      std::to_string(fallback) + ".");
    return fallback;
}

}  // namespace

int SettlementText::AmountAfterSign(const std::string& text, int fallback) {
    bool hasSign = !text.empty() && text.front() == '+';
    return WholeInteger(text, hasSign ? text.substr(1) : text, fallback);
}

int SettlementText::AmountAfterFirstCharacter(const std::string& text, int fallback) {
    return WholeInteger(text, text.empty() ? text : text.substr(1), fallback);
}

}  // namespace hh
