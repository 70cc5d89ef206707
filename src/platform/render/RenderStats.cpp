/*
 * Turns a frame's raw counts into per-pixel figures and one printable line. The ratios share
 * PerPixel, which answers -1 for an unknown count or an empty picture. Summary adds the fragment
 * figures when the frame's fragments were counted.
 */
#include "platform/render/RenderStats.h"

#include <cstdio>

namespace hh {
namespace {

double PerPixel(long long count, int width, int height) {
    if (count < 0 || width <= 0 || height <= 0)
        return -1.0;
    return static_cast<double>(count) / (static_cast<double>(width) * height);
}

}  // namespace

double RenderStats::FragmentsPerPixel() const {
    return PerPixel(fragments, width, height);
}

double RenderStats::SceneOverdraw() const {
    return PerPixel(sceneFragments, sceneWidth, sceneHeight);
}

double RenderStats::ScenePassedOverdraw() const {
    return PerPixel(scenePassed, sceneWidth, sceneHeight);
}

double RenderStats::PassedPerPixel() const {
    if (scenePassed < 0 || fragments < 0)
        return -1.0;
    // With 1000 fragments, 600 of them the scene's and 400 of those passing, this gives 800 over
    // the frame's pixels.
    return PerPixel(fragments - sceneFragments + scenePassed, width, height);
}

std::string RenderStats::Summary() const {
    char text[240];
    int n =
        std::snprintf(text, sizeof(text),
                      "draws %d (scene %d)  tris %.1fk  upload %.1f kB  programs %d  textures %d",
                      draws, sceneDraws, static_cast<double>(triangles) / 1000.0,
                      static_cast<double>(bufferBytes) / 1000.0, programsBound, texturesBound);
    // snprintf returns the length the whole text needs, so 240 or more means the first part was
    // cut and nothing can follow it.
    if (fragments >= 0 && n > 0 && static_cast<size_t>(n) < sizeof(text))
        std::snprintf(text + n, sizeof(text) - static_cast<size_t>(n),
                      "  fragments %.2f/px (scene %.2f; passing depth %.2f/px, scene %.2f)",
                      FragmentsPerPixel(), SceneOverdraw(), PassedPerPixel(),
                      ScenePassedOverdraw());
    return text;
}

}  // namespace hh
