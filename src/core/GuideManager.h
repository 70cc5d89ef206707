#pragma once
// GuideManager: the first-time tutorial of hide-and-seek, five independent stages kept as
// bits. A stage's prompt shows when game code asks for it, unless the stage is done or
// another prompt is up; it is done when the prompt is dismissed. The whole tutorial is
// complete, and persisted, when the first hide phase ends.

#include <functional>
#include <string>

#include "core/GuideStage.h"
#include "core/Singleton.h"

namespace hh {

class Button;
class Text;

class GuideManager : public Singleton<GuideManager> {
public:
    Ref<GameObject> m_GuidePanel;
    Ref<GameObject> m_StartPanel;
    Ref<GameObject> m_TipPanel;
    Ref<GameObject> m_FinshPanel;
    Ref<Text> m_TipLab;

    int m_DoneStages = 0;
    bool m_IsFinshed = false;
    Ref<Button> m_TipButton;

    // Shows the stage's prompt and returns true, holding the continuation back until the
    // prompt is dismissed; otherwise runs the continuation at once and returns false.
    bool CheckGuide(GuideStage stage, std::function<void()> continuation = {});
    void FinshGudieStage(GuideStage stage, std::function<void()> continuation = {});

    static std::string TipText(GuideStage stage);
    static void Reflect(Reflector<GuideManager>& r);

protected:
    void Start() override;

private:
    void ShowGuideStage(GuideStage stage, std::function<void()> continuation,
                        const std::string& text);

    // The work the prompt on screen holds back until it is closed.
    std::function<void()> m_HeldContinuation;
};

}  // namespace hh
