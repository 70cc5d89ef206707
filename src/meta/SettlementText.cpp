#include "meta/SettlementText.h"

#include "platform/log/Debug.h"

namespace hh {

int SettlementText::AmountAfterSign(const std::string& text, int fallback) {
    std::string digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
    try {
        size_t used = 0;
        int value = std::stoi(digits, &used);
        if (used == digits.size())
            return value;
    } catch (const std::exception&) {
    }
    Debug::LogWarning("Coin label '" + text + "' holds no amount; paying " +
                      std::to_string(fallback) + ".");
    return fallback;
}

}  // namespace hh
