/*
 * Turns the text of a leaf element into a typed value. Convert picks the parser by element name
 * and sets out only on success; on failure it describes the problem and quotes the text. Integers,
 * reals and dates are trimmed first, strings are kept exactly as given, and base64 skips white
 * space as it decodes. The number parsers must use up the whole text, so "12x" fails instead of
 * giving 12.
 */
#include "platform/plist/PlistScalars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hh {
namespace {

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Digits of a fixed-width field, or -1.
int Field(std::string_view text, size_t at, size_t width) {
    // There are no bounds checks here: Date makes sure of all 20 characters before it asks for a
    // field.
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, which Date checks before the call. February gets 29 days in 2024
    // and 2000, but 28 in 1900.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

std::string Quoted(std::string_view text) {
    std::string shown(Trim(text).substr(0, 40));
    return "'" + shown + "'";
}

}  // namespace

bool PlistScalars::Integer(std::string_view text, int64_t& out) {
    text = Trim(text);
    bool negative = !text.empty() && text.front() == '-';
    // The sign is taken off by hand because the digits are read into an unsigned number. It comes
    // before the base prefix, so "-0x10" gives -16.
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    // A second sign is refused, as in "+-5" or "0x-5", and so is a sign or prefix with nothing
    // after it.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return false;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
    // The negative range reaches one further: 9223372036854775808 is accepted with a minus and
    // refused without.
    if (magnitude > kMax + (negative ? 1 : 0))
        return false;
    // Negating while still unsigned wraps instead of overflowing, so the smallest int64_t comes
    // out right.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

bool PlistScalars::Real(std::string_view text, double& out) {
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // When characters are left over, out may already be written although the result is false;
    // Convert therefore parses into a local.
    return ec == std::errc() && end == text.data() + text.size();
}

bool PlistScalars::Date(std::string_view text) {
    text = Trim(text);
    // The size test comes first, so the fixed positions after it exist.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != 'Z')
        return false;
    int year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
    int hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
    // Field's -1 for a non-digit falls outside each of these ranges, so it needs no test of its
    // own. A seconds value of 60 is refused.
    if (year < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return false;
    return day <= DaysInMonth(year, month);
}

bool PlistScalars::Base64(std::string_view text, std::string& bytes) {
    uint32_t bits = 0;
    int count = 0;    // digits in the current group of four
    int padding = 0;  // '=' seen; only more padding and white space may follow
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            // Padding may start only after two or three digits, and digits and padding together
            // may not exceed four.
            if (count < 2 || count + padding >= 4)
                return false;
            ++padding;
            continue;
        }
        int digit = Base64Digit(c);
        if (digit < 0 || padding > 0)
            return false;
        // Four digits of 6 bits make 24 bits, or three bytes: "TWFu" gives 0x4D616E, which is
        // "Man".
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++count == 4) {
            bytes += static_cast<char>((bits >> 16) & 0xFF);
            bytes += static_cast<char>((bits >> 8) & 0xFF);
            bytes += static_cast<char>(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit holds too few bits for a byte. Padding may be missing but not
    // partial: "QQ" and "QQ==" pass, "QQ=" fails.
    if (count == 1 || (padding > 0 && count + padding != 4))
        return false;
    // Leftover digits hold 12 or 18 bits, and the low 4 or 2 are dropped. "QQ" is 16 twice, so
    // 1040 >> 4 gives 65, "A".
    if (count == 2) {
        bytes += static_cast<char>((bits >> 4) & 0xFF);
    } else if (count == 3) {
        bytes += static_cast<char>((bits >> 10) & 0xFF);
        bytes += static_cast<char>((bits >> 2) & 0xFF);
    }
    return true;
}

bool PlistScalars::Convert(std::string_view element, std::string_view text, PlistValue& out,
                           std::string& problem) {
    if (element == "string") {
        out.value = std::string(text);
        return true;
    }
    if (element == "integer") {
        int64_t number = 0;
        if (!Integer(text, number)) {
            problem = "<integer> holds " + Quoted(text) + ", not a 64-bit whole number";
            return false;
        }
        out.value = number;
        return true;
    }
    if (element == "real") {
        double number = 0;
        if (!Real(text, number)) {
            problem = "<real> holds " + Quoted(text) + ", not a number";
            return false;
        }
        out.value = number;
        return true;
    }
    if (element == "date") {
        if (!Date(text)) {
            problem = "<date> holds " + Quoted(text) + ", not a date like 2024-05-01T12:00:00Z";
            return false;
        }
        out.value = PlistDate{std::string(Trim(text))};
        return true;
    }
    // Any other element name ends up here as base64, so the caller must have ruled out unknown
    // names, as the reader's Value does.
    std::string bytes;
    if (!Base64(text, bytes)) {
        problem = "<data> holds " + Quoted(text) + ", not base64";
        return false;
    }
    out.value = PlistData{std::move(bytes)};
    return true;
}

}  // namespace hh
