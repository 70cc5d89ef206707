#pragma once
// The two shop panels built in code the way the scene data builds them (rows with a toggle in
// one group and the child names the rows look up), inside the core fixture's small game: a
// flow controller with four maps, the head bar, sound and a stepped simulated publisher.

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "meta/SceneItem.h"
#include "meta/ScenePanel.h"
#include "meta/SkinItem.h"
#include "meta/SkinPanel.h"
#include "platform/ui/Toggle.h"

namespace hh::test {

enum class Shop { Skin, Map };

class ShopFixture : public CoreFixture {
protected:
    // A fresh game with both shops (the save as it is), on the home screen.
    void BuildShops();
    // No game, an empty save, nothing recorded: ready for BuildShops.
    void Restart();
    // What the home screen's button does: show the shop; its first frame builds the rows.
    void Open();
    void Close() { gm->ReturnHome(); }
    // A finger taps the row (its toggle is clicked).
    void TapRow(Shop shop, int row);

    GameObject& Row(Shop shop, int row);
    // What a row shows: "1000", "0/3", "chosen" or "choose".
    std::string RowShows(Shop shop, int row);
    std::string Preview();
    // Clips played once on the effects channel.
    std::vector<std::string> Effects() const;
    int PurchaseSounds() const;
    // Gold, progress, choice and ad lines of the event log, without time stamps.
    std::vector<std::string> ShopEvents();

    SkinPanel* skins = nullptr;
    ScenePanel* mapShop = nullptr;

private:
    GameObject& BuildRow(GameObject& rows, const std::string& name, bool counters);
};

}  // namespace hh::test
