// The round's set-up, role draw, prop assignment and hide phase. The ghost's search and the
// reset are in GameModeHideAndSeekSearch.cpp; the hunter role in GameModeHideAndSeekHunter.cpp.
#include "hideandseek/GameModeHideAndSeek.h"

#include <limits>

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "core/GuideManager.h"
#include "core/HeadPanel.h"
#include "core/HideSetting.h"
#include "core/SeekSetting.h"
#include "core/SoundManager.h"
#include "core/StickSteering.h"
#include "hideandseek/CharacterController.h"
#include "hideandseek/GameBoss.h"
#include "hideandseek/GameCharacter.h"
#include "hideandseek/HideGameJoystick.h"
#include "hideandseek/HideObject.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/data/Reflect.h"
#include "platform/math/MathUtil.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/random/Random.h"
#include "platform/scene/OwnerCallback.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace hh {
namespace {

constexpr float kCharacterScale = 0.4f;
// Frame times are sums of frame deltas; a span that ends on a frame must not slip a frame
// through rounding (the engine's waits and tweens allow the same).
constexpr double kClockSlack = 1e-6;

// Index of the prop to give: uniform over 0 .. count - 2 (0 when one is left), so the last
// entry is never drawn while two or more remain.
int DrawPropIndex(int count) {
    return Random::Range(0, count - 1);
}

}  // namespace

double GameModeHideAndSeek::Now() const {
    return Time::timeAsDouble();
}

NavMeshAgent* GameModeHideAndSeek::GhostAgent() const {
    return m_SelectionGhost->gameObject().GetComponentInChildren<NavMeshAgent>(true);
}

// ---- Set-up ----

void GameModeHideAndSeek::OnEnable() {
    SetUpRound();
}

void GameModeHideAndSeek::SetUpRound() {
    GameFlow& gm = GameFlow::Instance();
    m_InTutorial = !GuideManager::Instance().m_IsFinshed;
    const SceneSetting& map = gm.SceneSetting;
    m_HideSetting = map.HideSetting_;
    m_SeekSetting = map.SeekSetting_;

    map.RandomRoleTrans->gameObject().SetActive(true);
    transform().SetPosition(map.RandomRoleTrans->position());
    m_SpinStartTime = Now();
    m_ArrowStopped = false;

    int skin = GameSave::GetBossSkin();
    if (skin < 0 || skin >= static_cast<int>(m_GhostModels.size()))
        skin = 0;  // foreign save
    for (size_t i = 0; i < m_GhostModels.size(); ++i) {
        GhostModel& model = m_GhostModels[i];
        model.m_ShowModel->SetActive(false);
        model.m_SelectModel->gameObject().SetActive(false);
        if (static_cast<int>(i) != skin)
            continue;
        m_Ghost = model.m_ShowModel;
        m_SelectionGhost = model.m_SelectModel;
        if (NavMeshAgent* agent = GhostAgent())
            agent->speed = map.BossSpeed;
    }

    glm::vec3 scale = map.RandomRoleTrans->localScale() * kCharacterScale;
    for (Ref<GameCharacter>& c : m_AllPlayers) {
        c->transform().SetLocalScale(scale);
        if (auto* agent = c->gameObject().GetComponentInChildren<NavMeshAgent>(true))
            agent->speed = map.PlayerSpeed;
        c->m_IsPlayer = c == m_Player;
    }

    m_HideSetting->gameObject().SetActive(false);
    m_LookAroundPos = m_HideSetting->m_GhostLookAroundTrans->position();
    m_SeekSetting->gameObject().SetActive(false);
    gm.SetHideStage(HideStage::RandomChoose);
    ShowPlayerMarker(true);  // the player finds their own figure in the circle
}

void GameModeHideAndSeek::ShowPlayerMarker(bool show) {
    if (m_Player && m_Player->m_HideTipUI)
        m_Player->ShowHideTip(show);
}

// ---- Role draw ----

void GameModeHideAndSeek::Update() {
    GameFlow& gm = GameFlow::Instance();
    if (gm.IsInBackground)
        return;
    if (gm.HideStage() == HideStage::RandomChoose)
        UpdateRandomChoice();
    if (gm.HideStage() == HideStage::Hide || gm.HideUI->activeSelf())
        UpdateHideCountdown();
}

void GameModeHideAndSeek::UpdateRandomChoice() {
    if (Now() - m_SpinStartTime + kClockSlack < RandomChooseTime || m_SpinUntilPlayer) {
        m_Arrow->transform().Rotate({0.f, m_RotateSpeed * Time::deltaTime(), 0.f});
        PickPointedCharacter();
        return;
    }
    if (m_ArrowStopped)
        return;
    m_ArrowStopped = true;
    // The offer is over once the arrow has chosen: its button goes with it.
    if (GameFlow& gm = GameFlow::Instance(); gm.BeTheHunterUI)
        gm.BeTheHunterUI->SetActive(false);
    Transform& arrow = m_Arrow->transform();
    Tweens::LocalScale(arrow, glm::vec3(1.25f), 0.3f);
    // A round left for the home screen (its object deactivated) does not go on.
    Tweens::LocalScale(arrow, glm::vec3(1.0f), 1.0f)
        .SetDelay(0.3f)
        .OnComplete(IfActive(this, &GameModeHideAndSeek::OnArrowStopped));
}

void GameModeHideAndSeek::PickPointedCharacter() {
    Transform& arrow = m_Arrow->transform();
    glm::vec3 pointing = -arrow.right();
    GameCharacter* winner = nullptr;
    float best = 180.f;
    for (Ref<GameCharacter>& c : m_AllPlayers) {
        glm::vec3 offset = c->transform().position() - arrow.position();
        offset.y = 0.f;
        float angle = MathUtil::Angle(offset, pointing);
        if (angle < best) {  // strict: on equal angles the earlier character keeps the place
            best = angle;
            winner = c.Get();
        }
    }
    if (winner == nullptr)
        return;
    m_Selection->transform().SetParent(&winner->transform());
    m_Selection->transform().SetLocalPosition({0.f, 0.f, 0.f});
    m_ChosenCharacter = Ref<GameObject>(&winner->gameObject());
    if (m_SpinUntilPlayer && winner == m_Player.TryGet())
        m_SpinUntilPlayer = false;
}

void GameModeHideAndSeek::OnArrowStopped() {
    SoundManager::Instance().PlayAudioByName("变身");
    SpawnShowGhost();
}

void GameModeHideAndSeek::SpawnShowGhost() {
    if (!m_ChosenCharacter.IsSet())
        return;
    GameObject& chosen = *m_ChosenCharacter;
    chosen.SetActive(false);
    m_Ghost->SetActive(true);
    Transform& ghost = m_Ghost->transform();
    ghost.SetLocalPosition(chosen.transform().localPosition());
    ghost.SetLocalRotation(chosen.transform().localRotation());
    m_HideSetting->m_GhostSpawnCamera->gameObject().SetActive(true);
    Tweens::LocalScale(ghost, ghost.localScale(), 0.5f)
        .From(glm::vec3(0.1f))
        .OnComplete(IfActive(this, &GameModeHideAndSeek::OnShowGhostSpawned));
}

void GameModeHideAndSeek::OnShowGhostSpawned() {
    m_Arrow->SetActive(false);
    m_EnterSkin->SetActive(false);
    AssignProps();
    GameFlow& gm = GameFlow::Instance();
    if (m_ChosenCharacter.TryGet() == &m_Player->gameObject()) {
        // The player has become the ghost: there is no figure left to mark.
        ShowPlayerMarker(false);
        gm.SetHideStage(HideStage::SeekCountDown);
        SeekCountDown();
    } else {
        gm.SetHideStage(HideStage::Hide);
        sequences().Start(HideSequence());
    }
}

void GameModeHideAndSeek::AssignProps() {
    // A character left without a prop (a map with too few) simply stays itself.
    std::vector<Ref<HideObject>> props = m_HideSetting->m_OptionalObjs;
    auto give = [&props](GameCharacter& c, size_t index) {
        c.SetHideObj(props[index].Get());
        props.erase(props.begin() + static_cast<long>(index));
    };
    if (m_InTutorial && !props.empty())
        give(*m_Player, 0);
    for (Ref<GameCharacter>& c : m_AllPlayers) {
        if (m_InTutorial && c == m_Player)
            continue;
        if (props.empty())
            break;
        give(*c, static_cast<size_t>(DrawPropIndex(static_cast<int>(props.size()))));
    }
}

// ---- Hide phase ----

Sequence GameModeHideAndSeek::HideSequence() {
    GameFlow& gm = GameFlow::Instance();
    m_HideSetting->gameObject().SetActive(true);
    m_HideStartTime = Now();
    m_HideTimeUp = false;
    SoundManager::Instance().StopBgm();
    SoundManager::Instance().PlayBgmByName("躲藏阶段BGM");
    co_await Wait(1.0);

    m_GhostDisappearEffect->transform().SetLocalPosition(
        m_ChosenCharacter->transform().localPosition());
    m_GhostDisappearEffect->SetActive(true);
    m_Ghost->SetActive(false);
    // The hide panel's ready control can end the phase early; then the ghost's search owns
    // the stick and the cameras.
    if (gm.HideStage() != HideStage::Hide)
        co_return;
    m_Joystick->gameObject().SetActive(true);
    VirtualCamera& follow = *m_HideSetting->m_PlayerCamera;
    follow.gameObject().SetActive(true);
    follow.SetFollow(&m_Player->transform());
    follow.SetLookAt(&m_Player->transform());
    // The drag prompt takes the hide panel's place; the head bar keeps the hiding countdown
    // on screen, because the player needs the time left in every hide phase.
    if (GuideManager::Instance().CheckGuide(GuideStage::StartDrag))
        gm.HideUI->SetActive(false);
    co_await Until([] { return !GuideManager::Instance().CheckGuide(GuideStage::StartDrag); });
    co_await Wait(1.0);
    if (gm.HideStage() != HideStage::Hide)
        co_return;

    // The NPCs walk to where their props stood and turn into them when they stop.
    for (Ref<GameCharacter>& c : m_AllPlayers) {
        if (c == m_Player)
            continue;
        HideObject* prop = c->gameObject().GetComponentInChildren<HideObject>(true);
        NavMeshAgent* agent = c->gameObject().GetComponentInChildren<NavMeshAgent>(true);
        if (prop == nullptr || agent == nullptr)
            continue;
        if (agent->gameObject().activeInHierarchy() && agent->enabled())
            agent->SetDestination(prop->GetOriginalPos());
    }
}

void GameModeHideAndSeek::FixedUpdate() {
    GameFlow& gm = GameFlow::Instance();
    if (gm.HideStage() == HideStage::Hide)
        MovePlayer();
    if (gm.HideStage() == HideStage::Seek)
        Aim();
}

void GameModeHideAndSeek::MovePlayer() {
    GameCharacter& player = *m_Player;
    glm::vec2 stick(m_Joystick->Horizontal(), m_Joystick->Vertical());
    std::optional<glm::vec3> point = StickSteering::Target(stick, player.transform().position());
    if (!point)
        return;
    if (auto* controller = player.gameObject().GetComponent<CharacterController>()) {
        if (!controller->IsControlEnable())
            return;
        controller->StartMove();
    }
    NavMeshAgent* agent = player.m_Agent.TryGet();
    if (player.gameObject().activeInHierarchy() && agent != nullptr && agent->enabled())
        agent->SetDestination(*point);
}

void GameModeHideAndSeek::UpdateHideCountdown() {
    double left = m_HideStartTime + HideTime - Now();
    if (left > kClockSlack) {
        // Truncated toward zero: 49 during the first second, 0 during the last.
        GameFlow::Instance().UpdateHideTime(static_cast<int>(left + kClockSlack));
        return;
    }
    if (m_HideTimeUp)
        return;
    m_HideTimeUp = true;
    OnHideReady();
}

void GameModeHideAndSeek::OnHideReady() {
    GuideManager::Instance().FinshGudieStage(GuideStage::BeginHide);
    GameFlow::Instance().SetHideStage(HideStage::GhostAppear);
    SoundManager::Instance().StopBgm();
    m_GhostSearchRoutine = sequences().Start(GhostSearchSequence());
}

// ---- Registration ----

void GameModeHideAndSeek::Reflect(Reflector<GameModeHideAndSeek>& r) {
    r.Field("m_GhostModels", &GameModeHideAndSeek::m_GhostModels);
    r.Field("m_Arrow", &GameModeHideAndSeek::m_Arrow);
    r.Field("m_Selection", &GameModeHideAndSeek::m_Selection);
    r.Field("m_GhostDisappearEffect", &GameModeHideAndSeek::m_GhostDisappearEffect);
    r.Field("m_RotateSpeed", &GameModeHideAndSeek::m_RotateSpeed);
    r.Field("m_AllPlayers", &GameModeHideAndSeek::m_AllPlayers);
    r.Field("m_Player", &GameModeHideAndSeek::m_Player);
    r.Field("m_Joystick", &GameModeHideAndSeek::m_Joystick);
    r.Field("m_EnterSkin", &GameModeHideAndSeek::m_EnterSkin);
    r.Field("m_SeekAngleSpeed", &GameModeHideAndSeek::m_SeekAngleSpeed);
    r.Method("OnHideReady", &GameModeHideAndSeek::OnHideReady);
    r.Method("BeTheHunter", &GameModeHideAndSeek::BeTheHunter);
}

HH_REGISTER_COMPONENT(GameModeHideAndSeek);

}  // namespace hh
