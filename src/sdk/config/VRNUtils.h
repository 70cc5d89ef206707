#pragma once
// Small helpers of the SDK layer: values kept in the player prefs under keys prefixed
// "Varno_", dates, float comparison and opening web pages. Main thread only.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace hh::Varno {

class VRNUtils {
public:
    // Receives an http or https URL to show in the browser; returns whether it started.
    using UrlOpener = std::function<bool(const std::string& url)>;

    static int GetPlayerPrefsIntByKey(std::string_view key, int defaultValue);
    // Writes under the prefixed key and saves the store at once.
    static void SavePlayerPrefsIntByKeyValue(std::string_view key, int value);
    static std::string GetPlayerPrefsStringByKey(std::string_view key,
                                                 const std::string& defaultValue);
    static void SavePlayerPrefsStringByKeyValue(std::string_view key, std::string_view value);
    // True when the prefixed integer was never set (0); it is 1 afterwards in every case.
    static bool IfFirstCheckPlayerPrefs(std::string_view key);

    // Dates are stored as "yyyy-MM-dd HH:mm:ss" in local time.
    static void SaveCurrTime2PlayerPrefs(std::string_view key);
    static void SaveCurrTime2PlayerPrefsWithStringDate(std::string_view key, std::string_view text);
    // The stored date; a missing or empty value gives 1990-01-01 00:00:00. Text that is not a
    // date ("yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd") throws std::invalid_argument.
    static std::chrono::local_seconds GetDateTimeFromPlayerPrefs(std::string_view key);
    // Today's local date as "yyyy-MM-dd".
    static std::string GetTodayDataStr();

    // True when -0.000001 < a - b < 0.000001, both bounds strict, the bound taken in single
    // precision: equalDouble(1.0, 1.0000005) is true, equalDouble(1.0, 1.000001) is false.
    static bool equalDouble(double a, double b);
    static bool FloatEqual(float a, float b);

    // Opens an http or https URL in the browser through the URL opener; anything else is
    // refused with a warning.
    static void OpenBrowserUrl(const std::string& url);
    // Replaces the URL opener (tests install one that records); an empty one restores the
    // system opener. Returns the previous opener.
    static UrlOpener SetUrlOpener(UrlOpener opener);
};

}  // namespace hh::Varno
