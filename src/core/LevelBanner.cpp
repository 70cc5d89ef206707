/*
 * Rewrites the banner text on every late update from the saved level and the current mode, so a
 * change of either shows without an event. Whether it speaks is settled once per enable and kept
 * in speaks_.
 */
#include "core/LevelBanner.h"

#include "core/GameFlow.h"
#include "core/GameSave.h"
#include "platform/data/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hh {

std::string LevelBanner::TextFor(int level, GameMode mode) const {
    std::string text = mode == GameMode::Race ? m_RaceText : m_HideText;
    const std::string key = "{level}";
    // The search resumes where the number was written; digits cannot start the key, so the loop
    // ends. With level 12, "Level {level}" becomes "Level 12".
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), std::to_string(level));
    return text;
}

void LevelBanner::OnEnable() {
    GameFlow* gm = GameFlow::HasInstance() ? &GameFlow::Instance() : nullptr;
    // Sampled once, because InnerGameStart hides MainUI while the fade still covers the screen and
    // the words must outlast that.
    speaks_ = !m_OnlyFromHome || (gm != nullptr && gm->MainUI && gm->MainUI->activeSelf());
    Refresh();
}

void LevelBanner::LateUpdate() {
    Refresh();
}

void LevelBanner::Refresh() {
    if (!m_Text)
        return;
    GameFlow* gm = GameFlow::HasInstance() ? &GameFlow::Instance() : nullptr;
    if (!speaks_ || gm == nullptr) {
        m_Text->SetText("");
        return;
    }
    m_Text->SetText(TextFor(GameSave::GetLevelId(), gm->InnerType()));
    if (m_FadeWith) {
        Color c = m_Text->color();
        c.a = m_FadeWith->color().a;
        m_Text->SetColor(c);
    }
}

void LevelBanner::Reflect(Reflector<LevelBanner>& r) {
    r.Field("m_Text", &LevelBanner::m_Text);
    r.Field("m_HideText", &LevelBanner::m_HideText);
    r.Field("m_RaceText", &LevelBanner::m_RaceText);
    r.Field("m_FadeWith", &LevelBanner::m_FadeWith);
    r.Field("m_OnlyFromHome", &LevelBanner::m_OnlyFromHome);
}

HH_REGISTER_COMPONENT(LevelBanner);

}  // namespace hh
