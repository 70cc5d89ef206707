#pragma once
// Turns one row of the save's prefs table (key, kind, value) into the value the game reads.
// Rows written by the game hold exactly their kind's type; a row changed by hand or by
// another tool may not, so what can be read is read (a whole number stored as a float or as
// numeric text, a float stored as text) and anything else is reported, not guessed.

#include <optional>
#include <string>

#include "platform/prefs/KeyValueStore.h"

struct sqlite3_stmt;

namespace hh {

class SavedRow {
public:
    // The kind column: which PrefValue type the row holds.
    enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

    // The value of the row the statement stands on (columns: key, kind, value). None when it
    // cannot be read, with the reason in problem; a value read with a change (a number
    // clamped to the 32-bit range) also leaves a note in problem.
    static std::optional<PrefValue> Read(sqlite3_stmt* row, std::string& problem);
};

}  // namespace hh
