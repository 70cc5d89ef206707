#pragma once
// DataError: a problem with a value of a data file, reading "<file>: <JSON path>: <problem>"
// (the path notation is described in JsonReader.h). Thrown by JsonReader and by the scene
// field readers. A field reader works on a lone value and knows neither the file nor where
// the value stands; the path grows while the error travels outwards (".m_List" + "[2]" + ".x")
// and the scene loader puts the file and the rest of the path in front.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hh {

class DataError : public std::runtime_error {
public:
    // A problem with no file and no path yet.
    explicit DataError(std::string problem);
    DataError(std::string file, std::string path, std::string problem);

    // The whole message, as Format writes it.
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& file() const { return file_; }
    // The JSON path, e.g. "$.color[2]"; below the value a field reader had, e.g. ".x[2]".
    const std::string& path() const { return path_; }
    const std::string& problem() const { return problem_; }

    void PrependKey(std::string_view key);
    void PrependIndex(size_t index);

    // "<file>: <path>: <problem>", leaving out an empty file or path, made printable: bytes
    // that are not valid UTF-8 and control characters are written \xNN (PrintableText).
    static std::string Format(std::string_view file, std::string_view path,
                              std::string_view problem);

    // Runs f; a DataError from it gets the key or index in front of its path.
    template <class F>
    static void AtKey(std::string_view key, F&& f) {
        try {
            f();
        } catch (DataError& e) {
            e.PrependKey(key);
            throw;
        }
    }
    template <class F>
    static void AtIndex(size_t index, F&& f) {
        try {
            f();
        } catch (DataError& e) {
            e.PrependIndex(index);
            throw;
        }
    }

private:
    std::string file_;
    std::string path_;
    std::string problem_;
    std::string message_;
};

}  // namespace hh
