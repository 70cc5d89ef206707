#pragma once
// Reader of "key=value" properties files (the Android form of the SDK configuration):
// - UTF-8 text, one entry per line; a carriage return before the line feed is trimmed away.
// - Empty and blank lines are skipped. There is no comment syntax.
// - A line is split at every '='. Two pieces: key and value, both trimmed. One piece (no '='):
//   the trimmed line is the key and the value is empty. Three or more pieces (a value holding
//   '='): the line is ignored.
// - A later line with the same key replaces the earlier value; keys keep their case.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hh::Varno {

class VRNProperties {
public:
    using Table = std::map<std::string, std::string>;

    // The entries of the file, or none when it cannot be read.
    static std::optional<Table> Load(const std::filesystem::path& path);
    static Table Parse(std::string_view text);
};

}  // namespace hh::Varno
