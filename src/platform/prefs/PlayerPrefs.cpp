/*
 * Holds the process's one store behind a function-local static and passes each call on to it, so
 * the installed store decides whether values outlive the process. The typed getters share one
 * template that checks the type held.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryKeyValueStore.h"

namespace hh {
namespace {

// Built on first use, so even a call during static initialisation finds a store. The reference is
// to the pointer itself, which lets SetStore swap it.
std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

// The stored value when it holds a T, else the default.
template <typename T>
T GetAs(std::string_view key, const T& defaultValue) {
    std::optional<PrefValue> value = Current()->Get(key);
    if (!value)
        return defaultValue;
    // No conversion between types: after SetInt of 3, GetFloat gives its default, not 3.0.
    if (const T* typed = std::get_if<T>(&*value))
        return *typed;
    return defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetAs<int>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Current()->Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetAs<float>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current()->Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    return GetAs<std::string>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current()->Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current()->Has(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Current()->Delete(key);
}
void PlayerPrefs::DeleteAll() {
    Current()->DeleteAll();
}
void PlayerPrefs::Save() {
    Current()->Flush();
}

void PlayerPrefs::SetStore(std::unique_ptr<KeyValueStore> store) {
    // Current() must never be null, because the other methods dereference it without a check.
    if (!store)
        store = std::make_unique<MemoryKeyValueStore>();
    Current() = std::move(store);
}

KeyValueStore& PlayerPrefs::Store() {
    return *Current();
}

}  // namespace hh
