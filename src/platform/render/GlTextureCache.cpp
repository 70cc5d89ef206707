#include "platform/render/GlTextureCache.h"

#include "platform/render/Texture.h"

namespace hh {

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
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, e.name);
    if (e.version != texture->version())
        Upload(*texture, e);
    e.lastUsed = frame;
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
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    e.version = t.version();
}

void GlTextureCache::Evict(long long frame, long long frames) {
    std::erase_if(entries_, [&](const auto& item) {
        if (frame - item.second.lastUsed <= frames)
            return false;
        glDeleteTextures(1, &item.second.name);
        return true;
    });
}

}  // namespace hh
