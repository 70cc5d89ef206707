#pragma once
// A group of PlayerPrefs writes that is stored as one change: a purchase (the gold taken and
// the item stored), a level counted with its win, anything of several keys that must not be
// stored half. Open one for the length of the writes:
//
//     {
//         PrefsTransaction purchase;
//         GameSave::AddGold(-price);
//         GameSave::SetSkinShopItem(row, price);
//     }  // both stored here, or neither
//
// Leaving the scope commits; leaving it through an exception rolls the group back instead
// (memory and storage as before it). Transactions nest: the outermost one decides. A write
// that fails at the commit is kept in memory and stored with the next write that works, again
// as one change (see SqliteKeyValueStore). PlayerPrefs::SetStore must not be called while one
// is open. Main thread only.

#include "platform/prefs/KeyValueStore.h"

namespace hh {

class PrefsTransaction {
public:
    // Begins a group on the current PlayerPrefs store.
    PrefsTransaction();
    // Begins a group on a given store (tests, tools).
    explicit PrefsTransaction(KeyValueStore& store);
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

private:
    KeyValueStore& store_;
    int uncaught_;  // exceptions in flight when the group began
};

}  // namespace hh
