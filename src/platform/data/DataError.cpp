/*
 * Builds the error text from file, path and problem, and rebuilds it whenever the path grows at
 * the front.
 */
#include "platform/data/DataError.h"

#include "platform/data/JsonReader.h"
#include "platform/data/PrintableText.h"

namespace hh {

DataError::DataError(std::string problem) : DataError({}, {}, std::move(problem)) {}

// The base copies the problem before it is moved, and message_, declared last, is formatted from
// members already set.
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(problem),
      file_(std::move(file)),
      path_(std::move(path)),
      problem_(std::move(problem)),
      message_(Format(file_, path_, problem_)) {}

// The innermost step is added first: key "x", then index 2, gives "[2].x". A pointer taken from
// what() earlier is no longer valid afterwards.
void DataError::PrependKey(std::string_view key) {
    path_ = JsonReader::KeyStep(key) + path_;
    message_ = Format(file_, path_, problem_);
}

void DataError::PrependIndex(size_t index) {
    path_ = JsonReader::IndexStep(index) + path_;
    message_ = Format(file_, path_, problem_);
}

std::string DataError::Format(std::string_view file, std::string_view path,
                              std::string_view problem) {
    std::string out;
    if (!file.empty())
        out.append(file).append(": ");
    if (!path.empty())
        out.append(path).append(": ");
    return PrintableText(out.append(problem));
}

}  // namespace hh
