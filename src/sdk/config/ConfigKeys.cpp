#include "sdk/config/ConfigKeys.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace hh::Varno {

bool ConfigKeys::IsSecret(std::string_view key) {
    // Application and ad-unit identifiers are public; keys and secrets of the analytics and
    // ad services are not.
    static constexpr std::array<std::string_view, 5> kSecrets = {
        KEY_GA_secretKey, KEY_VARNO_SDK_APPKEY, KEY_UMENG_APPKEY, KEY_TENJIN_KEY, KEY_GA_gameKey};
    return std::any_of(kSecrets.begin(), kSecrets.end(), [key](std::string_view secret) {
        return secret.size() == key.size() &&
               std::equal(secret.begin(), secret.end(), key.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    });
}

}  // namespace hh::Varno
