#pragma once
// The game's saved settings and progress: int, float and string values by key, read with a
// default for keys that were never written. A static facade over one KeyValueStore; the app
// installs a SqliteKeyValueStore at start-up, tests keep the default in-memory store.
//
// Reading a key that holds another type (GetInt on a string) gives the default; Set* of any
// type replaces the old value whatever its type. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/KeyValueStore.h"

namespace hh {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Asks the store to push its writes to storage (the SQLite store has them there already).
    static void Save();

    // Replaces the store; the old one is destroyed (closing its file). nullptr installs a fresh
    // in-memory store. Not allowed while a reference from Store() is in use.
    static void SetStore(std::unique_ptr<KeyValueStore> store);
    static KeyValueStore& Store();
};

}  // namespace hh
