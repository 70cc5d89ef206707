#pragma once
// BotTargets: the scene objects the bot player looks at and taps, found once in a loaded
// scene so that a renamed or missing one is reported instead of leaving the bot standing.
//
// Most are found by component type or through the game's own references: the TapToStartPanel,
// the one Joystick, the RaceGamePanel's tip and revive close button, the SettlementPanel's six
// result panels, the SkinItem and SceneItem shop rows, the GameManager's screens and head bar,
// the GuideManager's tip. The few plain buttons that no type tells apart (the home screen's two
// shop buttons, each result panel's advertisement and plain button, the race's revive button)
// come from a list the scene generator writes beside the scene (tools/bot_targets.py:
// game.bot.json).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace hh {

class GameCharacter;
class GameObject;
class Joystick;
class Scene;
class SeekPanel;
class ShopRow;
class Text;

class BotTargets {
public:
    // One of the result panels: the button that pays out with an advertisement (unset on a
    // panel without one) and the plain one.
    struct ResultPanel {
        Ref<GameObject> adButton;
        Ref<GameObject> plainButton;
    };

    Ref<GameObject> guideTip;
    Ref<GameObject> startPanel;
    Ref<GameObject> skinShopButton;
    Ref<GameObject> mapShopButton;
    Ref<GameObject> shop;
    Ref<GameObject> homeButton;
    Ref<Text> goldLabel;
    Ref<GameObject> hunterButton;
    Ref<Joystick> joystick;
    Ref<GameCharacter> player;
    Ref<SeekPanel> seekPanel;
    Ref<GameObject> raceTip;
    Ref<GameObject> reviveButton;
    Ref<GameObject> reviveCloseButton;
    std::vector<ResultPanel> results;       // hide, seek, race; each win, then lose
    std::vector<Ref<ShopRow>> shopRows[2];  // ghost skins, then maps; in row order

    // Finds every target in the scene, with listFile the generator's list. Each target that
    // cannot be found adds one line to problems: what it is and where it was looked for,
    // e.g. `the map shop button: no Button at "Canvas/MainUI/ShopBtn" (listed in ...)`.
    static BotTargets Find(Scene& scene, const std::filesystem::path& listFile,
                           std::vector<std::string>& problems);

    // Where the list of a scene file lives: beside it, game.json -> game.bot.json (a relative
    // scene name that is no file here names one in the assets folder, as the loader reads it).
    static std::filesystem::path ListFor(const std::filesystem::path& sceneFile,
                                         const std::filesystem::path& assetsRoot);
};

}  // namespace hh
