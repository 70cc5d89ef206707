#pragma once
// Base of everything that lives in a scene. Each object carries a life token that Ref<T>
// handles share, so a handle can tell whether its object still exists.

#include <memory>

namespace hh {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
};

}  // namespace hh
