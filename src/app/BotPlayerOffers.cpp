// The bot on a result card and at the two offers of play, the hunter offer and the revive
// offer. Each answer is a seeded choice, so over many levels every button gets pressed and
// every way to a payout is played. An offer whose advertisement failed is not asked for again
// on the same occasion: a player gives up then, and an offer that comes back after every
// failure would otherwise hold the bot for ever.
#include "app/BotPlayer.h"
#include "flow/GameManager.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"

namespace hh {

bool BotPlayer::Chance(double p) {
    return p > 0.0 && rng_.UnitInclusive() <= p;
}

// A deliberate press, named in the log so that a sweep can count the buttons it played.
void BotPlayer::Press(GameObject& button) {
    Debug::Log("The bot presses " + PathOf(button));
    TapIfShown(&button);
}

void BotPlayer::OnResult() {
    const bool useAd = Chance(settings_.resultAdChance);
    for (const BotTargets::ResultPanel& panel : targets_.results) {
        GameObject* button = useAd ? panel.adButton.TryGet() : nullptr;
        if (!Shown(button))
            button = panel.plainButton.TryGet();
        if (!Shown(button))
            continue;
        Press(*button);
        Wait(2.5);
        return;
    }
}

// Once per level: after a failed advertisement the offer stays on screen, and is left there.
void BotPlayer::OnHunterOffer() {
    GameObject* offer = targets_.hunterButton.TryGet();
    if (!hunterOfferPlanned_ || !Shown(offer))
        return;
    hunterOfferPlanned_ = false;
    Press(*offer);
}

BotPlayer::ReviveAnswer BotPlayer::GiveUpAnswer() {
    return Chance(0.5) ? ReviveAnswer::Close : ReviveAnswer::RunOut;
}

// Looked at every frame, busy or not: whether the revive offer is on screen. A fresh offer is
// taken by a seeded choice, unless its advertisement failed earlier in this race.
bool BotPlayer::WatchReviveOffer(const GameManager& gm) {
    if (gm.InnerType() == GameMode::Race && gm.RaceStage() == RaceStage::Prepare)
        reviveAsked_ = false;  // a new race
    const bool shown = Shown(targets_.reviveButton.TryGet());
    if (shown && !reviveShown_)
        reviveAnswer_ =
            !reviveAsked_ && Chance(settings_.reviveChance) ? ReviveAnswer::Take : GiveUpAnswer();
    reviveShown_ = shown;
    return shown;
}

// The answer was drawn when the offer appeared (WatchReviveOffer). A failed advertisement brings
// the offer back at once, possibly within the frame of the press, so the answer to its return is
// settled with the press. The close button shows only for the last seconds of the countdown.
void BotPlayer::OnReviveOffer() {
    ReleaseStick();
    if (reviveAnswer_ == ReviveAnswer::Take) {
        reviveAsked_ = true;
        reviveAnswer_ = GiveUpAnswer();
        Press(*targets_.reviveButton);
        return;
    }
    GameObject* close = targets_.reviveCloseButton.TryGet();
    if (reviveAnswer_ == ReviveAnswer::Close && Shown(close))
        Press(*close);
}

}  // namespace hh
