#pragma once
// GoldCounter: how the head bar's gold shows a payout. The balance is saved before this is
// asked (a game killed meanwhile loses nothing); this only shows it: coins fly from where the
// result card was to the bar's coin, the number counts up from the old balance as they land
// and the coin pulses with each one. A balance that went down (a purchase) shows at once,
// with one pulse. Hidden midway, the bar shows the balance it was counting to.

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hh {

class RectTransform;
class Text;

class GoldCounter : public Component {
public:
    Ref<Text> m_Text;                            // the balance
    Ref<RectTransform> m_Coin;                   // the bar's coin: where the coins land
    Ref<RectTransform> m_FlyFrom;                // where the coins start
    std::vector<Ref<RectTransform>> m_FlyCoins;  // the coins that fly, hidden at rest
    float m_FlySeconds = 0.55f;                  // one coin's flight
    float m_Stagger = 0.05f;                     // between two coins leaving
    float m_CountSeconds = 0.7f;                 // the count from the first landing on

    // Shows `gold`: counts up to it when it is more than what the bar shows.
    void Show(int gold);
    // What the bar shows now, and what it is counting to.
    int shown() const { return shown_; }
    int target() const { return target_; }
    bool counting() const { return shown_ != target_; }

    static void Reflect(Reflector<GoldCounter>& r);

protected:
    void OnDisable() override;

private:
    void SetShown(int gold);
    void CountUp(int from, int to);
    void FlyCoins();
    void Pulse();
    void StopAll();

    int shown_ = 0;
    int target_ = 0;
    bool everShown_ = false;
    TweenHandle count_;
};

}  // namespace hh
