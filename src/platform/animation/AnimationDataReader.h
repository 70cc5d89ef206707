#pragma once
// Reads controllers and clips from their JSON form (see AnimatorController.h). Every problem
// throws DataError (a std::runtime_error) "<source>: <JSON path>: <problem>", e.g.
// "Animation/Ghost.json: $.layers[1].states[0].transitions[0].to: no state 'Eatt' in layer
// 'HideLayer'" (the path notation is JsonReader's).

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace hh {

class AnimationDataReader {
public:
    static std::shared_ptr<AnimatorController> ReadController(std::string_view text,
                                                              const std::string& source);
    static std::shared_ptr<AnimationClip> ReadClip(std::string_view text, const std::string& source,
                                                   const std::string& clipName);
};

}  // namespace hh
