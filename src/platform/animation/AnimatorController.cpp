/*
 * Looks up states, parameters and layers by name, and turns JSON text or files into controllers
 * and clips. Two loaders registered with Resources find the .json file below the asset root, read
 * its text and pass it to AnimationDataReader, which does the parsing. Lookups return positions in
 * the controller's vectors.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

#include "platform/animation/AnimationDataReader.h"
#include "platform/resources/Resources.h"

namespace hh {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    return Resources::ReadTextFile(file);
}

// Registered while the program starts, so loading needs no set-up call.
const bool g_loadersRegistered = (AnimatorController::RegisterLoaders(), true);

}  // namespace

double AnimatorState::duration() const {
    // An empty state lasts one second, so exit times still mean something on it.
    if (!clip)
        return 1.0;
    // The floor of 0.0001 s keeps a zero-length clip from giving a duration of 0, so dividing a
    // time by it stays finite.
    return clip->length > 1e-4f ? clip->length : 1e-4;
}

// Exact, case-sensitive match; with duplicate names the first state wins. The index is the kind
// StateTransition::target holds.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName)
            return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName)
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view text,
                                                                 const std::string& source) {
    auto controller = AnimationDataReader::ReadController(text, source);
    controller->name = source;
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromFile(const std::filesystem::path& file,
                                                                 const std::string& assetName) {
    // The path goes into error messages, while the asset name becomes the controller's name.
    auto controller = AnimationDataReader::ReadController(ReadText(file), file.string());
    controller->name = assetName;
    return controller;
}

void AnimatorController::RegisterLoaders() {
    Resources::RegisterLoader<AnimatorController>(
        [](const std::filesystem::path& root,
           std::string_view path) -> std::shared_ptr<AnimatorController> {
            // A missing file gives null, but one that is found and cannot be parsed throws from
            // ReadController.
            auto file = Resources::FindFile(root, path, {".json"});
            return file ? FromFile(*file, std::string(path)) : nullptr;
        });
    Resources::RegisterLoader<AnimationClip>(
        [](const std::filesystem::path& root,
           std::string_view path) -> std::shared_ptr<AnimationClip> {
            auto file = Resources::FindFile(root, path, {".json"});
            if (!file)
                return nullptr;
            // The clip is named after the file alone: "Animation/Walk" gives "Walk", where a
            // controller would keep the whole path.
            return AnimationDataReader::ReadClip(ReadText(*file), file->string(),
                                                 file->stem().string());
        });
}

}  // namespace hh
