/*
 * Decides from stored preferences whether to open the rating prompt, and handles its buttons and
 * animated closing. Both buttons lead to `Disable`, whose routine waits for the ending clip before
 * it closes the overlay.
 */
#include "screens/AndroidRateUs.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/Preferences.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "screens/RateUsManager.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

constexpr std::string_view StatusKey = "__RATEUSANDROID__";
constexpr std::string_view AttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
constexpr std::string_view ShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";

/// What is stored under `StatusKey`.
enum Status { MayAsk = 0, Rated = 1, ShownEnough = 2 };

}  // namespace

void AndroidRateUs::Enable() {
    // The status is tested first, so no attempt is counted once the prompt is settled.
    if (Preferences::GetInt(StatusKey) != MayAsk || !RateUsManager::CountAttempt(AttemptCountKey)) return;
    GameManager::UIManager()->OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);

    const int64_t showCount = Preferences::GetInt(ShowCountKey) + int64_t{1};
    Preferences::SetInt(ShowCountKey, int(showCount));
    // With a limit of 3, the third showing stores `ShownEnough` and the next `Enable` returns
    // early.
    if (showCount >= _maxShowCount) Preferences::SetInt(StatusKey, ShownEnough);
}

void AndroidRateUs::Disable() {
    StartRoutine(CloseAfterEnding());
}

void AndroidRateUs::OnRateUsClicked() {
    QuellarSDK::ShowRateUs();
    // The click itself counts as rated; "no thanks" leaves the status alone, so the prompt may
    // come back.
    Preferences::SetInt(StatusKey, Rated);
    Disable();
}

void AndroidRateUs::OnNoThanksClicked() {
    Disable();
}

void AndroidRateUs::OnBeforeOpen(const Value&) {
    _rateButton->OnClick(this, &AndroidRateUs::OnRateUsClicked);
    _noThanksButton->OnClick(this, &AndroidRateUs::OnNoThanksClicked);
}

void AndroidRateUs::OnAfterOpen(const Value&) {
    PlayState("Rate_Us_Opening");
}

void AndroidRateUs::OnBeforeClose() {
    // Undoes the subscriptions of `OnBeforeOpen`, which would otherwise pile up with each opening.
    _rateButton->Clicked.RemoveAll(this);
    _noThanksButton->Clicked.RemoveAll(this);
}

bool AndroidRateUs::PlayState(const std::string& state) {
    if (!_animator->HasState(state)) return false;
    _animator->SetFloat("Direction", 1);
    _animator->Play(state);
    return true;
}

Routine AndroidRateUs::CloseAfterEnding() {
    if (PlayState("Rate_Us_Ending")) {
        // Cleared before the wait, or a flag left from an earlier closing would end it at once.
        _animEvents->SetEndingAnimFinished(false);
        co_await Until([this] { return _animEvents->EndingAnimFinished(); });
    }
    GameManager::UIManager()->CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}
