/*
 * Animates the gold number in the head bar and never touches the save. Show compares the new
 * balance with the number on screen: a rise on a visible bar starts the coin flights and a delayed
 * count, anything else is written at once. Each new target first cancels the running animation,
 * and the count goes on from the number then displayed. OnDisable ends everything at the target,
 * so a hidden bar is never left halfway.
 */
#include "core/GoldCounter.h"

#include <cmath>
#include <string>

#include "core/SoundManager.h"
#include "platform/data/Reflect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hh {
namespace {

constexpr const char* kCoinSound = "Coin";
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.18f;
constexpr float kSpread = 90.f;  // reference units the coins start apart

// Where coin k of n starts around the source: a small ring, so they leave as a handful.
glm::vec2 StartOffset(size_t k, size_t n) {
    // Coins are spread evenly around the circle, turned by 0.4 radians. The caller's loop runs
    // only for n above 0, so the division is defined.
    const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(n) + 0.4f;
    // (k * 7) % 5 gives 0, 2, 4, 1, 3 for the first five coins, so neighbours differ in distance:
    // radii of 36, 63, 90, 49.5 and 76.5 units, then the pattern repeats.
    const float radius = kSpread * (0.4f + 0.6f * static_cast<float>((k * 7) % 5) / 4.f);
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

}  // namespace

void GoldCounter::Reflect(Reflector<GoldCounter>& r) {
    r.Field("m_Text", &GoldCounter::m_Text);
    r.Field("m_Coin", &GoldCounter::m_Coin);
    r.Field("m_FlyFrom", &GoldCounter::m_FlyFrom);
    r.Field("m_FlyCoins", &GoldCounter::m_FlyCoins);
    r.Field("m_FlySeconds", &GoldCounter::m_FlySeconds);
    r.Field("m_Stagger", &GoldCounter::m_Stagger);
    r.Field("m_CountSeconds", &GoldCounter::m_CountSeconds);
}

void GoldCounter::Show(int gold) {
    if (gold == target_ && everShown_)
        return;  // already there, or on the way
    // Compared with the number on screen, not with the old target. If a count from 100 to 400
    // stands at 220, a new 300 counts up from 220, while a new 150 is written at once. The first
    // balance ever shown never counts up.
    const bool up = everShown_ && gold > shown_ && isActiveAndEnabled();
    const int from = shown_;
    StopAll();
    target_ = gold;
    everShown_ = true;
    if (!up) {
        SetShown(gold);
        if (from != gold && isActiveAndEnabled())
            Pulse();
        return;
    }
    FlyCoins();
    CountUp(from, gold);
}

void GoldCounter::SetShown(int gold) {
    shown_ = gold;
    m_Text->SetText(std::to_string(gold));
}

void GoldCounter::CountUp(int from, int to) {
    auto set = IfAlive(this, [from, to](GoldCounter& c, float t) {
        // The product is taken in double because float cannot hold every integer above 16777216.
        // From 100 to 400, t = 0.5 shows 250.
        c.SetShown(from + static_cast<int>(std::lround((to - from) * static_cast<double>(t))));
    });
    // The delay is one flight, so counting begins as the first coin lands: with the defaults it
    // runs from 0.55 to 1.25 seconds. It runs even when FlyCoins finds nothing to fly.
    count_ = Tweens::Value(*this, 0.f, 1.f, m_CountSeconds, set)
                 .SetEase(Ease::OutCubic)
                 .SetDelay(m_FlySeconds)
                 .OnComplete(IfAlive(this, [to](GoldCounter& c) { c.SetShown(to); }));
}

void GoldCounter::FlyCoins() {
    if (!m_FlyFrom || !m_Coin)
        return;
    const glm::vec3 from = m_FlyFrom->transform().position();
    const glm::vec3 to = m_Coin->transform().position();
    // Ring offsets are in reference units while the positions are not, so the offset is scaled
    // before it is added.
    const float unit = m_FlyFrom->ScreenScale().x;
    const size_t n = m_FlyCoins.size();
    auto land = IfAlive(this, [](GoldCounter& c) {
        c.Pulse();
        SoundManager::Instance().PlayAudioByName(kCoinSound);
    });
    for (size_t k = 0; k < n; ++k) {
        RectTransform* coin = m_FlyCoins[k].TryGet();
        // An empty slot is skipped but keeps its place in the ring and its turn in the stagger.
        if (coin == nullptr)
            continue;
        GameObject& object = coin->gameObject();
        object.SetActive(true);
        const glm::vec2 offset = StartOffset(k, n) * unit;
        Transform& t = coin->transform();
        // The previous flight shrank the coin to 0.6, so its size is restored before it flies
        // again.
        t.SetLocalScale(glm::vec3(1.f));
        // The coin may be destroyed before it lands, so the callback holds a Ref and checks it.
        Ref<GameObject> hide(&object);
        Tweens::Move(t, to, m_FlySeconds)
            .From(from + glm::vec3(offset, 0.f))
            .SetEase(Ease::InCubic)
            .SetDelay(m_Stagger * static_cast<float>(k))
            .OnComplete([hide, land] {
                if (GameObject* o = hide.TryGet())
                    o->SetActive(false);
                land();
            });
        Tweens::LocalScale(t, glm::vec3(0.6f), m_FlySeconds)
            .SetDelay(m_Stagger * static_cast<float>(k))
            .SetEase(Ease::InQuad);
    }
}

void GoldCounter::Pulse() {
    if (!m_Coin)
        return;
    Transform& t = m_Coin->transform();
    // With the defaults coins land 0.05 seconds apart and a pulse lasts 0.18, so the previous
    // pulse is usually still running and has to go before the next one drives the same scale.
    Tweens::Kill(t);
    Tweens::LocalScale(t, glm::vec3(1.f), kPulseSeconds)
        .From(glm::vec3(kPulseScale))
        .SetEase(Ease::OutQuad);
}

void GoldCounter::StopAll() {
    count_.Kill();
    for (const Ref<RectTransform>& coin : m_FlyCoins)
        if (RectTransform* c = coin.TryGet()) {
            Tweens::Kill(c->transform());
            // A coin is normally hidden when its flight completes; one stopped in the air has to
            // be hidden here.
            c->gameObject().SetActive(false);
        }
    if (RectTransform* coin = m_Coin.TryGet()) {
        Tweens::Kill(coin->transform());
        // A pulse cut short would otherwise leave the bar's coin enlarged, up to 1.3 times.
        coin->transform().SetLocalScale(glm::vec3(1.f));
    }
}

void GoldCounter::OnDisable() {
    // Whatever was on the way is already saved: show it.
    StopAll();
    // A counter that has not shown a balance yet keeps the label's existing text instead of being
    // set to 0.
    if (everShown_)
        SetShown(target_);
}

HH_REGISTER_COMPONENT(GoldCounter);

}  // namespace hh
