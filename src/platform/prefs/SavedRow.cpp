/*
 * Turns the statement's current row into a typed value, with column 1 as the kind and column 2 as
 * the value. The kind picks the type returned, and the type SQLite reports for the value picks the
 * conversion. When there is no result, problem says why; a result that comes with a problem was
 * clamped or cut.
 */
#include "platform/prefs/SavedRow.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace hh {
namespace {

// A double holds both ends of the int range exactly, so comparing and clamping against them loses
// nothing.
constexpr double kIntMin = std::numeric_limits<int>::min();
constexpr double kIntMax = std::numeric_limits<int>::max();

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    if (!text)
        return {};
    // The length is asked for after the text, since fetching the text may convert the value; using
    // it keeps any zero bytes inside.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

// A short, printable picture of a stored value for the log.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40)) {
        auto u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7f ? c : '?';
    }
    return "'" + out + (text.size() > 40 ? "...'" : "'");
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "a whole number";
        case SQLITE_FLOAT:
            return "a float";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "binary data";
        default:
            return "no value (NULL)";
    }
}

// Doubles beyond the float range become infinities rather than undefined conversions.
float ToFloat(double v) {
    if (std::isnan(v))
        return std::nanf("");
    // Compared as doubles, before narrowing: 1e39 is above the largest float, about 3.4e38, and
    // gives infinity.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax || v < -kMax)
        return v > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// The whole text as a number, allowing blanks around it.
std::optional<double> NumericText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars does not accept a leading plus, so " +12 " is reduced to "12" first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end: "12 gold" stops at the blank and is refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A whole number from an int row; floats are cut toward zero, out-of-range values clamped.
std::optional<int> IntFrom(sqlite3_stmt* s, std::string& problem) {
    // Read before any text is fetched, because the reported type is undefined once SQLite has
    // converted the value.
    int type = sqlite3_column_type(s, 2);
    if (type == SQLITE_INTEGER) {
        // Read as 64 bits so that a large value is seen whole: 3000000000 gives 2147483647 and a
        // note.
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v < static_cast<sqlite3_int64>(kIntMin) || v > static_cast<sqlite3_int64>(kIntMax))
            problem =
                std::to_string(v) + " is outside the 32-bit range and reads as the nearest end";
        return static_cast<int>(std::clamp<sqlite3_int64>(v, static_cast<sqlite3_int64>(kIntMin),
                                                          static_cast<sqlite3_int64>(kIntMax)));
    }
    std::optional<double> number;
    if (type == SQLITE_FLOAT)
        number = sqlite3_column_double(s, 2);
    else if (type == SQLITE_TEXT)
        number = NumericText(ColumnText(s, 2));
    // NULL and binary data leave number empty; infinity and NaN have no int to be cut to.
    if (!number || !std::isfinite(*number)) {
        problem = std::string("holds ") + TypeName(type) +
                  (type == SQLITE_TEXT ? " " + Shown(ColumnText(s, 2)) : std::string()) +
                  ", not a whole number";
        return std::nullopt;
    }
    // Cut before the range test, so 2147483647.5 counts as a fraction, not as out of range. The
    // clamp comes before the cast, which is undefined for a double outside the int range.
    double cut = std::trunc(*number);
    int read = static_cast<int>(std::clamp(cut, kIntMin, kIntMax));
    if (cut < kIntMin || cut > kIntMax)
        problem = ColumnText(s, 2) + " is outside the 32-bit range and reads as the nearest end";
    else if (cut != *number)
        problem = ColumnText(s, 2) + " is not a whole number and reads as " + std::to_string(read);
    return read;
}

std::optional<float> FloatFrom(sqlite3_stmt* s, std::string& problem) {
    int type = sqlite3_column_type(s, 2);
    if (type == SQLITE_NULL)
        return std::nanf("");  // the game stores NaN as NULL
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return ToFloat(sqlite3_column_double(s, 2));
    if (type == SQLITE_TEXT) {
        if (std::optional<double> number = NumericText(ColumnText(s, 2)))
            return ToFloat(*number);
    }
    problem = std::string("holds ") + TypeName(type) +
              (type == SQLITE_TEXT ? " " + Shown(ColumnText(s, 2)) : std::string()) +
              ", not a number";
    return std::nullopt;
}

}  // namespace

// The statement must stand on a row. problem is only assigned, never cleared, so pass it in empty.
std::optional<PrefValue> SavedRow::Read(sqlite3_stmt* s, std::string& problem) {
    // Tested first because SQLite would read a NULL kind as 0.
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
        problem = "has no kind the game knows";
        return std::nullopt;
    }
    switch (sqlite3_column_int64(s, 1)) {
        case kInt:
            if (std::optional<int> v = IntFrom(s, problem))
                return PrefValue(*v);
            return std::nullopt;
        case kFloat:
            if (std::optional<float> v = FloatFrom(s, problem))
                return PrefValue(*v);
            return std::nullopt;
        case kString:
            // Without this test NULL would read as an empty string, just like a stored empty one.
            if (sqlite3_column_type(s, 2) == SQLITE_NULL) {
                problem = "holds no value (NULL), not text";
                return std::nullopt;
            }
            return PrefValue(ColumnText(s, 2));
        default:
            problem = "has kind " + std::to_string(sqlite3_column_int64(s, 1)) +
                      ", which this version of the game does not know";
            return std::nullopt;
    }
}

}  // namespace hh
