#pragma once
// The advertisement multiplier strip: a marker steps along a row of slots every 0.5 s; each
// slot's text ends in its multiplier digit, and the coin label shows the base amount times
// the multiplier under the marker. The advertisement button freezes it and pays what it shows.

#include <vector>

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class Text;

class HideSettlementWinMultiple : public Component {
public:
    std::vector<Ref<Text>> MultipleTextList;
    Ref<Transform> MultipleSign;
    Ref<Text> CoinLab;

    int BaseNum = 300;
    int CurrentIndex = 6;
    float LastStepTime = 0.f;
    bool IsFrozen = false;

    // Freezes the strip and returns the amount on display: the coin label after its first
    // character (the "+").
    virtual int OnAdBtnClick();
    void SetBaseNum(int amount) { BaseNum = amount; }

    static void Reflect(Reflector<HideSettlementWinMultiple>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step();
};

}  // namespace hh
