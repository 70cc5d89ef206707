#pragma once
// SceneWriter: writes an object tree back as scene data, in the format SceneLoader reads
// (references as "@/Path" from the scene root). Used to inspect a running scene and to check
// that scene data survives a load.

#include <string>

namespace hh {

class GameObject;
class ProjectSettings;

class SceneWriter {
public:
    // One object with its components and children as JSON text. Layers are written by name
    // when settings names them, else as numbers.
    static std::string Write(const GameObject& object, const ProjectSettings* settings = nullptr,
                             int indent = 2);
};

}  // namespace hh
