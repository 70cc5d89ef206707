/*
 * Plays texture atlases by moving a material's scale-offset vector from tile to tile.
 * AnimationsStart, reached from Start, OnEnable or a caller, takes the material, rewinds the list
 * state and calls AnimationsNext, which picks an entry and starts PlaySheet as a sequence.
 * PlaySheet calls AnimationsNext again when its passes are done, so the list keeps itself going
 * until an entry turns out unplayable or the sequence is stopped. AnimationsNext does nothing
 * before AnimationsStart has found a material.
 */
#include "scenery/VGUtilsAnimatedTexture.h"

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/SequenceRunner.h"

namespace hh {

std::shared_ptr<Texture> TAnimation::ResolveTexture() {
    // A texture set from code wins over the path. The result is kept in the entry, so an atlas is
    // loaded once; while it is still null, a later call tries again.
    if (!texture && !AnimTexture.empty())
        texture = Resources::Load<Texture>(AnimTexture.path);
    return texture;
}

void TAnimation::Reflect(Reflector<TAnimation>& r) {
    r.Field("AnimTexture", &TAnimation::AnimTexture);
    r.Field("FramesOrder", &TAnimation::FramesOrder);
    r.Field("PlayCount", &TAnimation::PlayCount);
    r.Field("XTiles", &TAnimation::XTiles);
    r.Field("YTiles", &TAnimation::YTiles);
    r.Field("FPS", &TAnimation::FPS);
}

void VGUtilsAnimatedTexture::Start() {
    started_ = true;
    if (PlayOnStart)
        AnimationsStart();
}

// An enable before Start does nothing, since Start begins the list itself. The IsRunning check
// keeps a second sheet from running beside the first.
void VGUtilsAnimatedTexture::OnEnable() {
    // Hiding the object stopped the sheet; showing it again plays the list anew.
    if (started_ && PlayOnStart && !sheet_.IsRunning())
        AnimationsStart();
}

void VGUtilsAnimatedTexture::AnimationsStart() {
    if (Animations.empty())
        return;
    auto* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) {
        SetEnabled(false);  // nothing to animate
        return;
    }
    material_ = renderer->material();
    // The emission slot's texture is the one compared, whichever slot is animated.
    lastTexture_ = material_ ? material_->GetTexture("_EmissionMap") : nullptr;
    // One before the first entry, so that a forward step in NextIndex lands on 0.
    currentIndex_ = -1;
    reverse_ = false;
    // A single entry has no other end to turn at. The field itself is overwritten, so the order
    // stays Order even if the list grows later.
    if (AnimationsOrder == AnimatedTextureOrder::PingPong && Animations.size() <= 1)
        AnimationsOrder = AnimatedTextureOrder::Order;
    AnimationsNext();
}

int VGUtilsAnimatedTexture::NextIndex() {
    const int count = static_cast<int>(Animations.size());
    switch (AnimationsOrder) {
        // With three animations the indices run 0, 1, 2, 2, 1, 0, 0, 1 and so on.
        case AnimatedTextureOrder::PingPong: {
            // A step off either end stays put and turns round: the end animations play twice.
            const int next = currentIndex_ + (reverse_ ? -1 : 1);
            if (next < 0 || next >= count) {
                reverse_ = !reverse_;
                return currentIndex_;
            }
            return next;
        }
        case AnimatedTextureOrder::Random:
            return Random::Range(0, count);
        case AnimatedTextureOrder::Order:
        default:
            return (currentIndex_ + 1) % count;
    }
}

bool VGUtilsAnimatedTexture::Playable(const TAnimation& a) {
    // Zero tiles or passes would finish a sheet without waiting and loop within one frame.
    return a.texture && a.FPS > 0.f && a.XTiles >= 1 && a.YTiles >= 1 && a.PlayCount >= 1;
}

void VGUtilsAnimatedTexture::AnimationsNext() {
    if (Animations.empty() || !material_)
        return;
    currentIndex_ = NextIndex();
    TAnimation& chosen = Animations.at(static_cast<size_t>(currentIndex_));
    // Resolved in the list entry before the copy below, so that the copy carries the texture and
    // the entry keeps it for its next turn.
    chosen.ResolveTexture();
    currentAnimation_ = chosen;
    if (!Playable(currentAnimation_))
        return;  // the component stops animating
    sheet_ = sequences().Start(PlaySheet());
}

Sequence VGUtilsAnimatedTexture::PlaySheet() {
    // A copy of its own, because AnimationsNext can overwrite currentAnimation_ while this
    // sequence waits.
    const TAnimation anim = currentAnimation_;
    const float stepX = 1.f / static_cast<float>(anim.XTiles);
    const float stepY = 1.f / static_cast<float>(anim.YTiles);
    const bool emission = Map == AnimatedTextureMap::Emission;
    const char* property = emission ? "_EmissionMapScaleOffset" : "_MainTex";
    if (lastTexture_ != anim.texture) {
        if (emission)
            material_->SetTexture("_EmissionMap", anim.texture);
        else
            material_->SetMainTexture(anim.texture);
    }
    lastTexture_ = anim.texture;

    const double frameTime = 1.0 / static_cast<double>(anim.FPS);
    bool pong = false;
    glm::vec2 offset(0.f);
    for (int pass = 0; pass < anim.PlayCount; ++pass) {
        for (int y = 0; y < anim.YTiles; ++y) {
            for (int x = 0; x < anim.XTiles; ++x) {
                const float fx = static_cast<float>(x), fy = static_cast<float>(y);
                switch (anim.FramesOrder) {
                    case AnimatedTextureOrder::PingPong:
                        // With 4 x 2 tiles the forward pass runs from (0, 0.5) to (0.75, 0), and
                        // the pass back starts at (0.75, 0) and ends at (0, 0.5), so the frame at
                        // each turn shows twice in a row.
                        offset = pong ? glm::vec2(1.f - stepX - stepX * fx, stepY * fy)
                                      : glm::vec2(stepX * fx, 1.f - stepY - stepY * fy);
                        break;
                    case AnimatedTextureOrder::Random:
                        // Builds on the previous offset, also across passes: at 4 columns, 0.75
                        // plus two tiles is 1.25, which wraps to 0.25.
                        offset += glm::vec2(
                            stepX * static_cast<float>(Random::Range(0, anim.XTiles - 1)),
                            stepY * static_cast<float>(Random::Range(0, anim.YTiles - 1)));
                        // The texture repeats: whole turns change nothing, and the numbers
                        // stay small however long the room is shown.
                        offset -= glm::floor(offset);
                        break;
                    case AnimatedTextureOrder::Order:
                    default:
                        offset = glm::vec2(stepX * fx, 1.f - stepY - stepY * fy);
                        break;
                }
                // Set before the wait, so that each frame, the last one included, stays up for
                // frameTime (0.04 s at 25 FPS).
                material_->SetVector(property, glm::vec4(stepX, stepY, offset.x, offset.y));
                co_await Wait(frameTime);
            }
        }
        if (anim.FramesOrder == AnimatedTextureOrder::PingPong)
            pong = !pong;
        else if (anim.FramesOrder == AnimatedTextureOrder::Order)
            offset = glm::vec2(0.f);
    }
    AnimationsNext();
}

void VGUtilsAnimatedTexture::Reflect(Reflector<VGUtilsAnimatedTexture>& r) {
    r.Field("PlayOnStart", &VGUtilsAnimatedTexture::PlayOnStart);
    r.Field("Loop", &VGUtilsAnimatedTexture::Loop);
    r.Field("Map", &VGUtilsAnimatedTexture::Map);
    r.Field("AnimationsOrder", &VGUtilsAnimatedTexture::AnimationsOrder);
    r.Field("Animations", &VGUtilsAnimatedTexture::Animations);
    r.Method("AnimationsStart", &VGUtilsAnimatedTexture::AnimationsStart);
    r.Method("AnimationsNext", &VGUtilsAnimatedTexture::AnimationsNext);
    r.Method("AnimationsStop", &VGUtilsAnimatedTexture::AnimationsStop);
}

HH_REGISTER_COMPONENT(VGUtilsAnimatedTexture);

}  // namespace hh
