#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace hh {
namespace {

bool ParseInt(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> withValue = {
        {"--levels",
         [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || n < 1)
                 return false;
             cl.levels = static_cast<int>(n);
             return true;
         }},
        {"--seconds",
         [&](const std::string& v) {
             double s;
             if (!ParseDouble(v, s) || s < 0)
                 return false;
             cl.seconds = s;
             return true;
         }},
        {"--seed",
         [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || n < 0 || n > 0xFFFFFFFFll)
                 return false;
             cl.seed = static_cast<unsigned>(n);
             return true;
         }},
        {"--save",
         [&](const std::string& v) {
             cl.savePath = v;
             return !v.empty();
         }},
        {"--scene",
         [&](const std::string& v) {
             cl.scenePath = v;
             return !v.empty();
         }},
        {"--ads",
         [&](const std::string& v) {
             cl.ads = v;
             return v == "earned" || v == "closed" || v == "unavailable";
         }},
        {"--publisher",
         [&](const std::string& v) {
             cl.publisher = v;
             return v == "simulated" || v == "jvm";
         }},
        {"--screenshot",
         [&](const std::string& v) {
             cl.screenshotPath = v;
             return !v.empty();
         }},
        {"--at",
         [&](const std::string& v) {
             return ParseDouble(v, cl.screenshotAt) && cl.screenshotAt >= 0;
         }},
        {"--events",
         [&](const std::string& v) {
             cl.eventsPath = v;
             return !v.empty();
         }},
        {"--render-scale",
         [&](const std::string& v) {
             double s;
             if (!ParseDouble(v, s) || !(s >= 0.25 && s <= 1.0))
                 return false;
             cl.renderScale = static_cast<float>(s);
             return true;
         }},
        {"--msaa",
         [&](const std::string& v) {
             long long n;
             if (!ParseInt(v, n) || (n != 0 && n != 1 && n != 2 && n != 4 && n != 8))
                 return false;
             cl.samples = static_cast<int>(n);
             return true;
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--bot") {
            cl.bot = true;
        } else if (a == "--gles") {
            cl.gles = true;
        } else if (a == "--free-camera") {
            cl.freeCamera = true;
        } else if (a == "--trace-startup") {
            cl.traceStartup = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (auto it = withValue.find(a); it != withValue.end()) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            const std::string& v = args[++i];
            if (!it->second(v)) {
                error = "bad value for " + a + ": '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument: '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}

std::string CommandLine::Usage() {
    return "usage: haunthide [--headless] [--bot] [--levels N] [--seconds S] [--seed N]\n"
           "                 [--save PATH] [--scene FILE] [--ads earned|closed|unavailable]\n"
           "                 [--screenshot FILE --at SECONDS] [--events FILE|-]\n"
           "                 [--gles] [--render-scale 0.25..1] [--msaa 0|2|4|8] [--free-camera]\n"
           "                 [--publisher simulated|jvm] [--trace-startup]\n";
}

std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "haunthide" / "save.db").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "haunthide" / "save.db").string();
    return "haunthide-save.db";
}

}  // namespace hh
