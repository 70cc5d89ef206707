#include "platform/prefs/PrefsTransaction.h"

#include <exception>

#include "platform/prefs/PlayerPrefs.h"

namespace hh {

PrefsTransaction::PrefsTransaction() : PrefsTransaction(PlayerPrefs::Store()) {}

PrefsTransaction::PrefsTransaction(KeyValueStore& store)
    : store_(store), uncaught_(std::uncaught_exceptions()) {
    store_.BeginTransaction();
}

// An exception that leaves the scope may have cut the group short (gold taken, the item not
// yet stored): such a group is undone rather than stored half.
PrefsTransaction::~PrefsTransaction() {
    if (std::uncaught_exceptions() > uncaught_)
        store_.RollbackTransaction();
    else
        store_.CommitTransaction();
}

}  // namespace hh
