/*
 * Checks that a text is an http or https address and starts xdg-open on it as a child process.
 * Each started process is remembered in a list shared by all callers under a mutex, and the next
 * accepted Open call clears the finished ones before it starts another.
 */
#include "sdk/config/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives the opener the environment of
// this process, including the desktop session's variables.
extern char** environ;

namespace hh::Varno {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// Openers started earlier; reaped without waiting so none is left as a zombie for long.
struct Children {
    std::mutex mutex;
    std::vector<pid_t> pids;

    void ReapFinished() {
        // With WNOHANG, waitpid gives 0 while the child runs, its pid once it has ended and -1 on
        // an error. Everything but 0 leaves the list, so a child already reaped elsewhere does not
        // stay in it.
        std::erase_if(pids, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
    }
};

Children& StartedOpeners() {
    static Children children;
    return children;
}

}  // namespace

bool SystemUrlOpener::IsWebUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;  // no host
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool SystemUrlOpener::Open(const std::string& url) {
    if (!IsWebUrl(url))
        return false;
    Children& children = StartedOpeners();
    std::lock_guard lock(children.mutex);
    children.ReapFinished();
    std::string program = "xdg-open";
    // argv needs writable char pointers, so the URL is copied out of the const parameter.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number, 0 for success. Success means that the process started,
    // not that a page opened.
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    children.pids.push_back(pid);
    return true;
}

}  // namespace hh::Varno
