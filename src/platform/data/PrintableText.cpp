/*
 * Walks a string one UTF-8 sequence at a time, copying what decodes properly and escaping the rest
 * byte by byte. The lead byte fixes the length and the smallest code point allowed, then the
 * decoded value is checked against both.
 */
#include "platform/data/PrintableText.h"

#include <cstdint>

namespace hh {
namespace {

// Length of the valid UTF-8 sequence at the start of s, or 0.
size_t SequenceLength(std::string_view s) {
    auto byte = [&](size_t i) { return static_cast<std::uint8_t>(s[i]); };
    std::uint8_t lead = byte(0);
    size_t length;
    std::uint32_t min;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < length)
        return 0;
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. E8 BD AC gives 8, then 0x23D, then 0x8F6C.
    std::uint32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

void AppendEscaped(std::string& out, std::uint8_t b) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

}  // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        auto b = static_cast<std::uint8_t>(text.front());
        size_t length = SequenceLength(text);
        // Only one byte is dropped after a bad sequence, so a valid character right behind it is
        // still found.
        if (length == 0 || b < 0x20 || b == 0x7F) {
            AppendEscaped(out, b);
            length = 1;
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace hh
