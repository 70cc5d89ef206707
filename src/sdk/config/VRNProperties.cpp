/*
 * Parses text made of key=value lines into a sorted map. Load fetches a file and passes its
 * contents to Parse, which cuts the text into lines, trims each one and cuts it again at the
 * equals signs. The pieces are views into the caller's text and become strings only when stored in
 * the table.
 */
#include "sdk/config/VRNProperties.h"

#include <vector>

#include "platform/resources/Resources.h"

namespace hh::Varno {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    size_t last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = s.find(separator); at != std::string_view::npos;
         at = s.find(separator, start)) {
        pieces.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator counts as a piece even when empty: key= gives key and an
    // empty string, so Parse sees two pieces and stores an empty value.
    pieces.push_back(s.substr(start));
    return pieces;
}

}  // namespace

std::optional<VRNProperties::Table> VRNProperties::Load(const std::filesystem::path& path) {
    std::string error;
    const std::optional<std::string> text = Resources::ReadFile(path, error);
    if (!text)
        return std::nullopt;
    return Parse(*text);
}

VRNProperties::Table VRNProperties::Parse(std::string_view text) {
    // Trim does not strip these three bytes, so left in place they would become part of the first
    // key.
    if (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    Table table;
    for (std::string_view raw : Split(text, '\n')) {
        std::string_view line = Trim(raw);
        if (line.empty())
            continue;
        std::vector<std::string_view> pieces = Split(line, '=');
        if (pieces.size() == 1)
            table[std::string(line)] = "";
        else if (pieces.size() == 2)
            table[std::string(Trim(pieces[0]))] = std::string(Trim(pieces[1]));
        // More pieces: a value that holds '=' is not supported, so the line is dropped.
    }
    return table;
}

}  // namespace hh::Varno
