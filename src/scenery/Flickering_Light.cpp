/*
 * Start settles which light to drive, and Update feeds one random sample a frame through a ring
 * buffer whose mean sets the intensity.
 */
#include "scenery/Flickering_Light.h"

#include "platform/data/Reflect.h"
#include "platform/random/Random.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"

namespace hh {

void Flickering_Light::Start() {
    if (!flickerLight.IsSet())
        flickerLight = GetComponent<Light>();
    if (!flickerLight)
        SetEnabled(false);
}

void Flickering_Light::Update() {
    const float sample = Random::value();
    // Swaps the oldest sample for the new one in the sum, so it must run before the slot is
    // overwritten. A sum of 20 gives 3 * 20 / 40 = 1.5.
    sum_ += sample - history_[static_cast<size_t>(oldest_)];
    history_[static_cast<size_t>(oldest_)] = sample;
    oldest_ = (oldest_ + 1) % kHistory;
    // Summing afresh once per pass keeps the running sum from drifting.
    if (oldest_ == 0) {
        sum_ = 0.f;
        for (float s : history_)
            sum_ += s;
    }
    flickerLight->SetIntensity(kIntensityScale * sum_ / static_cast<float>(kHistory));
}

void Flickering_Light::Reflect(Reflector<Flickering_Light>& r) {
    r.Field("flickerLight", &Flickering_Light::flickerLight);
}

HH_REGISTER_COMPONENT(Flickering_Light);

}  // namespace hh
