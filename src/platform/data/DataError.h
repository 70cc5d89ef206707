#pragma once
// DataError: a problem with one value of scene data. Thrown by the field readers while a
// value is read and caught by the loader, which adds the file name; never leaves the loader.
// The path grows while the error travels outwards: ".m_List" + "[2]" + ".x".

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace hh {

class DataError : public std::exception {
public:
    explicit DataError(std::string problem) : problem_(std::move(problem)) {}

    const char* what() const noexcept override { return problem_.c_str(); }
    const std::string& problem() const { return problem_; }
    // JSON path below the value that was being read, e.g. ".m_Spawns[2].x"; may be empty.
    const std::string& path() const { return path_; }

    void PrependKey(std::string_view key) { path_ = "." + std::string(key) + path_; }
    void PrependIndex(size_t index) { path_ = "[" + std::to_string(index) + "]" + path_; }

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
    std::string problem_;
    std::string path_;
};

}  // namespace hh
