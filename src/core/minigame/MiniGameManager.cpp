/*
 * Carries a mini-game from activation to its `Finished` event: an optional front micro-game, play,
 * a possible second chance, the delayed finish, an optional end micro-game and the key check. A
 * stage hands over to the next through an event or a callback, so the outcome is kept in fields
 * until it is reported. The micro-game handlers are added just before a micro-game starts and
 * remove themselves when they are called. Without an initialised `GameManager`, micro-games and
 * the second-chance popup are skipped.
 */
#include "core/minigame/MiniGameManager.h"

#include "core/BusEvents.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tutorial/TutorialManager.h"
#include "metagames/RewardedKeysManager.h"
#include "screens/RewardedOptionPopupUI.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

constexpr float SecondChanceFinishDelay = 0.01f;

// Reached only once `GameManager` is initialised: `CanOpenMicroGame` returns earlier otherwise,
// and the other uses follow a yes from it.
MicroGameSystemManager& MicroGames() {
    return *GameManager::MicroGameSystemManager();
}

}  // namespace

// Starting

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex, bool restarted) {
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    HandleRewardedObject(false);
    if (CanOpenMicroGame(true, restarted)) {
        OpenFrontMicroGame();
    } else {
        StartPlayingMiniGame(false);
    }
}

bool MiniGameManager::CanOpenMicroGame(bool front, bool restarted) const {
    if (!GameManager::Initialized()) return false;
    // The flag alone is not enough: a game marked as 2D with an empty sprite list is reported as
    // not 2D.
    const bool is2D = RewardedObjectsShowIs2D && !RewardedObjectSprites().empty();
    const bool is3D = RewardedObjectsShowIs3D && !RewardedGameObjects().empty();
    return MicroGames().CheckMicroGameCanBeOpened(_hasRewardedObjects, _gameType,
                                                  LevelManager::Session().MicroGameType(front), front, is2D, is3D,
                                                  ObjectPrizeForSashimiWithMoney, restarted);
}

void MiniGameManager::OpenFrontMicroGame() {
    _microGameManager = MicroGames().InstantiateMicroGame(true);
    if (_microGameManager->Is2DGame) {
        Object().SetActive(true);
    } else {
        // A game stored switched on is hidden rather than deactivated, which would end the routines it has begun.
        SetViewEnabled(false);
    }
    Started();
    // Added before the start, so that an event raised during the activation is heard.
    MicroGames().MicroGameStarted.Add(this, &MiniGameManager::OnFrontMicroGameStarted);
    MicroGames().MicroGameFinished.Add(this, &MiniGameManager::OnFrontMicroGameClosed);
    _microGameManager->Object().SetAsLastSibling();
    MicroGames().StartMicroGame(_gameType);
}

void MiniGameManager::OnFrontMicroGameStarted() {
    // The front and the end micro-game share this event, so a handler left on it would answer the
    // end one too.
    MicroGames().MicroGameStarted.Remove(this, &MiniGameManager::OnFrontMicroGameStarted);
    FrontMicroGameStarted();
}

void MiniGameManager::OnFrontMicroGameClosed(bool rewardedWatched) {
    MicroGames().MicroGameFinished.Remove(this, &MiniGameManager::OnFrontMicroGameClosed);
    // Reads the micro-game, so it must come before the reference is cleared. A 2D one never hid
    // the view.
    if (!_microGameManager->Is2DGame) SetViewEnabled(true);
    FrontMicroGameFinished();
    // Cleared before play starts, so that `IsMicroGameOpen` is already false for whoever hears
    // `Started`.
    _microGameManager = nullptr;
    StartPlayingMiniGame(rewardedWatched);
}

void MiniGameManager::SetViewEnabled(bool enabled) {
    if (const auto camera = MiniGameCamera()) camera->SetEnabled(enabled);
    if (const auto canvas = MiniGameCanvas()) canvas->SetEnabled(enabled);
    // A game may draw on more canvases than its own; any left on would show through the micro-game and take its
    // touches. Those it had switched off itself stay off.
    if (!enabled) {
        for (Canvas* canvas : Object().GetAllInChildren<Canvas>()) {
            // The game's own canvas is off by now, so it is skipped here and comes back through
            // the line above instead. With two further canvases, one of them off, the list gets
            // one entry.
            if (!canvas->Enabled()) continue;
            canvas->SetEnabled(false);
            _hiddenCanvases.emplace_back(canvas);
        }
    } else {
        // Taking the list out leaves it empty for the next hiding. A canvas may have been
        // destroyed in the meantime, hence the check.
        for (const Ref<Canvas>& canvas : std::exchange(_hiddenCanvases, {})) {
            if (canvas) canvas->SetEnabled(true);
        }
    }
}

void MiniGameManager::StartPlayingMiniGame(bool rewardedWatched) {
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    Object().SetActive(true);
    Started();
    if (_hasFailScreen) {
        QuellarSDK::AddListener(BusEvents::RewardedAdAnswered, this, &MiniGameManager::OnRewardedAdWatched);
        RewardedOptionPopupUI::WatchRewardedButtonClicked.Add(this, &MiniGameManager::OnRewardedPressed);
        RewardedOptionPopupUI::NoThanksClicked.Add(this, &MiniGameManager::OnNoThanksPressed);
        // Remembers that the listeners were added, so that the deactivation removes them on this
        // evidence and not on `_hasFailScreen`.
        _hearsSecondChance = true;
        // Read once per play, so that the popup shown and the meaning of its reward agree.
        _useSkipFailScreen = GameConfig::UseSkipFailScreen();
    }
    // Raised even when no front micro-game came first, or when its closing has raised it already:
    // the host restarts its gameplay clock on it, so the time counts from here.
    FrontMicroGameFinished();
    HandleRewardedObject(rewardedWatched);
    OnJustAfterMiniGameActivated();
}

// Playing

void MiniGameManager::GainGameEndScore() {
    // A score below 1 pays nothing and leaves the flag unset. `RestartMiniGame` does not clear the
    // flag, so a win after a restart is not paid twice.
    if (_gameEndScoreGained || _endGameScore < 1) return;
    _gameEndScoreGained = true;
    GainScore(_endGameScore, {FeedbackType::ImageParticleFeedback});
}

void MiniGameManager::CollectKey(const GameObject& keyTransform) {
    // With no listener the camera is not touched.
    if (InGameKeyCollected.Empty()) return;
    InGameKeyCollected(MiniGameCamera()->WorldToScreenPoint(keyTransform.Position()), keyTransform.Rotation());
}

void MiniGameManager::RestartMiniGame() {
    // Without this, `FinishMiniGame` would ignore the outcome of the new try.
    _isFinished = false;
    RestartedInternally();
}

// The second chance

void MiniGameManager::OpenSecondChance(int parameter) {
    RewardedPopupOpening();
    // On its own, a mini-game has no screens to offer one with.
    if (!GameManager::Initialized()) return FinishMiniGame(false, SecondChanceFinishDelay);
    const auto popup = _useSkipFailScreen ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
    GameManager::UIManager()->ChangeToPopup(popup, parameter);
}

void MiniGameManager::OnRewardedPressed() {
    QuellarSDK::ShowRewardedAd(EnumName(_gameType));
}

void MiniGameManager::OnRewardedAdWatched(const std::any& placementAndResult) {
    // The cast throws `std::bad_any_cast` if the answer holds another type.
    const auto& result = std::any_cast<const RewardedResult&>(placementAndResult);
    if (result.placement == EnumName(_gameType)) ResolveSecondChance(result.rewarded);
}

void MiniGameManager::OnNoThanksPressed() {
    ResolveSecondChance(false);
}

void MiniGameManager::ResolveSecondChance(bool rewarded) {
    // The reward is a win in the skip variant and another try in the retry variant. Without it, the skip variant
    // still gives another try, and the retry variant is lost.
    if (rewarded == _useSkipFailScreen) {
        // `rewarded` is also the outcome here: true in the skip variant, a win, and false in the
        // retry variant, a loss.
        FinishMiniGame(rewarded, SecondChanceFinishDelay);
    } else {
        RestartMiniGame();
    }
}

// Finishing

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, DictionaryPtr parameters) {
    if (_isFinished) return;
    if (isSuccessful) GainGameEndScore();
    _delayedFinishTween.Cancel();
    // A win asked for after 0.01 waits 1.01 seconds, one asked for after 1 waits 1, and a loss
    // after 0.01 waits 0.01.
    const float delay = isSuccessful && endWitDelay < 1 ? endWitDelay + 1 : endWitDelay;
    const auto complete = [this, isSuccessful, parameters] { CompleteFinish(isSuccessful, parameters); };
    // Runs on real time, so the finish still comes while the time scale is 0.
    _delayedFinishTween = Tween::Delay(this, delay, complete).IgnoreTimeScale();
}

void MiniGameManager::CompleteFinish(bool isSuccessful, DictionaryPtr parameters) {
    OnBeginningFinished();
    // From here on `FinishMiniGame` does nothing, also while an end micro-game is open.
    _isFinished = true;
    _isFinishedSuccessfully = isSuccessful;
    _finishParams = std::move(parameters);
    Managers::TutorialManager::HideHand();
    if (CanOpenMicroGame(false, false)) {
        OpenEndMicroGame();
    } else {
        CheckKeysAndReportFinish();
    }
}

void MiniGameManager::OpenEndMicroGame() {
    _microGameManager = MicroGames().InstantiateMicroGame(false);
    // Play is over, so unlike before a front micro-game the whole object may be switched off,
    // routines included.
    if (!_microGameManager->Is2DGame) Object().SetActive(false);
    MicroGames().MicroGameStarted.Add(this, &MiniGameManager::OnEndMicroGameStarted);
    MicroGames().MicroGameFinished.Add(this, &MiniGameManager::OnEndMicroGameClosed);
    _microGameManager->Object().SetAsLastSibling();
    MicroGames().StartMicroGame(_gameType);
}

void MiniGameManager::OnEndMicroGameStarted() {
    MicroGames().MicroGameStarted.Remove(this, &MiniGameManager::OnEndMicroGameStarted);
    EndMicroGameStarted();
}

void MiniGameManager::OnEndMicroGameClosed(bool) {
    MicroGames().MicroGameFinished.Remove(this, &MiniGameManager::OnEndMicroGameClosed);
    EndMicroGameFinished();
    _microGameManager = nullptr;
    CheckKeysAndReportFinish();
}

void MiniGameManager::CheckKeysAndReportFinish() {
    // The host disposes of the game on `Finished`, so the game stays until the key check calls
    // back.
    RewardedKeysManager::CheckKeysAndDo(Action(this, [this] { Finished(_isFinishedSuccessfully, _finishParams); }));
}

void MiniGameManager::DeActivateMiniGame() {
    OnJustBeforeMiniGameDeActivated();
    // The object lives until the end of the frame; a finish that falls due before then must not open a micro-game.
    _delayedFinishTween.Cancel();
    // False when play never began or there is no fail screen. The exchange also makes a second
    // deactivation remove nothing.
    if (std::exchange(_hearsSecondChance, false)) {
        QuellarSDK::RemoveListener(BusEvents::RewardedAdAnswered, this, &MiniGameManager::OnRewardedAdWatched);
        RewardedOptionPopupUI::WatchRewardedButtonClicked.Remove(this, &MiniGameManager::OnRewardedPressed);
        RewardedOptionPopupUI::NoThanksClicked.Remove(this, &MiniGameManager::OnNoThanksPressed);
    }
    EndMicroGameFinished();
    Object().SetActive(false);
    OnJustAfterMiniGameDeActivated();
}
