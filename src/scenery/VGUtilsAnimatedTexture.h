#pragma once
// VGUtilsAnimatedTexture: plays the frames of texture atlases on its renderer's own material,
// one animation of the list after the other, forever.
//
// An animation shows its atlas (XTiles columns x YTiles rows) frame by frame at FPS frames per
// second by setting the material's scale-offset vector of the animated slot ("_MainTex" or
// "_EmissionMapScaleOffset") to (1 / XTiles, 1 / YTiles, offset x, offset y), PlayCount passes
// over the whole atlas, then the next animation of the list is chosen by AnimationsOrder.
// FramesOrder orders the frames of one animation:
//   Order     left to right, top row first, every pass;
//   PingPong  as Order, then right to left from the bottom row on the next pass, and so on;
//   Random    every frame moves the offset by a random whole number of tiles (the texture
//             repeats, so any offset shows a frame).
// An animation without a texture, with FPS <= 0, or with fewer than one tile or pass stops
// the component: nothing further is scheduled. The sequence stops with its object and
// starts again from the first animation when the object is shown again.

#include <memory>
#include <vector>

#include "platform/data/AssetPath.h"
#include "platform/data/Reflect.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceHandle.h"

namespace hh {

class Material;
class Texture;

enum class AnimatedTextureMap { Main, Emission };
HH_ENUM_NAMES(AnimatedTextureMap,
              {{AnimatedTextureMap::Main, "Main"}, {AnimatedTextureMap::Emission, "Emission"}});

enum class AnimatedTextureOrder { Order, PingPong, Random };
HH_ENUM_NAMES(AnimatedTextureOrder, {{AnimatedTextureOrder::Order, "Order"},
                                     {AnimatedTextureOrder::PingPong, "PingPong"},
                                     {AnimatedTextureOrder::Random, "Random"}});

struct TAnimation {
    AssetPath AnimTexture;  // the atlas, a resource name ("Texture/Screen_Sheet")
    AnimatedTextureOrder FramesOrder = AnimatedTextureOrder::Order;
    int PlayCount = 1;  // passes over the whole atlas before the next animation
    int XTiles = 1;     // columns
    int YTiles = 1;     // rows
    float FPS = 25.f;   // frames per second

    // The atlas itself: set from code, or loaded from AnimTexture when first needed.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> ResolveTexture();

    static void Reflect(Reflector<TAnimation>& r);
};

class VGUtilsAnimatedTexture : public Component {
public:
    bool PlayOnStart = true;
    bool Loop = true;  // kept for scene data; the list always goes on
    AnimatedTextureMap Map = AnimatedTextureMap::Main;
    AnimatedTextureOrder AnimationsOrder = AnimatedTextureOrder::Order;
    std::vector<TAnimation> Animations;

    // Takes the renderer's own material and plays the list from its first animation.
    void AnimationsStart();
    // Chooses the next animation by AnimationsOrder and plays it (or stops, see above).
    void AnimationsNext();
    // Nothing to do: a running sheet finishes its pass.
    void AnimationsStop() {}
    // What the editor's reset does: one default animation is appended.
    void Reset() { Animations.emplace_back(); }

    int currentIndex() const { return currentIndex_; }
    bool reverse() const { return reverse_; }
    bool isPlaying() const { return sheet_.IsRunning(); }
    const std::shared_ptr<Material>& material() const { return material_; }

    static void Reflect(Reflector<VGUtilsAnimatedTexture>& r);

protected:
    void Start() override;
    void OnEnable() override;

private:
    int NextIndex();
    static bool Playable(const TAnimation& animation);
    Sequence PlaySheet();  // one run of currentAnimation_

    TAnimation currentAnimation_;
    int currentIndex_ = -1;
    bool reverse_ = false;
    bool started_ = false;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Texture> lastTexture_;
    SequenceHandle sheet_;
};

}  // namespace hh
