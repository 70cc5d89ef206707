#pragma once
// Internal to the render module (includes GL): GPU copies of textures, uploaded when first
// used or when the texture's version changed, freed when unused for a while.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <unordered_map>

namespace hh {

class Texture;
struct RenderStats;

class GlTextureCache {
public:
    explicit GlTextureCache(RenderStats& stats) : stats_(stats) {}
    ~GlTextureCache();

    // Binds the texture (the white texture when null) to the texture unit, unless it is bound
    // there already.
    void Bind(const Texture* texture, int unit, long long frame);
    // Call when a texture was bound behind the cache's back (or at the start of a frame).
    void ForgetBindings() { bound_.fill(0); }
    void Evict(long long frame, long long frames);

private:
    struct Entry {
        GLuint name = 0;
        uint64_t version = 0;
        long long lastUsed = 0;
    };
    void Upload(const Texture& texture, Entry& e);

    RenderStats& stats_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::array<GLuint, 2> bound_{};  // per texture unit the cache uses, 0 when unknown
};

}  // namespace hh
