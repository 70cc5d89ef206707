/*
 * Gathers the scene objects the bot needs into one BotTargets and adds a line of text to problems
 * for what it fails to find. Find builds a Search, which reads the generator's JSON list as it is
 * constructed, then passes it to FindScreens, FindPlay, FindResults and FindRows, which fill their
 * parts of the result. They share the Search's scene, its parsed list and the caller's problems
 * vector. A failed lookup leaves its target unset and the search goes on, so one run can report
 * several problems; only a missing GameManager ends it early. The caller has to read problems to
 * learn whether the result is complete.
 */
#include "app/BotTargets.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/GuideManager.h"
#include "core/HeadPanel.h"
#include "core/TapToStartPanel.h"
#include "flow/GameManager.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/SeekPanel.h"
#include "meta/SceneItem.h"
#include "meta/SettlementPanel.h"
#include "meta/SkinItem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/RaceGamePanel.h"

namespace hh {
namespace {

using Json = nlohmann::json;

// One search of a scene: each target looked up, each one not found noted once.
class Search {
public:
    // Keeps references to the scene and the problems vector, so both must outlive it. The list is
    // read in the body, once the members are set, because ReadList uses listName_ and may add to
    // problems_.
    Search(Scene& scene, const std::filesystem::path& listFile, std::vector<std::string>& problems)
        : scene_(scene), listName_(listFile.string()), problems_(problems) {
        ReadList(listFile);
    }

    Scene& scene() { return scene_; }

    // Adds text and nothing else: it does not stop the search, so the caller still has to leave
    // the target unset.
    void Missing(const std::string& what, const std::string& why) {
        problems_.push_back(what + ": " + why);
    }

    // The object when there is one; otherwise null, noted.
    template <class T>
    T* Require(T* found, const std::string& what, const std::string& why) {
        // Hands found straight back, null or not, so that a lookup, its check and the assignment
        // to a target fit in one expression.
        if (found == nullptr)
            Missing(what, why);
        return found;
    }

    // The one Button inside the group (the group itself included), or null, noted.
    GameObject* OnlyButtonIn(GameObject* group, const std::string& what,
                             const std::string& groupName) {
        // An unset group gets its own wording, which tells a missing reference apart from a group
        // that holds no Button.
        if (group == nullptr) {
            Missing(what, groupName + " is not set");
            return nullptr;
        }
        // Two Buttons are refused just as none is, because taking the first could make the bot tap
        // the wrong one unnoticed. With two of them the reason reads "2 Buttons under
        // GameManager.BeTheHunterUI, expected one".
        std::vector<Button*> buttons = group->GetComponentsInChildren<Button>(true);
        if (buttons.size() == 1)
            return &buttons.front()->gameObject();
        Missing(what, (buttons.empty() ? std::string("no Button")
                                       : std::to_string(buttons.size()) + " Buttons") +
                          " under " + groupName + ", expected one");
        return nullptr;
    }

    // The button the generator listed under key, or null, noted.
    GameObject* Listed(const char* key, const std::string& what) {
        if (!list_.is_object())
            return nullptr;  // the list itself is the problem, noted once
        // A missing key and a value of another type are noted alike; the type has to be checked
        // here because get<std::string> throws on a value that is not a string.
        auto entry = list_.find(key);
        if (entry == list_.end() || !entry->is_string()) {
            Missing(what, std::string("no \"") + key + "\" path in " + listName_);
            return nullptr;
        }
        return ButtonAt(entry->get<std::string>(), what);
    }

    // Every button listed under key; the ones not found are noted.
    std::vector<GameObject*> ListedAll(const char* key, const std::string& what) {
        std::vector<GameObject*> out;
        // Quiet as in Listed: ReadList has already noted why there is no list, and a line for each
        // key would only repeat it.
        if (!list_.is_object())
            return out;
        auto entry = list_.find(key);
        if (entry == list_.end() || !entry->is_array()) {
            Missing(what, std::string("no \"") + key + "\" list in " + listName_);
            return out;
        }
        // An empty array is noted here because the loop below has no entry to complain about and
        // would return an empty result without a word.
        if (entry->empty())
            Missing(what, std::string("\"") + key + "\" in " + listName_ + " lists none");
        // A bad entry costs only itself: of three paths where the second names no Button, one line
        // is noted and the other two objects are returned, in list order.
        for (const Json& path : *entry) {
            if (!path.is_string())
                Missing(what, std::string("\"") + key + "\" in " + listName_ +
                                  " holds something other than a path");
            else if (GameObject* button = ButtonAt(path.get<std::string>(), what))
                out.push_back(button);
        }
        return out;
    }

private:
    // Replaces list_ only with a parsed JSON object. On an early return list_ stays null, which is
    // what the is_object checks in Listed and ListedAll detect.
    void ReadList(const std::filesystem::path& file) {
        const std::string what = "the buttons the scene generator lists for the bot";
        const AssetRead text = Resources::Read(file);
        if (!text) {
            // A file that is not there points to the tool that makes it; another failure to read
            // passes on the error text instead.
            Missing(what, text.problem == AssetProblem::Missing
                              ? "no file at " + listName_ + " (tools/build_scene.py writes it)"
                              : Resources::CannotRead(file, text.error));
            return;
        }
        // With false as the last argument the parser returns a discarded value on bad syntax
        // instead of throwing, so malformed text ends as a line in problems. An array or a number
        // parses well but has no keys to look up, hence the second test.
        Json list = Json::parse(*text.bytes, nullptr, false);
        if (list.is_discarded() || !list.is_object()) {
            Missing(what, listName_ + " is not a JSON object");
            return;
        }
        list_ = std::move(list);
    }

    GameObject* ButtonAt(const std::string& path, const std::string& what) {
        GameObject* o = scene_.FindByPath(path);
        // An object without a Button counts as not found, since a path that still resolves does
        // not show that the thing there can be tapped.
        if (o == nullptr || o->GetComponent<Button>() == nullptr) {
            Missing(what, "no Button at \"" + path + "\" (listed in " + listName_ + ")");
            return nullptr;
        }
        return o;
    }

    Scene& scene_;
    std::string listName_;
    std::vector<std::string>& problems_;
    Json list_;
};

// The first of the objects that is the panel or lies under it.
GameObject* FirstOn(const std::vector<GameObject*>& objects, const Transform& panel) {
    // The order of objects decides, not their place under the panel: when two listed buttons lie
    // on one panel, the one listed earlier is taken.
    for (GameObject* o : objects)
        if (&o->transform() == &panel || o->transform().IsChildOf(panel))
            return o;
    return nullptr;
}

// Notes each of the buttons that is not on one of the result panels.
void ExpectOnPanels(Search& s, const std::vector<GameObject*>& buttons, const Transform& panels,
                    const std::string& what) {
    // Only adds lines and leaves the vector as it is. FindResults could not match such a button to
    // a panel, so without this check nothing would name it.
    for (GameObject* button : buttons)
        if (!button->transform().IsChildOf(panels))
            s.Missing(what, "the listed " + button->name() + " is not under the SettlementPanel");
}

void FindScreens(Search& s, GameManager& gm, BotTargets& t) {
    // HasInstance is asked before Instance. Without a GuideManager, Require gets null and a reason
    // of its own, so the missing manager and the missing tip share one line.
    GuideManager* guide = GuideManager::HasInstance() ? &GuideManager::Instance() : nullptr;
    t.guideTip = s.Require(guide ? guide->m_TipPanel.TryGet() : nullptr, "the tutorial tip",
                           guide ? "GuideManager.m_TipPanel is not set" : "no GuideManager");
    if (auto* start = s.Require(s.scene().FindObjectOfType<TapToStartPanel>(true),
                                "the start panel", "no TapToStartPanel in the scene"))
        t.startPanel = &start->gameObject();
    t.shop = s.Require(gm.ShopUI.TryGet(), "the shop screen", "GameManager.ShopUI is not set");
    t.skinShopButton = s.Listed("skinShopButton", "the ghost-skin shop button");
    t.mapShopButton = s.Listed("mapShopButton", "the map shop button");
    HeadPanel* head =
        s.Require(gm.HeadUI.TryGet(), "the head bar", "GameManager.HeadUI is not set");
    // Without a head bar its two parts stay unset and add no lines of their own; the line for the
    // head bar names the cause.
    if (head != nullptr) {
        t.goldLabel = s.Require(head->goldText(), "the gold label", "the HeadPanel has none");
        t.homeButton =
            s.OnlyButtonIn(head->homePanel(), "the Home button", "the HeadPanel's home group");
    }
    t.hunterButton = s.OnlyButtonIn(gm.BeTheHunterUI.TryGet(), "the hunter offer's button",
                                    "GameManager.BeTheHunterUI");
    t.seekPanel =
        s.Require(gm.SeekUI.TryGet(), "the hunter's view", "GameManager.SeekUI is not set");
}

void FindPlay(Search& s, GameManager& gm, BotTargets& t) {
    std::vector<Joystick*> sticks = s.scene().FindObjectsOfType<Joystick>(true);
    // A second Joystick is as much a problem as none, since nothing here tells which one the bot
    // should hold. A single stick is kept only when it has a background; otherwise t.joystick
    // stays unset and the background is what gets noted.
    if (sticks.size() != 1)
        s.Missing("the joystick", sticks.empty() ? std::string("no Joystick in the scene")
                                                 : std::to_string(sticks.size()) +
                                                       " Joysticks in the scene, expected one");
    else if (s.Require(sticks.front()->background(), "the joystick's background",
                       "the Joystick has none"))
        t.joystick = sticks.front();
    // mode may be null, so it is tested both before m_Player is read and when the reason is
    // chosen; the line then names the reference that is really unset.
    GameModeHideAndSeek* mode = gm.HideAndSeek.TryGet();
    t.player = s.Require(
        mode ? mode->m_Player.TryGet() : nullptr, "the player",
        mode ? "GameModeHideAndSeek.m_Player is not set" : "GameManager.HideAndSeek is not set");
    auto* race = s.Require(s.scene().FindObjectOfType<RaceGamePanel>(true), "the race's tip",
                           "no RaceGamePanel in the scene");
    // Without the panel a single line is added, and its close button is not looked for.
    if (race != nullptr) {
        if (auto* tip = s.Require(race->TipPanel.TryGet(), "the race's tip",
                                  "RaceGamePanel.TipPanel is not set"))
            t.raceTip = &tip->gameObject();
        if (auto* close =
                s.Require(race->ReplayCloseBtn.TryGet(), "the revive offer's close button",
                          "RaceGamePanel.ReplayCloseBtn is not set"))
            t.reviveCloseButton = &close->gameObject();
    }
    // Stands outside the block above because the path comes from the list, so this button can be
    // found even without a RaceGamePanel.
    t.reviveButton = s.Listed("reviveButton", "the race's revive button");
}

// The result panels are the SettlementPanel's children (hide, seek, race; win, lose), each with
// the listed buttons on it.
void FindResults(Search& s, BotTargets& t) {
    auto* settlement = s.Require(s.scene().FindObjectOfType<SettlementPanel>(true),
                                 "the result panels", "no SettlementPanel in the scene");
    const std::string adWhat = "the result panels' advertisement buttons";
    const std::string plainWhat = "the result panels' plain buttons";
    // Both lists are looked up before settlement is tested, so that their problems are noted even
    // when the scene has no SettlementPanel.
    std::vector<GameObject*> ads = s.ListedAll("resultAdButtons", adWhat);
    std::vector<GameObject*> plains = s.ListedAll("resultPlainButtons", plainWhat);
    if (settlement == nullptr)
        return;
    ExpectOnPanels(s, ads, settlement->transform(), adWhat);
    ExpectOnPanels(s, plains, settlement->transform(), plainWhat);
    for (GameObject* panel : settlement->gameObject().ChildObjects()) {
        // The braces fill adButton first and plainButton second, following the fields of
        // ResultPanel. Both have the same type, so a swap would compile without complaint.
        BotTargets::ResultPanel result{FirstOn(ads, panel->transform()),
                                       FirstOn(plains, panel->transform())};
        if (!result.plainButton && !result.adButton)
            continue;  // not a result panel
        // A panel with only an advertisement button is noted but still added below, with
        // plainButton unset. One with only a plain button is complete and adds no line.
        if (!result.plainButton)
            s.Missing("the plain button of " + panel->name(),
                      "none of the listed resultPlainButtons is on it");
        // Children skipped above leave no gap, so an index into results counts the kept panels,
        // not the children of the SettlementPanel.
        t.results.push_back(result);
    }
}

template <class Row>
void FindRows(Search& s, const char* type, std::vector<Ref<ShopRow>>& rows) {
    // The rows keep the order in which the scene returns them; BotPlayer::OnShop steps through
    // that order to pick the next unlocked row.
    for (Row* row : s.scene().template FindObjectsOfType<Row>(true))
        rows.emplace_back(row);
    if (rows.empty())
        s.Missing("the shop rows", std::string("no ") + type + " in the scene");
}

}  // namespace

BotTargets BotTargets::Find(Scene& scene, const std::filesystem::path& listFile,
                            std::vector<std::string>& problems) {
    BotTargets t;
    // Built before the GameManager check, so a problem with the list file is noted even when the
    // function returns early below.
    Search s(scene, listFile, problems);
    // The steps below take the GameManager by reference, so without one the search ends here and
    // the result comes back with its targets unset.
    if (!GameManager::HasInstance()) {
        s.Missing("the game", "no GameManager in the scene");
        return t;
    }
    GameManager& gm = GameManager::Instance();
    FindScreens(s, gm, t);
    FindPlay(s, gm, t);
    FindResults(s, t);
    // The index is the page number the bot uses: MaybeVisitShop opens page 0 with the skin shop
    // button and page 1 with the map shop button, so the two calls must not trade places.
    FindRows<SkinItem>(s, "SkinItem", t.shopRows[0]);
    FindRows<SceneItem>(s, "SceneItem", t.shopRows[1]);
    return t;
}

std::filesystem::path BotTargets::ListFor(const std::filesystem::path& sceneFile,
                                          const std::filesystem::path& assetsRoot) {
    return Resources::FileBeside(sceneFile, assetsRoot, ".bot.json");
}

}  // namespace hh
