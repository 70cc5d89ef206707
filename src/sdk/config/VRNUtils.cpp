/*
 * Wraps the player prefs, the clock and the browser launcher for the SDK layer. Each prefs access
 * goes through PrefixedKey, so callers pass bare keys, and each write is followed by a save. The
 * date helpers write local time as text, and ParseDateTime turns such text back into a time point
 * that carries no time zone. The URL opener is one process-wide slot: while it is empty, web
 * addresses go to the system opener.
 */
#include "sdk/config/VRNUtils.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/config/SystemUrlOpener.h"
#include "sdk/config/VRNStringPlayerPrefs.h"

namespace hh::Varno {
namespace {

using namespace std::chrono;

// The bound is 0.000001 in single precision (9.99999997e-7): a difference of exactly
// 0.000001 in double, such as 1.0 - 1.000001, lies outside it.
constexpr double kEpsilon = 0.000001f;

std::string PrefixedKey(std::string_view key) {
    return std::string(VRNStringPlayerPrefs::VARNO_PREFIX) + std::string(key);
}

VRNUtils::UrlOpener& CurrentOpener() {
    static VRNUtils::UrlOpener opener;
    return opener;
}

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

std::string DateText(const std::tm& t) {
    char buffer[32];
    // tm counts years from 1900 and months from 0: tm_year 124 and tm_mon 4 print as 2024-05.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday);
    return buffer;
}

std::string DateTimeText(const std::tm& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return DateText(t) + buffer;
}

local_seconds ParseDateTime(const std::string& text) {
    // used receives the number of characters consumed, through %n, which sscanf leaves out of its
    // result. For 2024-05-06 07:08:09 the first pattern matches three numbers but stops at 10 of
    // 19 characters, so the second pattern is tried.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = -1;
    // Either the whole text is a date, or a date and a time; nothing may follow.
    bool dateOnly = std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3 &&
                    used == static_cast<int>(text.size());
    if (!dateOnly) {
        used = -1;
        bool full = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s,
                                &used) == 6 &&
                    used == static_cast<int>(text.size());
        if (!full)
            throw std::invalid_argument("'" + text + "' is not a date and time");
    }
    // sscanf accepts numbers that no calendar has, such as 2023-02-30; date.ok() rejects these
    // before the conversion to days.
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        throw std::invalid_argument("'" + text + "' is not a date and time");
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

int VRNUtils::GetPlayerPrefsIntByKey(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(PrefixedKey(key), defaultValue);
}

void VRNUtils::SavePlayerPrefsIntByKeyValue(std::string_view key, int value) {
    PlayerPrefs::SetInt(PrefixedKey(key), value);
    PlayerPrefs::Save();
}

std::string VRNUtils::GetPlayerPrefsStringByKey(std::string_view key,
                                                const std::string& defaultValue) {
    return PlayerPrefs::GetString(PrefixedKey(key), defaultValue);
}

void VRNUtils::SavePlayerPrefsStringByKeyValue(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(PrefixedKey(key), value);
    PlayerPrefs::Save();
}

bool VRNUtils::IfFirstCheckPlayerPrefs(std::string_view key) {
    // Must be read before the next line stores 1, or the answer would always be false.
    bool first = GetPlayerPrefsIntByKey(key, 0) == 0;
    SavePlayerPrefsIntByKeyValue(key, 1);
    return first;
}

void VRNUtils::SaveCurrTime2PlayerPrefs(std::string_view key) {
    SavePlayerPrefsStringByKeyValue(key, DateTimeText(LocalNow()));
}

void VRNUtils::SaveCurrTime2PlayerPrefsWithStringDate(std::string_view key, std::string_view text) {
    // The text is stored unchecked; a value that is not a date shows up later, when
    // GetDateTimeFromPlayerPrefs throws.
    SavePlayerPrefsStringByKeyValue(key, text);
}

local_seconds VRNUtils::GetDateTimeFromPlayerPrefs(std::string_view key) {
    std::string text = GetPlayerPrefsStringByKey(key, "");
    if (text.empty())
        return local_days{year{1990} / January / 1};
    return ParseDateTime(text);
}

std::string VRNUtils::GetTodayDataStr() {
    return DateText(LocalNow());
}

bool VRNUtils::equalDouble(double a, double b) {
    double difference = a - b;
    return -kEpsilon < difference && difference < kEpsilon;
}

bool VRNUtils::FloatEqual(float a, float b) {
    // Between 16 and 32 neighbouring floats are about 0.0000019 apart, more than the bound, so
    // there only identical values compare equal.
    float difference = a - b;
    return -kEpsilon < difference && difference < kEpsilon;
}

void VRNUtils::OpenBrowserUrl(const std::string& url) {
    if (!SystemUrlOpener::IsWebUrl(url)) {
        Debug::LogWarning("[VRNUtils] OpenBrowserUrl opens only http and https addresses");
        return;
    }
    const UrlOpener& opener = CurrentOpener();
    bool started = opener ? opener(url) : SystemUrlOpener::Open(url);
    if (!started)
        Debug::LogWarning("[VRNUtils] OpenBrowserUrl could not start the browser");
}

VRNUtils::UrlOpener VRNUtils::SetUrlOpener(UrlOpener opener) {
    // The caller owns the returned opener and can put it back with a second call.
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

}  // namespace hh::Varno
