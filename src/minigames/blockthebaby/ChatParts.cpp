/*
 * Holds the moving parts of the chat: the bar an emoji travels while a line sends, the hearts that
 * misses burst, and the score. The bar reports an arrival through OnBarCompleted, the hearts
 * report the last burst through OnNoHeartLeft, and the score calls the minigame manager's Finish
 * directly.
 */
#include "minigames/blockthebaby/ChatParts.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/blockthebaby/BlockTheBabyMinigameManager.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {
namespace {

constexpr float ScorePopDelay = 0.1f, ScorePopSeconds = 0.25f, ScorePopScale = 0.8f;

std::string Fraction(int score, int of) {
    return std::to_string(score) + "/" + std::to_string(of);
}

}  // namespace

void SendingBar::Reset() {
    Group->SetActive(false);
    FillBar->SetFill(0);
    ResetBabyEmoji();
}

void SendingBar::ResetBabyEmoji() const {
    RectTransform& emoji = BabyEmoji->Rectangle();
    emoji.SetAnchoredPosition({StartX, emoji.AnchoredPosition().y});
}

// The fill and the emoji run as two tweens of equal length, so they arrive together. The fill's
// handle is kept for Cancel, while the emoji's tween is found by its owner. Only an arrival sets
// _messageSent, after the listeners have been called.
void SendingBar::Tick(float time) {
    if (_messageSent) return;
    _fillTween = Tween::Value(FillBar, 0, 1, time, [fill = FillBar](float amount) { fill->SetFill(amount); });
    RectTransform& emoji = BabyEmoji->Rectangle();
    const Vec2 from = emoji.AnchoredPosition();
    Tween::Value(BabyEmoji, from.x, EndX, time, [emoji = Ref(&emoji), y = from.y](float x) {
        emoji->SetAnchoredPosition({x, y});
    }).OnComplete(Action(BabyEmoji.Get(), [this] {
        // Out of the chat's mask, so that it can fly to the hearts over everything.
        GameObject& object = BabyEmoji->Object();
        if (Canvas* canvas = Canvas::RootOf(object)) object.SetParent(&canvas->Object(), true);
        OnBarCompleted(Ref(&object));
        _messageSent = true;
    }));
}

void SendingBar::Cancel(bool cancelBabyEmoji) {
    if (cancelBabyEmoji) Tween::CancelOn(BabyEmoji);
    _fillTween.Cancel();
}

// Index moves on when an emoji takes off and _callbackIndex when one lands, so two emojis in
// flight aim at different hearts. With three hearts, a fourth call throws.
Vec3 HeartLives::GetHeartPosition() {
    const Vec2 position = Hearts.at(size_t(Index))->AnchoredPosition();
    ++Index;
    return {position, 0};
}

void HeartLives::HeartExplodeCallback() {
    // Above 1 means two hearts have burst before this one, so this is the third.
    if (_callbackIndex > 1) OnNoHeartLeft(false);
    LoseLive();
    // LoseLive and this line both use _callbackIndex as the heart that is bursting, so the
    // increment has to come last.
    Particles.at(size_t(_callbackIndex))->Object().SetActive(true);
    ++_callbackIndex;
}

void HeartLives::LoseLive() const {
    Managers::VibrationManager::Vibrate(HapticTypes::LightImpact);
    Hearts.at(size_t(_callbackIndex))->Object().SetActive(false);
}

void ScoreBar::Activate() const {
    Tween::Scale(_group, Vec3(ScorePopScale), ScorePopSeconds).SetDelay(ScorePopDelay).SetEase(Ease::OutBack);
}

// The caller passes the total with misses already taken off. Blocks add to the current fill, so a
// changed denominator affects only the steps still to come.
void ScoreBar::Update(int denominator) {
    Denominator = denominator;
    _bar->SetFill(_bar->Fill() + 1.f / float(Denominator - 1));
    ++_score;
    _scoreText->SetText(Fraction(_score, Denominator));
    if (Denominator == _score) BlockTheBabyMinigameManager::Instance->Finish(true);
}

// Takes the total from before the miss: given 14 with 5 blocked, it shows 5/13. Denominator itself
// holds 14 until the next Update.
void ScoreBar::Denominate(int denominator) {
    Denominator = denominator;
    _scoreText->SetText(Fraction(_score, denominator - 1));
    if (denominator - 1 == _score) BlockTheBabyMinigameManager::Instance->Finish(false);
}

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
