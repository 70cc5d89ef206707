/*
 * Turns a recorded session into line-based text and back. Write puts out a line with the format
 * version, then build, seed, flags and rows, then the frames and an 'end' line with the frame
 * count and two hashes. Parse reads the head itself and, at the 'frames' line, passes the same
 * Reader to ParseFrames, which succeeds only on reaching a matching 'end'. Lines are split at
 * whitespace, so free text goes through Hex and Unhex to stay one word. HashLog and HashRows
 * reduce log lines and saved rows to 64-bit values.
 */
#include "app/SessionRecord.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/resources/Resources.h"

#ifndef HH_BUILD_ID
#define HH_BUILD_ID "unknown"
#endif

namespace hh {
namespace {

constexpr const char* kMagic = "haunthide-session";
using Kind = InputSystem::Kind;

// One letter per kind, in the order of InputSystem::Kind: pointer down, move, up, cancel; key
// down, up; release everything.
constexpr char kKindLetters[] = "DMUCKkR";
// Counts the letters without the string's terminating zero. The letters must differ from the other
// words that start a frame line; 'D' and 'U' differ from the steps 'd' and 'u' by case alone.
constexpr int kKinds = 7;

// Text as one word: printable ASCII as it is, every other byte (and '%', a space) as %XX;
// the empty text is "-", and a lone "-" is written %2D.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    if (bytes.empty())
        return "-";
    if (bytes == "-")
        return "%2D";
    std::string out;
    // The bytes must be unsigned here: a negative char would make the shift below index outside
    // digits. As an example, "a b%" becomes "a%20b%25".
    for (unsigned char c : bytes) {
        if (c > ' ' && c < 0x7f && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Reverses Hex. On false, out may hold the part decoded so far, so callers must drop it.
bool Unhex(std::string_view word, std::string& out) {
    out.clear();
    if (word == "-")
        return true;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        unsigned v = 0;
        if (i + 2 >= word.size())
            return false;  // a '%' needs two hex digits after it
        auto [end, ec] = std::from_chars(word.data() + i + 1, word.data() + i + 3, v, 16);
        // Comparing end catches a bad second digit: for "%2G" from_chars reads the 2 without error
        // but stops one character early.
        if (ec != std::errc() || end != word.data() + i + 3)
            return false;
        out += static_cast<char>(v);
        // Skips the two digits; the loop's own increment passes the '%'.
        i += 2;
    }
    return true;
}

std::string Number(double v) {
    char buf[40];
    // Seventeen significant digits are enough for any finite double to read back as exactly the
    // same value.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The shortest text that reads back as the same float.
std::string Number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// The step as whole microseconds when that is what it is, exactly.
std::string Step(double dt) {
    const double us = std::round(dt * 1e6);
    // The division tested here is the one ParseFrames does when reading, so a 'u' line gives back
    // the same double. A step of 0.02 becomes "u 20000"; 1/60 rounds to 16667, which divides back
    // to 0.016667, so it is written in the 'd' form.
    if (us >= 0 && us < 1e12 && us / 1e6 == dt)
        return "u " + std::to_string(static_cast<long long>(us));
    return "d " + Number(dt);
}

// FNV-1a: xor the byte in, then multiply, wrapping modulo 2^64. Taking h as a parameter lets calls
// chain, so hashing "ab" and then "c" equals hashing "abc".
std::uint64_t Fnv(std::uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr std::uint64_t kFnvStart = 14695981039346656037ull;

void WriteEvent(std::string& out, const InputSystem::Event& e) {
    // Indexing by the enum value ties kKindLetters to the order of InputSystem::Kind. A press of
    // pointer 0 at (12.5, 40) is written "D 0 12.5 40".
    out += kKindLetters[static_cast<int>(e.kind)];
    switch (e.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            out += ' ' + std::to_string(e.id) + ' ' + Number(e.position.x) + ' ' +
                   Number(e.position.y);
            break;
        case Kind::Cancel:
            out += ' ' + std::to_string(e.id);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            out += ' ' + std::to_string(static_cast<int>(e.key));
            break;
        case Kind::ReleaseAll:
            break;
    }
    out += '\n';
}

// Reads the lines of a record, keeping the line number for every error.
class Reader {
public:
    Reader(const std::string& text, const std::string& source) : in_(text), source_(source) {}

    bool Next() {
        if (!std::getline(in_, line_))
            return false;
        // Blank lines count too, so the number in an error matches the line in the file.
        ++number_;
        words_.clear();
        std::istringstream words(line_);
        // Extraction treats a carriage return as whitespace, so files with CRLF line ends split
        // into the same words.
        for (std::string w; words >> w;)
            words_.push_back(w);
        return true;
    }
    // The reference is to the reader's own vector, which the following Next() refills; copy a word
    // that must outlive the line.
    const std::vector<std::string>& words() const { return words_; }
    std::string Fail(const std::string& problem) const {
        return source_ + ": line " + std::to_string(number_) + ": " + problem;
    }
    // For problems of the recording as a whole, where no single line is to blame.
    std::string End(const std::string& problem) const { return source_ + ": " + problem; }

private:
    std::istringstream in_;
    std::string source_;
    std::string line_;
    std::vector<std::string> words_;
    int number_ = 0;
};

template <typename T>
bool ParseInt(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be a number in range: "12x", an empty word, a leading '+' and a value
    // too large for T are all refused.
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseHex64(const std::string& s, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod accepts "inf" and "nan" and returns infinity on overflow; isfinite turns these away.
    // out is overwritten even when the result is false.
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out);
}

bool ParseRow(const std::vector<std::string>& w, std::pair<std::string, PrefValue>& row) {
    // The four words are 'row', key, type letter and value. An empty key or string still fills its
    // place because Hex writes it as "-".
    if (w.size() != 4 || !Unhex(w[1], row.first))
        return false;
    if (w[2] == "i") {
        int v = 0;
        if (!ParseInt(w[3], v))
            return false;
        row.second = v;
    } else if (w[2] == "f") {
        // Floats in rows travel as their 32 bits in hex, so the stored value comes back bit for
        // bit; 1.0f is 3f800000.
        std::uint32_t bits = 0;
        auto [end, ec] = std::from_chars(w[3].data(), w[3].data() + w[3].size(), bits, 16);
        if (ec != std::errc() || end != w[3].data() + w[3].size())
            return false;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        row.second = v;
    } else if (w[2] == "s") {
        std::string v;
        if (!Unhex(w[3], v))
            return false;
        row.second = std::move(v);
    } else {
        return false;
    }
    return true;
}

bool ParseFloat(const std::string& s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The kind of an event line, or none when the line is something else.
std::optional<Kind> EventKind(const std::string& word) {
    // The position of the letter is cast straight to Kind, so a new kind needs its letter at the
    // matching place and a larger kKinds.
    for (int k = 0; k < kKinds; ++k)
        if (word.size() == 1 && word[0] == kKindLetters[k])
            return static_cast<Kind>(k);
    return std::nullopt;
}

std::optional<InputSystem::Event> ParseEvent(Kind kind, const std::vector<std::string>& w) {
    InputSystem::Event e{kind};
    switch (kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            if (w.size() != 4 || !ParseInt(w[1], e.id) || !ParseFloat(w[2], e.position.x) ||
                !ParseFloat(w[3], e.position.y))
                return std::nullopt;
            return e;
        case Kind::Cancel:
            if (w.size() != 2 || !ParseInt(w[1], e.id))
                return std::nullopt;
            return e;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            int key = 0;
            // Zero and anything from KeyCode::Count upwards are refused before the number is cast
            // to a key.
            if (w.size() != 2 || !ParseInt(w[1], key) || key <= 0 ||
                key >= static_cast<int>(KeyCode::Count))
                return std::nullopt;
            e.key = static_cast<KeyCode>(key);
            return e;
        }
        case Kind::ReleaseAll:
            return w.size() == 1 ? std::optional(e) : std::nullopt;
    }
    return std::nullopt;
}

// Adds count frames of step dt, the first with the events and answers gathered for it.
bool AddFrames(Reader& r, SessionRecord& record, SessionRecord::Frame& next, double dt,
               std::size_t count, std::string& error) {
    // Subtracting from the limit, rather than adding count to the size, keeps a huge count from
    // overflowing. The subtraction cannot wrap, since this same check holds the size at or below
    // kMaxFrames.
    if (count == 0 || count > SessionRecord::kMaxFrames - record.frames.size()) {
        error = r.Fail(count == 0
                           ? "zero frames"
                           : "more than " + std::to_string(SessionRecord::kMaxFrames) + " frames");
        return false;
    }
    next.dt = dt;
    record.frames.push_back(std::move(next));
    // The fresh frame serves twice: as the filler for the rest of the run and as the empty place
    // where the next events gather. With count 3, the frame pushed above carries the input and two
    // blank ones follow it.
    next = SessionRecord::Frame{dt, {}, 0};
    record.frames.resize(record.frames.size() + count - 1, next);
    return true;
}

// The frames part: events and answers gather for the next frame; 'u' and 'd' set the step and
// run a frame, 'f' runs frames of the step set last.
bool ParseFrames(Reader& r, SessionRecord& record, std::string& error) {
    // The 1/60 here and in step reaches no recorded frame: 'f' is refused until a step line has
    // been read, and AddFrames overwrites next.dt.
    SessionRecord::Frame next{1.0 / 60.0, {}, 0};
    double step = 1.0 / 60.0;
    bool stepSet = false;
    while (r.Next()) {
        const auto& w = r.words();
        if (w.empty())
            continue;
        if (std::optional<Kind> kind = EventKind(w[0])) {
            std::optional<InputSystem::Event> e = ParseEvent(*kind, w);
            if (!e) {
                error = r.Fail("a malformed input event");
                return false;
            }
            next.events.push_back(*e);
        } else if (w[0] == "l") {
            // A second 'l' line before the same frame replaces the count, whereas events add up in
            // file order.
            if (w.size() != 2 || !ParseInt(w[1], next.answers)) {
                error = r.Fail("publisher answers read 'l <count>'");
                return false;
            }
        } else if (w[0] == "u" || w[0] == "d") {
            std::uint64_t us = 0;
            // Microseconds are held to 10'000'000, which is 10 s, before conversion; the range
            // test below covers both forms.
            const bool ok = w.size() == 2 && (w[0] == "u" ? ParseInt(w[1], us) && us <= 10'000'000
                                                          : ParseDouble(w[1], step));
            if (w[0] == "u")
                step = static_cast<double>(us) / 1e6;
            if (!ok || !(step >= 0 && step <= 10)) {
                error = r.Fail("a step reads 'u <microseconds>' or 'd <seconds>', at most 10 s");
                return false;
            }
            stepSet = true;
            // A step line is itself a frame, which takes the input gathered so far.
            if (!AddFrames(r, record, next, step, 1, error))
                return false;
        } else if (w[0] == "f") {
            std::size_t count = 1;
            // A bare 'f' leaves count at 1 and so runs one frame.
            if (!stepSet || w.size() > 2 || (w.size() == 2 && !ParseInt(w[1], count))) {
                error = r.Fail(stepSet ? "frames read 'f [count]'" : "frames before any step");
                return false;
            }
            if (!AddFrames(r, record, next, step, count, error))
                return false;
        } else if (w[0] == "end") {
            std::size_t frames = 0;
            if (w.size() != 6 || !ParseInt(w[1], frames) || w[2] != "log" ||
                !ParseHex64(w[3], record.logHash) || w[4] != "save" ||
                !ParseHex64(w[5], record.saveHash)) {
                error = r.Fail("the last line reads 'end <frames> log <hash> save <hash>'");
                return false;
            }
            // The stated count must equal the frames built, which exposes lost or added frame
            // lines.
            if (frames != record.frames.size()) {
                error = r.Fail("it says " + std::to_string(frames) + " frames, the file has " +
                               std::to_string(record.frames.size()));
                return false;
            }
            // Input gathered after the last frame line has no frame to belong to, so it is refused
            // rather than dropped.
            if (!next.events.empty() || next.answers != 0) {
                error = r.Fail("events or answers after the last frame");
                return false;
            }
            // Reading stops here; text after the 'end' line is not looked at.
            return true;
        } else {
            error = r.Fail("unknown line '" + w[0] + "' among the frames");
            return false;
        }
    }
    error = r.End("the recording ends before its 'end' line (cut short?)");
    return false;
}

}  // namespace

const char* SessionBuildId() {
    return HH_BUILD_ID;
}

// The first entry wins when a name occurs twice. None means the flag is absent, which differs from
// a flag with an empty value.
std::optional<std::string> SessionRecord::Flag(const std::string& name) const {
    for (const auto& [key, value] : flags)
        if (key == name)
            return value;
    return std::nullopt;
}

std::string SessionRecord::Write() const {
    std::string out = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    out += "build " + Hex(build) + "\nseed " + std::to_string(seed) + "\n";
    for (const auto& [name, value] : flags)
        out += "flag " + name + " " + Hex(value) + "\n";
    for (const auto& [key, value] : rows) {
        out += "row " + Hex(key) + " ";
        if (const int* i = std::get_if<int>(&value)) {
            out += "i " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            std::uint32_t bits;
            std::memcpy(&bits, f, sizeof bits);
            char buf[16];
            // The bit pattern rather than a decimal, padded to eight digits; ParseRow reads it
            // back as hex.
            std::snprintf(buf, sizeof buf, "%08" PRIx32, bits);
            out += std::string("f ") + buf;
        } else {
            out += "s " + Hex(std::get<std::string>(value));
        }
        out += "\n";
    }
    out += "frames\n";
    // Empty at first, so it differs from any dt and the first frame gets a step line, which
    // ParseFrames requires before an 'f'.
    std::optional<double> step;
    // The body advances i, by one after a step line or by the length of a run. Three plain frames
    // of 0.02 s come out as "u 20000" and "f 2".
    for (std::size_t i = 0; i < frames.size();) {
        const Frame& f = frames[i];
        // Events and answers go ahead of the line that runs their frame, because the reader
        // attaches them to the next frame it adds. That is also why a frame with input cannot be
        // folded into an earlier run.
        for (const InputSystem::Event& e : f.events)
            WriteEvent(out, e);
        if (f.answers != 0)
            out += "l " + std::to_string(f.answers) + "\n";
        if (step != f.dt) {
            out += Step(f.dt) + "\n";  // sets the step and runs this frame
            step = f.dt;
            ++i;
            continue;
        }
        // The frames after it with the same step and nothing else collapse into its line.
        std::size_t run = 1;
        while (i + run < frames.size() && frames[i + run].events.empty() &&
               frames[i + run].answers == 0 && frames[i + run].dt == f.dt)
            ++run;
        out += run > 1 ? "f " + std::to_string(run) + "\n" : "f\n";
        i += run;
    }
    // Large enough: with a 20-digit frame count the line has 68 characters.
    char end[96];
    std::snprintf(end, sizeof end, "end %zu log %016" PRIx64 " save %016" PRIx64 "\n",
                  frames.size(), logHash, saveHash);
    return out + end;
}

std::optional<SessionRecord> SessionRecord::Parse(const std::string& text,
                                                  const std::string& source, std::string& error) {
    Reader r(text, source);
    SessionRecord record;
    // The marker must be on the very first line; a blank line before it is refused.
    if (!r.Next() || r.words().size() != 2 || r.words()[0] != kMagic) {
        error = source + ": not a recorded session (no 'haunthide-session' line first)";
        return std::nullopt;
    }
    int version = 0;
    // The version must match exactly, so raise kVersion when the layout changes in a way this
    // reader would misread.
    if (!ParseInt(r.words()[1], version) || version != kVersion) {
        error = r.Fail("a recording of format " + r.words()[1] + "; this build reads format " +
                       std::to_string(kVersion));
        return std::nullopt;
    }
    // Head lines may come in any order. A repeated 'build' or 'seed' replaces the earlier one,
    // while flags and rows accumulate in file order.
    while (r.Next()) {
        const auto& w = r.words();
        if (w.empty())
            continue;
        bool ok = true;
        if (w[0] == "build") {
            ok = w.size() == 2 && Unhex(w[1], record.build);
        } else if (w[0] == "seed") {
            ok = w.size() == 2 && ParseInt(w[1], record.seed);
        } else if (w[0] == "flag") {
            std::string value;
            ok = w.size() == 3 && Unhex(w[2], value);
            if (ok)
                record.flags.emplace_back(w[1], std::move(value));
        } else if (w[0] == "row") {
            std::pair<std::string, PrefValue> row;
            ok = ParseRow(w, row);
            if (ok)
                record.rows.push_back(std::move(row));
        } else if (w[0] == "frames" && w.size() == 1) {
            // The one way to succeed. The reader carries on from here, so line numbers in later
            // errors still count from the top of the file.
            if (!ParseFrames(r, record, error))
                return std::nullopt;
            return record;
        } else {
            error = r.Fail("unknown line '" + w[0] + "'");
            return std::nullopt;
        }
        if (!ok) {
            error = r.Fail("a malformed '" + w[0] + "' line");
            return std::nullopt;
        }
    }
    error = r.End("the recording has no frames");
    return std::nullopt;
}

std::optional<SessionRecord> SessionRecord::Load(const std::string& path, std::string& error) {
    std::string readError;
    std::optional<std::string> text = Resources::ReadFile(path, readError);
    if (!text) {
        error = path + ": " + readError;
        return std::nullopt;
    }
    // The path serves as the source name that opens the error messages.
    return Parse(*text, path, error);
}

std::uint64_t SessionRecord::HashLog(const std::vector<std::string>& lines) {
    std::uint64_t h = kFnvStart;
    // The newline hashed after each line marks where it ends, so "ab","c" and "a","bc" give
    // different results. The order of the lines counts too.
    for (const std::string& line : lines)
        h = Fnv(Fnv(h, line), "\n");
    return h;
}

// Hashes a text form of the rows in the order given, so the same rows in another order give
// another hash. The type letter keeps an int 1 ("i1") apart from a float 1 ("f1"). Changing this
// text changes the hash of unchanged rows.
std::uint64_t SessionRecord::HashRows(const std::vector<std::pair<std::string, PrefValue>>& rows) {
    std::string text;
    for (const auto& [key, value] : rows) {
        text += Hex(key) + " ";
        if (const int* i = std::get_if<int>(&value))
            text += "i" + std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value))
            text += "f" + Number(*f);
        else
            text += "s" + Hex(std::get<std::string>(value));
        text += "\n";
    }
    return Fnv(kFnvStart, text);
}

}  // namespace hh
