#pragma once
// Starts the desktop's URL opener (xdg-open) for a web address, without a shell: the URL is one
// argument of the new process and is never interpreted. Only http and https URLs are started.

#include <string>
#include <string_view>

namespace hh::Varno {

class SystemUrlOpener {
public:
    // True for "http://..." and "https://..." (scheme in any case) without white space or
    // control characters.
    static bool IsWebUrl(std::string_view url);
    // Starts the opener and returns at once; false when the URL is refused or the opener
    // cannot start. Finished openers are reaped on later calls.
    static bool Open(const std::string& url);
};

}  // namespace hh::Varno
