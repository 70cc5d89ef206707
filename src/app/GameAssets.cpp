#include "app/GameAssets.h"

#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"

namespace hh {

int GameAssets::LoadAll() {
    return Resources::LoadAll<AudioClip>("Sound") + Resources::LoadAll<Material>("Material") +
           Resources::LoadAll<Sprite>("Icon") + Resources::LoadAll<AnimatorController>("Animation");
}

}  // namespace hh
