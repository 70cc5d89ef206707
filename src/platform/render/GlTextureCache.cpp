#include "platform/render/GlTextureCache.h"

// Mipmaps are made here, on the CPU, and uploaded level by level: glGenerateMipmap costs
// nothing on a phone's GPU, but Mesa's software renderer compiles a blit shader for it at the
// first upload, which took about 100 ms of the first frame.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"

namespace hh {
namespace {

// The next mipmap level of an RGBA8 image, made as the GPU makes it: every texel a bilinear
// sample of the level above at the texel's centre (the 2 x 2 average when the size halves
// exactly; the edge texels repeat at the borders).
void HalveRgba(const std::vector<uint8_t>& src, int sw, int sh, std::vector<uint8_t>& dst, int dw,
               int dh) {
    dst.resize(static_cast<size_t>(dw) * dh * 4);
    const float kx = float(sw) / float(dw), ky = float(sh) / float(dh);
    for (int y = 0; y < dh; ++y) {
        const float v = std::max((float(y) + 0.5f) * ky - 0.5f, 0.f);
        const int y0 = std::min(static_cast<int>(v), sh - 1), y1 = std::min(y0 + 1, sh - 1);
        const float fy = v - float(y0);
        for (int x = 0; x < dw; ++x) {
            const float u = std::max((float(x) + 0.5f) * kx - 0.5f, 0.f);
            const int x0 = std::min(static_cast<int>(u), sw - 1), x1 = std::min(x0 + 1, sw - 1);
            const float fx = u - float(x0);
            const auto at = [&](int sx, int sy, int c) {
                return float(src[(static_cast<size_t>(sy) * sw + sx) * 4 + c]);
            };
            uint8_t* out = dst.data() + (static_cast<size_t>(y) * dw + x) * 4;
            for (int c = 0; c < 4; ++c) {
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * fx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * fx;
                out[c] = static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
            }
        }
    }
}

// Levels 1 and down to 1 x 1 of an RGBA8 texture whose level 0 is already uploaded.
void UploadMipmaps(const Texture& t) {
    std::vector<uint8_t> above = t.pixels(), level;
    int w = t.width(), h = t.height();
    for (GLint index = 1; w > 1 || h > 1; ++index) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        HalveRgba(above, w, h, level, nw, nh);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        above.swap(level);
        w = nw;
        h = nh;
    }
}

}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [id, e] : entries_)
        glDeleteTextures(1, &e.name);
}

void GlTextureCache::Bind(const Texture* texture, int unit, long long frame) {
    if (!texture)
        texture = Texture::White().get();
    Entry& e = entries_[texture->id()];
    if (e.name == 0)
        glGenTextures(1, &e.name);
    e.lastUsed = frame;
    const auto at = static_cast<size_t>(unit);
    const bool known = at < bound_.size();
    if (known && bound_[at] == e.name && e.version == texture->version())
        return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, e.name);
    ++stats_.texturesBound;
    if (known)
        bound_[at] = e.name;
    if (e.version != texture->version())
        Upload(*texture, e);
}

void GlTextureCache::Upload(const Texture& t, Entry& e) {
    const bool rgba = t.format() == TextureFormat::RGBA8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, t.width(), t.height(), 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, t.pixels().data());
    const GLint wrap = t.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Colour images get mipmaps so small, far or scaled-down pictures stay smooth; the glyph
    // atlas (one channel) is sampled at its own resolution.
    const bool point = t.filter() == TextureFilter::Point;
    const bool mips = rgba && !point && (t.width() > 1 || t.height() > 1);
    if (mips)
        UploadMipmaps(t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    e.version = t.version();
}

void GlTextureCache::Evict(long long frame, long long frames) {
    ForgetBindings();
    std::erase_if(entries_, [&](const auto& item) {
        if (frame - item.second.lastUsed <= frames)
            return false;
        glDeleteTextures(1, &item.second.name);
        return true;
    });
}

}  // namespace hh
