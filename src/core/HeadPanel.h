#pragma once
// The bar at the top of the screen: gold, hiding countdown, settings and home controls.
// Its parts are found at wake by child name; those names are a contract with the scene data.

#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"

namespace hh {

class GoldCounter;
class Text;

class HeadPanel : public Component {
public:
    void OnGameEnter();
    void OnOpenShop();
    void OnHideGameStart();
    void OnHideGameHide();
    void OnHideGameGhostAppera();
    void OnGameSettlement();
    void UpdateGoldPanel();
    void UpdateHideGameTime(int seconds);
    // What the bar shows, for readers of the screen (the bot player): the gold label and the
    // group that holds the Home button. Null when the scene did not set them.
    Text* goldText() const { return m_GoldText.TryGet(); }
    GameObject* homePanel() const { return m_HomePanel.TryGet(); }

    static void Reflect(Reflector<HeadPanel>& r);

protected:
    void Awake() override;

private:
    void ShowGroups(bool gold, bool settings, bool time, bool home);

    Ref<GameObject> m_GoldPanel;
    Ref<Text> m_GoldText;
    Ref<GameObject> m_SettingPanel;
    Ref<GameObject> m_TimePanel;
    Ref<Text> m_TimeText;
    Ref<GameObject> m_HomePanel;
    Ref<GoldCounter> m_GoldCounter;  // on "GoldPanel" when the bar animates payouts
};

}  // namespace hh
