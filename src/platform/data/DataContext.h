#pragma once
// DataContext: what a field reader asks of the loader while it reads one value.

#include <string_view>

namespace hh {

class GameObject;

class DataContext {
public:
    virtual ~DataContext() = default;

    // The object a reference names, or null when there is none.
    // fromAnchor false: path from the scene root ("A/B" of "@/A/B").
    // fromAnchor true: path from the root of the file instance the value was written in
    // ("Child/Grand" of "@./Child/Grand"; empty for "@." itself).
    virtual GameObject* FindReferenced(std::string_view path, bool fromAnchor) = 0;
};

}  // namespace hh
