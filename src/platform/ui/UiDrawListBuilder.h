#pragma once
// Fills a UiDrawList from the canvases of a scene: root canvases by sorting order, then each
// canvas's active graphics in hierarchy order (children over parents, later siblings over
// earlier ones). Call it once per frame from the renderer's draw step; it lays the canvases
// out for the current Screen size first.

namespace hh {

class Scene;
struct UiDrawList;

class UiDrawListBuilder {
public:
    // Clears `out` and refills it; reuses its storage.
    static void Build(Scene& scene, UiDrawList& out);
};

}  // namespace hh
