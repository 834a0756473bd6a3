/*
 * Hosts one mini-game at a time: builds it when a level's data is loaded, relays its events, times
 * the play and disposes of it when it finishes or is abandoned, with a still picture taken last.
 * `CurrentMiniGameManager` must be set before the game is activated, because the relays read it,
 * and it is cleared at the very end of the disposal. The play token `_playSubscriptions` marks a
 * game that may still report; dropping it is the first step of a disposal. The chest room borrows
 * the lighting and the clock for a while and gives them back on closing.
 */
#include "core/minigame/MiniGameSystemManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/hooks/AdUnitTextureManager.h"
#include "core/levels/LevelManager.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "metagames/RewardedKeysManager.h"
#include "screens/MiniGameDescriptionOverlayUI.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

/// How long a finished mini-game stays on show before its still takes over.
constexpr float LastPictureSeconds = 0.5f;

// The target texture is not copied, so the snapshot camera keeps drawing into the still. The UI
// layer is cut from the mask: if it were bit 5, a mask of 0b100011 would become 0b000011.
void CopyView(const Camera& from, Camera& to) {
    to.Object().SetPosition(from.Object().Position()).SetRotation(from.Object().Rotation());
    to.ClearFlags = from.ClearFlags;
    to.BackgroundColor = from.BackgroundColor;
    to.CullingMask = from.CullingMask & ~Layers::Mask(Layers::UI);
    to.Orthographic = from.Orthographic;
    to.OrthographicSize = from.OrthographicSize;
    to.FieldOfView = from.FieldOfView;
}

}  // namespace

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& list) {
    _instance = this;
    _miniGamePrefabs = list.MiniGamePrefabs;

    // Sized once, to the screen as it is now. With one texel per pixel, point filtering can show
    // the still without blur.
    _renderTexture = RenderTexture::Create(Screen::Width(), Screen::Height());
    _renderTexture->Filter = TextureFilter::Point;
    _backgroundImage->SetTexture(_renderTexture);
    // The camera draws into the texture the background image shows, so a render updates the image
    // without a copy.
    _snapshotCamera->TargetTexture = _renderTexture;
    DefaultRenderSettings = SceneLighting::Capture();

    LevelManager::LevelDataLoaded.Add(this, &MiniGameSystemManager::OnLevelDataLoaded);
    LevelManager::LevelRestarted.Add(this, &MiniGameSystemManager::OnLevelRestarted);
    LevelManager::LevelSessionStarted.Add(this, &MiniGameSystemManager::OnLevelSessionStarted);
    // The event passes the concrete room while the handler takes the lighting interface, so a
    // lambda stands between them.
    RewardedKeysManager::ChestMiniGameOpening.Add(
        this, [this](const ChestOpeningMetaMiniGameManager& room) { OnOpenLighttAndShadowSettingsOverridable(room); });
    RewardedKeysManager::RewardedGameClosed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
}

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
    const ILightAndShadowSettingsOverridable& settingOverridable) {
    DefaultRenderSettings.ApplyOverride(settingOverridable);
}

// Starting

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) {
    StartMiniGame(LevelManager::Session().MiniGameType(), LevelManager::Session().MiniGameLevelIndex(), restarted);
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted) {
    const auto found = std::ranges::find(_miniGamePrefabs, type, &MiniGamePrefab::GameType);
    if (found == _miniGamePrefabs.end()) throw std::out_of_range("No template for the mini-game " + EnumName(type));

    MiniGameManager& game = found->Prefab.Instantiate(Object());
    CurrentMiniGameManager = game;
    // Must come before the activation, which can raise `Started` before it returns.
    Subscribe(game);
    game.ActivateMiniGame(miniGameLevel, restarted);
    AdUnitTextureManager::CheckForAdUnits(game.Object());
}

void MiniGameSystemManager::Subscribe(MiniGameManager& game) {
    // The handlers added with this token go silent together when it is destroyed. The new token
    // also makes `IsMiniGameRunning` possible again.
    _playSubscriptions = std::make_unique<Tracked>();
    Tracked* play = _playSubscriptions.get();

    game.Started.Add(play, [this] { OnMiniGameStarted(); });
    game.FrontMicroGameStarted.Add(play, [this] { OnFrontMicroGameStarted(); });
    game.FrontMicroGameFinished.Add(play, [this] { OnFrontMicroGameFinished(); });
    game.RewardedPopupOpening.Add(play, [this] { OnRewardedPopupOpening(); });
    game.Scored.Add(play, [this](int amount, const FeedbackList& feedback) { OnMiniGameScored(amount, feedback); });
    game.SecondaryScored.Add(
        play, [this](int amount, const FeedbackList& feedback) { OnMiniGameSecondaryScored(amount, feedback); });
    game.Finished.Add(play, [this](bool won, DictionaryPtr parameters) { OnMiniGameFinished(won, parameters); });
    game.RestartedInternally.Add(play, [this] { OnRestartedInternally(); });

    // These are still heard during the disposal.
    game.EndMicroGameStarted.Add(this, &MiniGameSystemManager::OnEndMicroGameStarted);
    game.EndMicroGameFinished.Add(this, &MiniGameSystemManager::OnEndMicroGameFinished);
    game.InGameKeyCollected.Add(this, &MiniGameSystemManager::OnMiniGameInGameKeyCollected);
}

bool MiniGameSystemManager::IsMiniGameRunning() const {
    // The token is gone as soon as a disposal begins, so this is false during the last half second
    // although the game still exists.
    return _playSubscriptions && CurrentMiniGameManager && !CurrentMiniGameManager->IsMicroGameOpen();
}

// Can come twice in a level: when the front micro-game opens and when play starts.
void MiniGameSystemManager::OnMiniGameStarted() {
    MiniGameStarted(CurrentMiniGameManager->GameType());
    if (CurrentMiniGameManager->HideRestartButton()) MiniGameStartedWithHideRestartOption();
}

void MiniGameSystemManager::OnFrontMicroGameStarted() {
    FrontMicroGameStarted(CurrentMiniGameManager->GameType());
}

void MiniGameSystemManager::OnEndMicroGameStarted() {
    EndMicroGameStarted(CurrentMiniGameManager->GameType());
}

void MiniGameSystemManager::OnEndMicroGameFinished() {
    EndMicroGameFinished(CurrentMiniGameManager->GameType());
}

void MiniGameSystemManager::OnMiniGameScored(int amount, const FeedbackList& feedback) {
    MiniGameScored(amount, feedback);
}

void MiniGameSystemManager::OnMiniGameSecondaryScored(int amount, const FeedbackList& feedback) {
    MiniGameSecondaryScored(amount, feedback);
}

void MiniGameSystemManager::OnMiniGameInGameKeyCollected(Vec3 screenPoint, Quat rotation) {
    MiniGameInGameKeyCollected(screenPoint, rotation);
}

void MiniGameSystemManager::OnLevelSessionStarted() {
    // `CompleteDisposal` switches this camera on, so it covers the gap between two games.
    _transitionCamera->Object().SetActive(false);
}

// The gameplay clock

void MiniGameSystemManager::OnFrontMicroGameFinished() {
    FrontMicroGameFinished(CurrentMiniGameManager->GameType());
    // False means the clock is running; true means `_gamePlayTime` is final. When this event comes
    // twice, the later call sets the start.
    _gamePlaySentOnThisGameplay = false;
    _gamePlayTime = 0;
    _gamePlayStartTime = Time::Now();
}

void MiniGameSystemManager::OnRewardedPopupOpening() {
    // An interim reading that leaves the clock running. Started at 10, with the popup at 40 and
    // the finish at 55, it stores 30 here and 45 at the finish.
    if (!_gamePlaySentOnThisGameplay) _gamePlayTime = Time::Now() - _gamePlayStartTime;
}

void MiniGameSystemManager::StopClock() {
    // The first stop counts. Started at 10 and stopped at 30, the time stays 20 even if another
    // stop comes at 50.
    if (!std::exchange(_gamePlaySentOnThisGameplay, true)) _gamePlayTime = Time::Now() - _gamePlayStartTime;
}

float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
    if (stopNow) StopClock();
    // Closes the clock without measuring, so the last stored time stays and later stops leave it
    // alone. With `stopNow` as well, the time has just been measured above.
    if (reset) _gamePlaySentOnThisGameplay = true;
    return _gamePlayTime;
}

// Restarting and finishing

void MiniGameSystemManager::OnRestartedInternally() {
    // This only announces the restart. A game without its own restart system is disposed of later,
    // in `OnLevelRestarted`.
    if (CurrentMiniGameManager->HasOwnRestartSystem()) {
        MiniGameRestartedWithHasOwnRestartOption();
    } else {
        MiniGameRestartedWithoutOwnRestartOption();
    }
}

void MiniGameSystemManager::OnLevelRestarted() {
    StopClock();
    // A game with its own restart system keeps its object; another is removed, and loading the
    // level data builds a new one.
    if (IsMiniGameRunning() && !CurrentMiniGameManager->HasOwnRestartSystem()) AbandonMiniGame();
}

void MiniGameSystemManager::AbandonMiniGame() {
    // A second call finds no token and does nothing. The success value passed here is not used,
    // since an unfinished game reports no result.
    if (IsMiniGameRunning()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful, DictionaryPtr parameters) {
    // Stopped first, because the analytics event carries the time.
    StopClock();
    SendAnalyticEvent(isSuccessful, parameters);
    DisposeMiniGame(true, isSuccessful);
}

void MiniGameSystemManager::SendAnalyticEvent(bool isSuccessful, const DictionaryPtr& parameters) const {
    auto data =
        MakeDictionary({{"ScreenName", "Game"}, {"IsSuccess", isSuccessful}, {"m_LevelDuration", _gamePlayTime}});
    if (parameters) {
        // The game's own parameters win: one named `IsSuccess` would replace the value set above.
        for (const auto& [key, value] : *parameters) (*data)[key] = value;
    }
    QuellarSDK::SendAnalyticEvent("GD_LevelComplete", std::move(data), QuellarSDK::WithGameProgress());
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
    // Dropped first, so that a restart or a second finish during the wait cannot begin another
    // disposal.
    _playSubscriptions.reset();
    // The wait for the last picture is on the game clock, which the mini-game may have stopped.
    ReleaseTime();
    Snapshot(CurrentMiniGameManager->MiniGameCamera(), !isFinished,
             [this, isFinished, isSuccesful] { CompleteDisposal(isFinished, isSuccesful); });
}

void MiniGameSystemManager::Snapshot(Ref<Camera> targetCamera, bool isInstant, Action onComplete) {
    // Nothing shows the still before the disposal is complete, so one picture, taken last, is enough.
    const auto takePicture = [this, targetCamera, onComplete] {
        // Without a camera the texture keeps its previous picture, and the disposal goes on all
        // the same.
        if (targetCamera) {
            CopyView(*targetCamera, *_snapshotCamera);
            _snapshotCamera->Render();
        }
        // Comes after the render, because it switches the game off and destroys it.
        onComplete();
    };
    if (isInstant) {
        // An abandoned game is gone by the time this returns, so the next one can be built at
        // once.
        takePicture();
    } else {
        Tween::Delay(this, LastPictureSeconds, takePicture);
    }
}

void MiniGameSystemManager::CompleteDisposal(bool isFinished, bool isSuccessful) {
    MiniGameManager& game = *CurrentMiniGameManager;
    // Switched on before the game goes off, so that a camera is there throughout.
    _transitionCamera->Object().SetActive(true);
    // Raises `EndMicroGameFinished`, whose relay reads `CurrentMiniGameManager`; the removals and
    // the clearing below must therefore follow it.
    game.DeActivateMiniGame();
    game.EndMicroGameStarted.RemoveAll(this);
    game.EndMicroGameFinished.RemoveAll(this);
    DefaultRenderSettings.Restore();
    // Once more, as the game may have changed the time scale during the wait or in its closing
    // hooks.
    ReleaseTime();
    game.Object().Destroy();
    // Cleared before the finish is announced, so a listener that starts the next level finds no
    // old game. `game` itself can still be read below, as a destroyed object lives until the end
    // of the frame.
    CurrentMiniGameManager = nullptr;

    if (!isFinished) return;
    MiniGameFinished(game.GameType(), ValueList{isSuccessful, false});
    if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption();
}

void MiniGameSystemManager::ReleaseTime() const {
    // While the chest room is open the time scale is left as it is.
    if (!_isChestRoomOpen) Time::SetScale(1);
}

// The chest room

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(const ILightAndShadowSettingsOverridable& room) {
    _isChestRoomOpen = true;
    const auto screens = GameManager::UIManager();
    _toBeClosedOverlaysList = {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
                               OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI};
    // Keeps just the overlays that are open now: with the hand and the key slots showing, four
    // entries shrink to two, and those two are reopened later.
    std::erase_if(_toBeClosedOverlaysList, [&](OverlayTypes overlay) { return !screens->IsOverlayOpen(overlay); });
    for (OverlayTypes overlay : _toBeClosedOverlaysList) screens->CloseOverlay(overlay);
    OpenLightAndShadowSettingsOverridedPrefab(room);
}

void MiniGameSystemManager::OnReturnToMinigame() {
    _isChestRoomOpen = false;
    // Taking the list out means that a second closing reopens nothing.
    for (OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
        if (overlay == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
            // This layer is brought back by the keys manager rather than by opening the overlay
            // directly.
            GameManager::RewardedKeysManager()->ReopenKeyLayer();
            continue;
        }
        GameManager::UIManager()->OpenOverlay(overlay);
        // Opening the overlay is not enough for the description and the hand; both are also
        // restarted.
        if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI) MiniGameDescriptionOverlayUI::RestartDescription();
        if (overlay == OverlayTypes::TutorialHandOverlayUI) Managers::TutorialManager::RestartTutorialHand();
    }
    // The room's lighting replaced the game's, so it is applied again if there is still a game.
    if (CurrentMiniGameManager) OpenLightAndShadowSettingsOverridedPrefab(*CurrentMiniGameManager);
}
