#pragma once
// Internal to the render module (includes GL): GPU copies of textures, uploaded when first
// used or when the texture's version changed, freed when unused for a while.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace hh {

class Texture;

class GlTextureCache {
public:
    ~GlTextureCache();

    // Binds the texture (the white texture when null) to the texture unit.
    void Bind(const Texture* texture, int unit, long long frame);
    void Evict(long long frame, long long frames);

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        long long lastUsed = 0;
    };
    void Upload(const Texture& texture, Entry& e);

    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace hh
