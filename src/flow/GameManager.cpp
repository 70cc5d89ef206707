/*
 * Directs a level from the home screen to its result card. GameEnter picks map and mode from the
 * save and resets the screens; InnerGameStart hides the home screen and starts the mode; from then
 * on SetHideStage and SetRaceStage record, log and carry out each stage. During the seek, stick
 * events and the physics step share the ray test in AimedProp, and a finished slider moves the
 * round on to MoveToSeek. innerType_ selects the branch in most of these steps, so GameEnter has
 * to run before a start.
 */
#include "flow/GameManager.h"

#include "core/GameSave.h"
#include "core/GuideManager.h"
#include "core/HeadPanel.h"
#include "core/HideSetting.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TransitionPanel.h"
#include "hideandseek/GameModeHideAndSeek.h"
#include "hideandseek/SeekPanel.h"
#include "meta/SettlementPanel.h"
#include "platform/camera/Camera.h"
#include "platform/data/Reflect.h"
#include "platform/log/Debug.h"
#include "platform/log/EventLog.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "race/GameModeRace.h"
#include "sdk/VarnoSDKManager.h"

namespace hh {
namespace {

template <class E>
std::string NameOf(E value) {
    // A value without a name in its table is written as a number, so the log line still tells the
    // stage.
    const std::string* name = EnumTableOf<E>().NameOf(static_cast<long long>(value));
    return name ? *name : std::to_string(static_cast<long long>(value));
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    object->SetActive(shown);
}

}  // namespace

void GameManager::Awake() {
    // A duplicate has to leave before RegisterFlow, because its object is already on its way out.
    if (!SingletonAwake())
        return;
    RegisterFlow();
    Time::SetTargetFrameRate(60);
    // Looked up once for the aim ray; AimedProp takes a negative result as "no such layer".
    hideObjectLayer_ = LayerMask::NameToLayer("HideObject");
}

void GameManager::Start() {
    HeadUI->gameObject().SetActive(true);
    GameSave::PayOwedGold();  // the last run ended on a result card that no button paid
    // Follows the payment, so the head panel's entry step runs with the gold already settled.
    GameEnter();
}

// ---- Preparing and starting a level ----

void GameManager::GameEnter() {
    // Prepares a level without starting it: the home screen stays up until InnerGameStart.
    SceneManager& maps = SceneManager::Instance();
    int index = GameSave::GetSceneIndex();
    if (index < 0 || index >= static_cast<int>(maps.SceneSettingList.size())) {
        // A save from elsewhere may name a map we do not have: fall back to the first.
        Debug::LogWarning("Stored map index " + std::to_string(index) +
                          " is not a map; using map 0.");
        // Only the local index falls back; the stored one is left as it is.
        index = 0;
    }
    mapIndex_ = index;
    SceneSetting = maps.Setting(index);
    // Every room goes off first, so no room of the previous level stays up whichever mode follows.
    for (hh::SceneSetting& map : maps.SceneSettingList)
        SetShown(map.Scene, false);
    SetShown(maps.RaceGameScene, false);

    int level = GameSave::GetLevelId();
    // Every third level is a race: 3 and 6 are, 4 and 5 are hide-and-seek. Level 0 needs its own
    // test, because 0 % 3 is 0 too.
    if (level != 0 && level % 3 == 0) {
        SetShown(maps.RaceGameScene, true);
        RaceGame->gameObject().SetActive(true);
        RaceGame->Player->gameObject().SetActive(true);
        RaceGrabTime = 0;
        innerType_ = GameMode::Race;
    } else {
        // Has to come after the loop above, which would hide the room again.
        ChangeScene(index);
        RaceGame->gameObject().SetActive(false);
        innerType_ = GameMode::HideAndSeek;
    }

    VarnoSDKManager::Instance().RemoveNativeAd();
    // A level starts out as won; the settlement stages pass on whatever this holds by then.
    isWin_ = true;
    SeekFoundCount = 0;

    SetShown(MainUI, true);
    // Switched off here so that activating it in InnerGameStart triggers its enable step again.
    HideAndSeek->gameObject().SetActive(false);
    SetShown(SettingUI, false);
    SetShown(SettlementUI, false);
    SetShown(HideUI, false);
    SetShown(BeTheHunterUI, false);
    SetShown(HunterCountDownUI, false);
    SeekUI->gameObject().SetActive(false);
    HeadUI->gameObject().SetActive(true);
    HeadUI->OnGameEnter();
    TransitionUI->gameObject().SetActive(false);
}

void GameManager::ChangeScene(int index) {
    SceneSetting = SceneManager::Instance().Setting(index);
    mapIndex_ = index;  // the map shop may change the room on the home screen
    // Nothing is set before the first room is shown. Choosing the current room again hides it and
    // shows it straight after.
    if (CurrentSceneObject.IsSet())
        SetShown(CurrentSceneObject, false);
    SetShown(SceneSetting.Scene, true);
    CurrentSceneObject = SceneSetting.Scene;
    // Each map entry needs a HideSetting_ with a door-keeper pose, since both are read here
    // whenever its room is shown.
    Transform& pose = *SceneSetting.HideSetting_->m_DoorManTrans;
    DoorMan->transform().SetPositionAndRotation(pose.position(), pose.rotation());
}

void GameManager::ChooseMap(int index) {
    // On a race level the choice only updates the setting and the index; ChangeScene would put the
    // room up beside the race scene.
    if (innerType_ != GameMode::Race) {
        ChangeScene(index);
        return;
    }
    SceneSetting = SceneManager::Instance().Setting(index);
    mapIndex_ = index;
}

void GameManager::InnerGameStartTranstion() {
    // A race starts at once. Hide-and-seek starts in the fade's covered step, about 1.67 of the
    // 2.5 seconds in, so the switch happens unseen.
    if (innerType_ == GameMode::Race) {
        InnerGameStart();
        return;
    }
    TransitionUI->TransitionBg(2.5f, [this] { InnerGameStart(); });
}

void GameManager::InnerGameStart() {
    VarnoSDKManager& sdk = VarnoSDKManager::Instance();
    sdk.OnLevelStart(GameSave::GetLevelId());
    sdk.OnScenePlayTimeLogEvent(mapIndex_);

    SetShown(MainUI, false);
    SetShown(SettingUI, false);
    SetShown(SettlementUI, false);

    if (innerType_ == GameMode::Race) {
        RaceGame->gameObject().SetActive(true);
        SetRaceStage(hh::RaceStage::Prepare);
    } else {
        // Counted for hide-and-seek only, as a race is not played in the chosen room.
        GameSave::AddScenePlayTime(mapIndex_);
        // The hunter offer is held back until the guide is finished, and its show event is logged
        // only when it really appears.
        if (GuideManager::Instance().m_IsFinshed) {
            SetShown(BeTheHunterUI, true);
            sdk.OnButtonShowLogEvent("RV_LevelHunter");
        }
        // These panels are cleared before the mode is enabled, because the round it starts may set
        // a stage that shows one of them.
        SetShown(HunterCountDownUI, false);
        SeekUI->gameObject().SetActive(false);
        SetShown(HideUI, false);
        HideAndSeek->gameObject().SetActive(true);  // its enable step starts the round
    }
    HeadUI->OnHideGameStart();
}

void GameManager::ShowTransition(float seconds, std::function<void()> covered) {
    TransitionUI->TransitionBg(seconds, std::move(covered));
}

void GameManager::UpdateGold() {
    HeadUI->UpdateGoldPanel();
}
void GameManager::UpdateHideTime(int seconds) {
    HeadUI->UpdateHideGameTime(seconds);
}

// ---- Stage machines ----

void GameManager::SetHideStage(hh::HideStage stage) {
    // Recorded and logged before the side effects, since those may set a further stage: the log
    // then keeps its order and the later stage remains the current one.
    hideStage_ = stage;
    EventLog::Write("stage HideStage " + NameOf(stage));
    HideStageRow(stage);
}

void GameManager::HideStageRow(hh::HideStage stage) {
    using S = hh::HideStage;
    switch (stage) {
        case S::RandomChoose:
            SoundManager::Instance().PlayBgmByName("转盘");
            break;
        case S::Hide:
            SetShown(BeTheHunterUI, false);
            if (GuideManager::Instance().m_IsFinshed)
                SetShown(HideUI, true);
            HeadUI->OnHideGameHide();
            break;
        case S::GhostAppear:
            SetShown(HideUI, false);
            HeadUI->OnHideGameGhostAppera();
            break;
        case S::HideSettlement:
            SoundManager::Instance().StopBgm();
            SetShown(SettlementUI, true);
            SettlementUI->RequireComponent<SettlementPanel>().OnHideSettlementAd(isWin_);
            HeadUI->gameObject().SetActive(true);
            SeekUI->gameObject().SetActive(false);
            HeadUI->OnGameSettlement();
            break;
        case S::SeekCountDown:
            SetShown(BeTheHunterUI, false);
            SetShown(HunterCountDownUI, true);
            // The head panel stays off through the seek; the settlement stages turn it on again.
            HeadUI->gameObject().SetActive(false);
            break;
        case S::Seek:
            SetShown(HunterCountDownUI, false);
            SeekUI->gameObject().SetActive(true);
            HideAndSeek->BeginSeek();
            break;
        case S::MoveToSeek:
            SeekUI->gameObject().SetActive(true);
            // The target is the prop stored when the stick was released; TryGet gives null if it
            // no longer exists.
            HideAndSeek->MoveToSeek(SeekTarget.TryGet());
            break;
        case S::SeekSettlement:
            SoundManager::Instance().StopBgm();
            SetShown(SettlementUI, true);
            // The count was zeroed in GameEnter and raised in OnSeekGrabFinished. At
            // kPerFoundHider = 100, three found hiders are worth 300 gold on the plain button.
            SettlementUI->RequireComponent<SettlementPanel>().OnSeekSettlementAd(isWin_,
                                                                                 SeekFoundCount);
            HeadUI->gameObject().SetActive(true);
            SeekUI->gameObject().SetActive(false);
            HeadUI->OnGameSettlement();
            break;
    }
}

void GameManager::SetRaceStage(hh::RaceStage stage) {
    raceStage_ = stage;
    EventLog::Write("stage RaceStage " + NameOf(stage));
    RaceStageRow(stage);
}

// RaceGame does the work of each stage; only Settlement adds steps here, for the music and the
// result card.
void GameManager::RaceStageRow(hh::RaceStage stage) {
    using S = hh::RaceStage;
    switch (stage) {
        case S::Prepare:
            RaceGame->OnPrepareStage();
            break;
        case S::Moving:
            RaceGame->OnMovingStage();
            break;
        case S::Find:
            RaceGame->OnFindStage();
            break;
        case S::Grab:
            RaceGame->OnGrabStage();
            break;
        case S::WaitReply:
            RaceGame->OnWaitReplay();
            break;
        case S::Settlement:
            // Runs ahead of the card, because isWin_ and RaceGrabTime are read below and the race
            // may still change them here.
            RaceGame->OnSettlementStage();
            SoundManager::Instance().StopBgm();
            SetShown(SettlementUI, true);
            SettlementUI->RequireComponent<SettlementPanel>().OnRaceSettlementAd(isWin_,
                                                                                 RaceGrabTime);
            break;
    }
}

// ---- Hunter aim ----

bool GameManager::IsSeeking() const {
    // The mode is tested as well, because GameEnter does not reset hideStage_ and an old Seek
    // could carry over into a race level.
    return innerType_ == GameMode::HideAndSeek && hideStage_ == hh::HideStage::Seek;
}

GameObject* GameManager::AimedProp() const {
    // Finds the prop under the seek panel's aim point; null without a main camera, without the
    // layer or without a hit.
    Camera* camera = Camera::main();
    if (camera == nullptr)
        return nullptr;
    Ray ray = camera->ScreenPointToRay(SeekUI->GetSeekRayPos());
    int layer = hideObjectLayer_;
    if (layer < 0)
        return nullptr;
    // An inactive prop cannot be hit: its collider leaves the physics world with it.
    RaycastHit hit;
    // The mask has a single bit, e.g. layer 8 gives 256, so colliders on other layers neither
    // count nor block the ray.
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, 1 << layer))
        return nullptr;
    return hit.gameObject();
}

void GameManager::OnJotstickChange(bool released) {
    if (!IsSeeking())
        return;
    // Moving the stick calls off the slider. Letting go starts it only with a prop under the aim;
    // otherwise nothing changes.
    if (!released) {
        SeekUI->ChangeSeekSlider(false);
        return;
    }
    if (GameObject* prop = AimedProp()) {
        // Stored before the slider starts, because the MoveToSeek stage reads it once the slider
        // has finished.
        SeekTarget = Ref<GameObject>(prop);
        SeekUI->ChangeSeekSlider(true);
    }
}

void GameManager::FixedUpdate() {
    if (!IsSeeking())
        return;
    // Set anew on each physics step, so the value drops to 0.3 over a prop and is back at 1.0 as
    // soon as the aim leaves it.
    HideAndSeek->m_SeekAngleSpeed = AimedProp() != nullptr ? 0.3f : 1.0f;
}

void GameManager::OnSeekSliderFinshed() {
    // Leaving Seek makes IsSeeking false, which silences stick changes and the aim ray until Seek
    // is set again.
    SetHideStage(hh::HideStage::MoveToSeek);
}
void GameManager::OnBeginMoveToSeek(bool found) {
    SeekUI->ShowFindImg(found);
}

void GameManager::OnSeekGrabFinished(int attempt, bool found) {
    // The panel hears of every attempt, but only a find raises the count that the settlement uses.
    SeekUI->OnFind(attempt, found);
    if (found)
        ++SeekFoundCount;
}

// ---- Home, shop and settings ----

void GameManager::OpenShop() {
    SetShown(ShopUI, true);
    HeadUI->OnOpenShop();
}

void GameManager::ReturnHome() {
    // Closes the card and the shop without calling GameEnter, so the prepared level and mode stay
    // as they are.
    SetShown(SettlementUI, false);
    SetShown(ShopUI, false);
    HeadUI->OnGameEnter();
}

void GameManager::OpenSetting() {
    SetShown(SettingUI, true);
}
void GameManager::CloseSetting() {
    SetShown(SettingUI, false);
}

// ---- Registration ----

void GameManager::Reflect(Reflector<GameManager>& r) {
    r.Field("MainUI", &GameManager::MainUI);
    r.Field("SettingUI", &GameManager::SettingUI);
    r.Field("SettlementUI", &GameManager::SettlementUI);
    r.Field("ShopUI", &GameManager::ShopUI);
    r.Field("HideUI", &GameManager::HideUI);
    r.Field("BeTheHunterUI", &GameManager::BeTheHunterUI);
    r.Field("HunterCountDownUI", &GameManager::HunterCountDownUI);
    r.Field("RaceCountDownUI", &GameManager::RaceCountDownUI);
    r.Field("SeekUI", &GameManager::SeekUI);
    r.Field("HeadUI", &GameManager::HeadUI);
    r.Field("TransitionUI", &GameManager::TransitionUI);
    r.Field("HideAndSeek", &GameManager::HideAndSeek);
    r.Field("RaceGame", &GameManager::RaceGame);
    r.Field("DoorMan", &GameManager::DoorMan);
    // Scene data refers to these methods by the quoted names, so a changed spelling here would cut
    // off the controls bound to them.
    r.Method("InnerGameStartTranstion", &GameManager::InnerGameStartTranstion);
    r.Method("ReturnHome", &GameManager::ReturnHome);
    r.Method("OpenShop", &GameManager::OpenShop);
    r.Method("OpenSetting", &GameManager::OpenSetting);
    r.Method("CloseSetting", &GameManager::CloseSetting);
    r.Method("OnSeekSliderFinshed", &GameManager::OnSeekSliderFinshed);
    r.Method("HideGameSettlementFinish", &GameManager::HideGameSettlementFinish);
    r.Method("HideGameAdSettlementFinish", &GameManager::HideGameAdSettlementFinish);
    r.Method("SeekGameSettlementFinish", &GameManager::SeekGameSettlementFinish);
    r.Method("SeekGameAdSettlementFinish", &GameManager::SeekGameAdSettlementFinish);
    r.Method("RaceGameSettlementFinish", &GameManager::RaceGameSettlementFinish);
    r.Method("RaceGameAdSettlementFinish", &GameManager::RaceGameAdSettlementFinish);
}

HH_REGISTER_COMPONENT(GameManager);

}  // namespace hh
