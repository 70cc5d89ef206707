/*
 * Turns the program's arguments into a CommandLine, or into one error text, and supplies the usage
 * text and the default save path. Parse walks the arguments once: a flag sets its field directly,
 * while an option with a value is looked up in a table of setters that check the value and store
 * it. Rules that join several options run after the walk, so the order of the arguments does not
 * matter to them. The first problem ends parsing, and an empty result comes with error filled in.
 */
#include "app/CommandLine.h"

#include "sdk/desktop/SimulatedAdOutcome.h"
#include "sdk/desktop/SimulatedFault.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

namespace hh {
namespace {

// True only when the whole text is the number: for "12abc" stoll stops after two characters, and 2
// differs from the length 5. Text without a number, or one too big for long long, makes stoll
// throw, which becomes false. out may have been written even when the result is false.
bool ParseInt(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// A finite number: "inf" would never end a run, and "nan" compares false with everything.
bool ParseDouble(const std::string& text, double& out) {
    // Works as ParseInt does, with the added test for a finite value, because stod accepts the
    // words for infinity and not-a-number.
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Exactly `count` whole numbers separated by `separator`, each without sign or spaces.
bool ParseCounts(const std::string& text, char separator, size_t count, std::vector<int>& out) {
    // For "1080x2400" the first pass takes "1080" up to the separator at 4 and moves start to 5;
    // the second finds no separator, so end becomes the length 9, "2400" is taken and the count 2
    // is compared.
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find(separator, start), text.size());
        const std::string part = text.substr(start, end - start);
        long long n;
        // An empty part covers a doubled, leading or trailing separator, as in "1080x". Six digits
        // at most keep the value within an int for the cast below. The digit test comes before
        // ParseInt because stoll would accept a sign or leading spaces.
        if (part.empty() || part.size() > 6 ||
            part.find_first_not_of("0123456789") != std::string::npos || !ParseInt(part, n))
            return false;
        out.push_back(static_cast<int>(n));
        // The count is compared only at the end of the text, so too many numbers fail just as too
        // few do.
        if (end == text.size())
            return out.size() == count;
        start = end + 1;
    }
}

// The safe area must leave at least half of the screen's width and height.
std::string CheckSafeArea(const CommandLine& cl) {
    // Doubling the insets avoids the rounding of a halved size. On a screen 2400 high, top and
    // bottom may add up to 1200, since 2400 is not greater than 2400, but 1201 is refused. An
    // empty string means that the area fits.
    const ScreenInsets& in = cl.safeArea;
    if (2 * (in.top + in.bottom) > cl.windowHeight || 2 * (in.left + in.right) > cl.windowWidth)
        return "--safe-area " + std::to_string(in.top) + "," + std::to_string(in.bottom) + "," +
               std::to_string(in.left) + "," + std::to_string(in.right) +
               " leaves less than half of the " + std::to_string(cl.windowWidth) + " x " +
               std::to_string(cl.windowHeight) + " screen";
    return {};
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine cl;
    using Setter = std::function<bool(const std::string&)>;
    // Shared by the setters through their reference captures and cleared before each call, so that
    // a hint can only belong to the value just refused.
    std::string why;  // what a setter found wrong, beyond the bad value itself
    // Each setter returns false to refuse its value. Some store before they check, which does no
    // harm because Parse then returns nullopt and drops cl. The setters refer to the locals cl and
    // why, so the table must not outlive this call.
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
             // The upper bound is the largest 32-bit unsigned value, 4294967295, so the cast below
             // keeps the number unchanged where unsigned has 32 bits.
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
        {"--record",
         [&](const std::string& v) {
             cl.recordPath = v;
             return !v.empty();
         }},
        {"--replay",
         [&](const std::string& v) {
             cl.replayPath = v;
             return !v.empty();
         }},
        {"--assets-package",
         [&](const std::string& v) {
             cl.assetsPackage = v;
             return !v.empty();
         }},
        {"--ads",
         [&](const std::string& v) {
             cl.ads = v;
             // Accepts the name of an advertisement outcome or of a simulated fault. A word that
             // parses as the fault None is refused unless it is also an outcome, because value_or
             // maps unknown words to None as well.
             return Varno::ParseSimulatedAdOutcome(v).has_value() ||
                    Varno::ParseSimulatedFault(v).value_or(Varno::SimulatedFault::None) !=
                        Varno::SimulatedFault::None;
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
             // ParseDouble writes straight into cl.screenshotAt, so the sign can be tested only
             // after it; the order of the two operands matters.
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
        {"--window",
         [&](const std::string& v) {
             std::vector<int> size;
             // ParseCounts refuses signs and spaces, so the sides arrive as plain whole numbers
             // and only their range is left to check.
             if (!ParseCounts(v, 'x', 2, size)) {
                 why = "give the width and height in pixels, like 1080x2400";
                 return false;
             }
             for (int side : size) {
                 if (side < kMinWindowSide || side > kMaxWindowSide) {
                     why = "each side must be " + std::to_string(kMinWindowSide) + " to " +
                           std::to_string(kMaxWindowSide) + " pixels";
                     return false;
                 }
             }
             // Stored only after both sides have passed. CheckSafeArea reads these fields later,
             // which is why the insets are not compared with them in the --safe-area setter.
             cl.windowWidth = size[0];
             cl.windowHeight = size[1];
             return true;
         }},
        {"--safe-area",
         [&](const std::string& v) {
             std::vector<int> px;
             if (!ParseCounts(v, ',', 4, px)) {
                 why = "give four whole numbers of pixels, TOP,BOTTOM,LEFT,RIGHT, like 96,48,0,0";
                 return false;
             }
             // The order is top, bottom, left, right, the same as in the usage text and in the
             // message of CheckSafeArea.
             cl.safeArea = {px[0], px[1], px[2], px[3]};
             return true;
         }},
    };
    // An option given twice keeps its last value, since each setter simply overwrites its field.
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
        } else if (a == "--stats") {
            cl.stats = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this flag, so a bad argument later on still gives an error
            // instead of a result with help set.
            cl.help = true;
        } else if (auto it = withValue.find(a); it != withValue.end()) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The increment makes the loop skip the value. The value is taken as it stands, even
            // when it begins with dashes, so "--seed -1" reaches its setter and is refused there
            // as a bad value.
            const std::string& v = args[++i];
            why.clear();
            if (!it->second(v)) {
                error = "bad value for " + a + ": '" + v + "'";
                if (!why.empty())
                    error += " (" + why + ")";
                return std::nullopt;
            }
        } else {
            error = "unknown argument: '" + a + "'";
            return std::nullopt;
        }
    }
    // Has to wait for the end of the loop, because --window may come after --safe-area and change
    // the size that the insets are measured against.
    if (std::string problem = CheckSafeArea(cl); !problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    // The publisher is compared by value, so an explicit "--publisher simulated" may stand beside
    // --replay. This check comes before the one for --record, so a command line with both options
    // gets the replay message.
    if (!cl.replayPath.empty() && (cl.bot || !cl.recordPath.empty() ||
                                   cl.publisher != "simulated" || !cl.screenshotPath.empty())) {
        error =
            "--replay plays the recorded input alone: --bot, --record, --publisher jvm and "
            "--screenshot cannot join it";
        return std::nullopt;
    }
    if (!cl.recordPath.empty() && cl.publisher != "simulated") {
        error =
            "--record keeps the simulated publisher's answers only; --publisher jvm cannot be "
            "recorded";
        return std::nullopt;
    }
    return cl;
}

// Returns the text without printing it. It is written by hand, apart from the option table in
// Parse, so a change to an option has to be made in both places.
std::string CommandLine::Usage() {
    return "usage: haunthide [--headless] [--bot] [--levels N] [--seconds S] [--seed N]\n"
           "                 [--save PATH] [--scene FILE] [--ads earned|closed|unavailable]\n"
           "                 [--screenshot FILE --at SECONDS] [--events FILE|-]\n"
           "                 [--gles] [--render-scale 0.25..1] [--msaa 0|2|4|8] [--free-camera]\n"
           "                 [--publisher simulated|jvm] [--window WxH]\n"
           "                 [--safe-area TOP,BOTTOM,LEFT,RIGHT] [--trace-startup] [--stats]\n"
           "                 [--assets-package FILE] [--record FILE] [--replay FILE]\n";
}

std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    // A variable that is set but empty counts as unset; otherwise the path would become relative
    // to the working directory. With XDG_DATA_HOME=/data the result is /data/haunthide/save.db.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "haunthide" / "save.db").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "haunthide" / "save.db").string();
    // Without either variable the save is a relative name, so it depends on the directory the
    // program runs in.
    return "haunthide-save.db";
}

}  // namespace hh
