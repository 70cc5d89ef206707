#pragma once
// Flickering_Light: every frame sets flickerLight's intensity to 3 x the mean of the last 40
// random samples in [0, 1] (all 0 at start), so the light comes up from dark over 40 frames
// and then wavers around 1.5. flickerLight defaults to the light on the same object; with no
// light at all the component disables itself.

#include <array>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Light;

class Flickering_Light : public Component {
public:
    static constexpr int kHistory = 40;
    static constexpr float kIntensityScale = 3.f;

    Ref<Light> flickerLight;

    static void Reflect(Reflector<Flickering_Light>& r);

protected:
    void Start() override;
    void Update() override;

private:
    // A ring of the last samples and their running sum: no allocation per frame.
    std::array<float, kHistory> history_{};
    int oldest_ = 0;
    float sum_ = 0.f;
};

}  // namespace hh
