/*
 * Lays the frame's UI list out as triangles on the CPU and blends them, batch by batch in list
 * order, over what the bound framebuffer already holds. Build has to succeed once before Draw,
 * since it makes the programs, the buffers and the vertex array that Draw relies on. The CPU
 * copies of the last upload decide whether the buffers are filled again, so they must match what
 * the GPU holds.
 */
#include "platform/render/GlUiPass.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/render/GlCalls.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/RenderFrame.h"

namespace hh {

GlUiPass::~GlUiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

bool GlUiPass::Build(std::string& error) {
    // Indexed by Kind, as programs_ is, so the order here has to follow the enum's values.
    const char* const defines[kKinds] = {"", "#define IMAGE 1\n", "#define TEXT 1\n"};
    for (int k = 0; k < kKinds; ++k) {
        if (!programs_[static_cast<size_t>(k)].Build("ui", GlShaders::kUiVertex,
                                                     GlShaders::kUiFragment, error, defines[k]))
            return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding, which is why it is bound first; SendIfChanged then
    // fills the index buffer without binding it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    using V = UiGeometry::Vertex;
    // Floats, or (colours) bytes read as 0..1.
    auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                              sizeof(V), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(V, position));
    attribute(1, 2, GL_FLOAT, offsetof(V, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(V, color));
    attribute(3, 2, GL_FLOAT, offsetof(V, params));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(V, shadow));
    attribute(5, 3, GL_FLOAT, offsetof(V, shadowShift));
    attribute(6, 4, GL_FLOAT, offsetof(V, box));
    return true;
}

// Glyphs alone use the atlas; an image without a sprite (or with a missing one) is plain.
GlUiPass::Kind GlUiPass::KindOf(const UiGeometry::Batch& batch) const {
    if (batch.texture == nullptr)
        return kPlain;
    return batch.texture == geometry_.atlas().texture().get() ? kText : kImage;
}

void GlUiPass::SendIfChanged() {
    // Most frames of a menu or a shop lay out what the frame before did: nothing is sent then.
    const auto& vertices = geometry_.vertices();
    const auto& indices = geometry_.indices();
    // 8 + 8 + 4 + 8 + 4 + 12 + 16 bytes for the seven attributes leave no padding, whose undefined
    // bytes could make equal vertices compare as different.
    static_assert(sizeof(UiGeometry::Vertex) == 60, "vertices are compared byte for byte");
    const size_t vertexBytes = vertices.size() * sizeof(UiGeometry::Vertex);
    const size_t indexBytes = indices.size() * sizeof(uint32_t);
    // The size is tested first, so memcmp stays within the bytes kept from the last upload.
    const bool same = sentVertices_.size() == vertexBytes && sentIndices_ == indices &&
                      std::memcmp(sentVertices_.data(), vertices.data(), vertexBytes) == 0;
    if (same)
        return;
    // Unlike the index buffer, this binding is not part of the vertex array, so another pass may
    // have changed it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    GlCalls::BufferData(stats_, GL_ARRAY_BUFFER, vertexBytes, vertices.data(), GL_STREAM_DRAW);
    GlCalls::BufferData(stats_, GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(),
                        GL_STREAM_DRAW);
    const auto* bytes = reinterpret_cast<const uint8_t*>(vertices.data());
    sentVertices_.assign(bytes, bytes + vertexBytes);
    sentIndices_ = indices;
}

void GlUiPass::Draw(const RenderFrame& frame, GlTextureCache& textures, long long frameIndex) {
    geometry_.Build(frame.ui);
    if (geometry_.batches().empty())
        return;
    // The list was laid out for its own screen size; stretch it onto this frame.
    const float listW = frame.ui.screenWidth > 0 ? float(frame.ui.screenWidth) : float(frame.width);
    const float listH =
        frame.ui.screenHeight > 0 ? float(frame.ui.screenHeight) : float(frame.height);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 drawn over 1 stays 1, where GL_SRC_ALPHA for both would leave
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram& p : programs_) {
        p.Use(stats_);
        p.Set("uScreen", glm::vec2(listW, listH));
        p.Set("uTexture", 0);
    }
    textures.ForgetBindings();
    glBindVertexArray(vao_);
    SendIfChanged();

    // A 800 wide list on a 1600 wide frame gives sx = 2, so a clip at x 100, width 50 becomes 200
    // and 100 pixels. Scissor and kUiVertex both count y from the bottom, so nothing is flipped.
    const float sx = float(frame.width) / listW, sy = float(frame.height) / listH;
    int current = kKinds - 1;  // the last one set up above
    for (const UiGeometry::Batch& b : geometry_.batches()) {
        const Kind kind = KindOf(b);
        if (kind != current) {
            programs_[static_cast<size_t>(kind)].Use(stats_);
            current = kind;
        }
        if (b.clip >= 0 && static_cast<size_t>(b.clip) < frame.ui.clipRects.size()) {
            const Rect& r = frame.ui.clipRects[static_cast<size_t>(b.clip)];
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(r.x * sx)),
                      static_cast<GLint>(std::floor(r.y * sy)),
                      static_cast<GLsizei>(std::ceil(r.width * sx)),
                      static_cast<GLsizei>(std::ceil(r.height * sy)));
        } else {
            // A negative or out-of-range clip means unclipped; the previous batch's scissor would
            // otherwise still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        if (kind != kPlain)
            textures.Bind(b.texture, 0, frameIndex);
        GlCalls::DrawTriangles(stats_, b.firstIndex, b.indexCount);
    }
    // A scissor left on would also limit later clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace hh
