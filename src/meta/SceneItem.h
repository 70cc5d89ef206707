#pragma once
// SceneItem: one row of the map shop (see ShopRow for the tap rule), with the map's play and
// win counters. An unlock by gold or by the last advertisement is reported ("Scene_Unlock").
// Choosing another map stores it as "SceneIndex" and puts its room on screen at once; while
// the home screen shows the race course (a race level is next) the course stays and the
// chosen room appears at the next hide-and-seek level. Choosing the stored map changes
// nothing but the marks.

#include "meta/ShopRow.h"
#include "platform/data/Reflector.h"

namespace hh {

class ScenePanel;

class SceneItem : public ShopRow {
public:
    Ref<ScenePanel> scenePanel;
    Ref<Text> playTimeLabel;
    Ref<Text> winTimeLabel;

    void Refresh() override;
    void OnChoose(bool chosen) override;

    static void Reflect(Reflector<SceneItem>& r);

protected:
    void Awake() override;
    int RowCount() const override;
    Offer OfferOf(int row) const override;
    Progress progressReader() const override;
    SetProgress progressWriter() const override;
    void RequestAd(RewardResult onResult, ShowFailed onShowFailed) override;
    void OnUnlocked(int row) override;
    void TellPanel(int row, bool changeCurrent) override;
};

}  // namespace hh
