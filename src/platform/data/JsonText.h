#pragma once
// Parses the text of a data file. Whatever goes wrong (bad syntax, a number too large for a
// double, nesting deeper than kMaxDepth) throws JsonTextError with the problem and the JSON
// path where the parser stood ("$.objects[3].x", spelt as JsonReader.h describes), so every
// reader can report "<file>: <path>: <problem>" the same way. Internal to JsonReader::Parse.

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/JsonReader.h"

namespace hh {

class JsonTextError : public std::runtime_error {
public:
    JsonTextError(std::string path, std::string problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem),
          path_(std::move(path)),
          problem_(std::move(problem)) {}

    // "$" when the problem is at the top of the document.
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

namespace json_text {

// Lists and objects may nest this deep; game data nests a few dozen levels at most.
constexpr int kMaxDepth = 512;

// Where the parser stands, kept up to date from its events.
class PathTracker {
public:
    void Open(bool isList) { frames_.push_back({isList, false, 0, {}}); }
    void Close() {
        frames_.pop_back();
        ElementDone();
    }
    void Key(std::string key) {
        frames_.back().key = std::move(key);
        frames_.back().hasKey = true;
    }
    // A value is complete: a list moves on to its next index, an object forgets the key.
    void ElementDone() {
        if (frames_.empty())
            return;
        if (frames_.back().isList)
            ++frames_.back().index;
        else
            frames_.back().hasKey = false;
    }
    int depth() const { return static_cast<int>(frames_.size()); }

    std::string Path() const {
        std::string out = "$";
        for (const Frame& f : frames_) {
            if (f.isList)
                out += JsonReader::IndexStep(f.index);
            else if (f.hasKey)
                out += JsonReader::KeyStep(f.key);
        }
        return out;
    }

private:
    struct Frame {
        bool isList;
        bool hasKey;
        size_t index;
        std::string key;
    };
    std::vector<Frame> frames_;
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> the part after "] ".
inline std::string Problem(const std::exception& e) {
    std::string what = e.what();
    size_t close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

// The library's own tree builder, told each step so the path is known when it fails.
template <class JsonType>
class TrackingSax : public nlohmann::detail::json_sax_dom_parser<JsonType> {
    using Base = nlohmann::detail::json_sax_dom_parser<JsonType>;

public:
    TrackingSax(JsonType& out, PathTracker& at) : Base(out, true), at_(at) {}

    bool start_object(std::size_t n) { return Open(false) && Base::start_object(n); }
    bool start_array(std::size_t n) { return Open(true) && Base::start_array(n); }
    bool end_object() {
        at_.Close();
        return Base::end_object();
    }
    bool end_array() {
        at_.Close();
        return Base::end_array();
    }
    bool key(typename JsonType::string_t& k) {
        at_.Key(k);
        return Base::key(k);
    }
    bool null() { return Done(Base::null()); }
    bool boolean(bool v) { return Done(Base::boolean(v)); }
    bool number_integer(typename JsonType::number_integer_t v) {
        return Done(Base::number_integer(v));
    }
    bool number_unsigned(typename JsonType::number_unsigned_t v) {
        return Done(Base::number_unsigned(v));
    }
    bool number_float(typename JsonType::number_float_t v, const typename JsonType::string_t& s) {
        return Done(Base::number_float(v, s));
    }
    bool string(typename JsonType::string_t& v) { return Done(Base::string(v)); }
    bool binary(typename JsonType::binary_t& v) { return Done(Base::binary(v)); }

private:
    bool Open(bool isList) {
        if (at_.depth() >= kMaxDepth)
            throw JsonTextError(at_.Path(), "lists and objects nest more than " +
                                                std::to_string(kMaxDepth) + " levels deep");
        at_.Open(isList);
        return true;
    }
    bool Done(bool ok) {
        at_.ElementDone();
        return ok;
    }

    PathTracker& at_;
};

}  // namespace json_text

// True when the JSON number converts to a float without leaving its range (a double beyond
// it has no float value).
template <class JsonType>
bool FitsFloat(const JsonType& number) {
    double d = number.template get<double>();
    return !(d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max());
}

template <class JsonType>
JsonType ParseJsonText(std::string_view text) {
    json_text::PathTracker at;
    JsonType out;
    json_text::TrackingSax<JsonType> sax(out, at);
    try {
        JsonType::sax_parse(text, &sax);
    } catch (const JsonTextError&) {
        throw;
    } catch (const nlohmann::detail::exception& e) {
        throw JsonTextError(at.Path(), json_text::Problem(e));
    }
    return out;
}

}  // namespace hh
