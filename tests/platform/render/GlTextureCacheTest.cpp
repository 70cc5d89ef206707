// Textures as the GPU gets them: the mipmap levels made on the CPU at upload must be the ones
// the driver would make itself (glGenerateMipmap), so pictures do not change with the way.

#include "platform/render/GlTextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"

namespace hh {
namespace {

class GlTextureCacheTest : public ::testing::Test {
protected:
    // Each run of the suite has its own window and GL context (see GlRendererTest).
    static void SetUpTestSuite() {
        std::string error;
        window_ = Window::Create({.visible = false, .videoDriver = "offscreen"}, error);
        ASSERT_NE(window_, nullptr) << error;
    }
    static void TearDownTestSuite() { window_.reset(); }
    void SetUp() override { ASSERT_NE(window_, nullptr); }

    // Every level of the texture bound to unit 0, as RGBA bytes.
    static std::vector<std::vector<uint8_t>> Levels(int width, int height) {
        std::vector<std::vector<uint8_t>> levels;
        for (GLint level = 0;; ++level) {
            levels.emplace_back(static_cast<size_t>(width) * height * 4);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, levels.back().data());
            if (width == 1 && height == 1)
                return levels;
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
        }
    }

    static inline std::unique_ptr<Window> window_;
};

TEST_F(GlTextureCacheTest, MipmapsAreTheOnesTheDriverMakes) {
    // Sizes that halve exactly, odd ones, and a strip.
    const struct { int width, height; } sizes[] = {{64, 32}, {75, 37}, {300, 90}, {1, 5}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Texture texture("pattern", size.width, size.height);
        std::srand(7);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x)
                texture.SetPixel(x, y,
                                 Color((x % 7) / 6.f, (y % 5) / 4.f,
                                       static_cast<float>(std::rand() % 256) / 255.f,
                                       (x + y) % 2 ? 1.f : 0.25f));
        }
        RenderStats stats;
        GlTextureCache cache(stats);
        cache.Bind(&texture, 0, 1);
        const auto ours = Levels(size.width, size.height);

        GLuint reference = 0;
        glGenTextures(1, &reference);
        glBindTexture(GL_TEXTURE_2D, reference);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const auto driver = Levels(size.width, size.height);
        glDeleteTextures(1, &reference);

        ASSERT_EQ(ours.size(), driver.size());
        for (size_t level = 1; level < ours.size(); ++level) {
            int worst = 0;
            for (size_t i = 0; i < ours[level].size(); ++i)
                worst = std::max(worst, std::abs(int(ours[level][i]) - int(driver[level][i])));
            EXPECT_LE(worst, 2) << "level " << level;  // rounding adds up over levels
        }
    }
}

}  // namespace
}  // namespace hh
