#pragma once
// LevelBanner: a text that names the level to be played and its mode, e.g. "Level 3" over
// "Race". On the home screen it tells the player what the tap starts; on the fade it fills
// the covered screen while the level is set up. The texts carry "{level}" where the level
// counter goes.
//
// With m_OnlyFromHome the banner speaks only for fades that start on the home screen (the
// start of a level); a fade in the middle of a round stays plain. With m_FadeWith set the text
// fades in and out with that image.

#include <string>

#include "core/GameMode.h"
#include "platform/data/Reflector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace hh {

class Image;
class Text;

class LevelBanner : public Component {
public:
    Ref<Text> m_Text;
    std::string m_HideText = "Level {level}";
    std::string m_RaceText = "Level {level}";
    Ref<Image> m_FadeWith;
    bool m_OnlyFromHome = false;

    // The words for a level and a mode ("{level}" replaced).
    std::string TextFor(int level, GameMode mode) const;

    static void Reflect(Reflector<LevelBanner>& r);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh();

    bool speaks_ = true;
};

}  // namespace hh
