/*
 * Takes a level from its index to its completion. `Initialize` joins the order with the level
 * data, subscribes to the host and to stored money, and starts the first load. Each load replaces
 * the session and the relays, waits for a connection and announces the level with
 * `LevelDataLoaded`, at once or after an interstitial. From then on the host's events drive it:
 * relays pass on the stages of play, and the score handlers keep the session's totals. The session
 * is static, so other code reads it without holding the manager.
 */
#include "core/levels/LevelManager.h"

#include "base/Log.h"
#include "core/BusEvents.h"
#include "core/GameManager.h"
#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/hooks/NoTouchInterstitialManager.h"
#include "core/levels/ConnectionCheckerManager.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/Preferences.h"
#include "screens/GamePanelUI.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace {

using Host = MiniGameSystemManager;

std::string PlayedKey(const std::string& gameType) {
    return "MiniGamePlayed_" + gameType;
}

/// The order writes a kind as its value plus one; any other number gives a value that names no kind.
MicroGameTypes MicroGameAt(const std::vector<int>& numbers, size_t entry) {
    // A 3 gives the value 2, while a 0, a negative number and a missing entry all give -1.
    return MicroGameTypes(std::max(entry < numbers.size() ? numbers[entry] : 0, 0) - 1);
}

/// Calls `relay` the first time the event is raised, unless the owner is gone by then.
template <class... Args, class Relay>
void RelayOnce(Event<Args...>& event, Tracked* owner, Relay relay) {
    event.Add(owner, [&event, owner, relay](Args... args) {
        // Removal comes first because the relay may lead to a new load, which destroys the owner.
        event.RemoveAll(owner);
        relay(args...);
    });
}

void SendProgressEvent(std::string name) {
    QuellarSDK::SendAnalyticEvent(std::move(name), nullptr, QuellarSDK::WithGameProgress());
}

bool IsInterstitialDue() {
    // While interstitials are switched off one may still be ready, but a request for it would never be answered.
    return QuellarSDK::IsInterstitialAdReady() && !QuellarSDK::IsInterstitialInGap() &&
           !QuellarSDK::AreInterstitialAdsDisabled();
}

}  // namespace

std::optional<LevelManager::SessionData> LevelManager::_session;

const LevelManager::SessionData& LevelManager::Session() {
    if (!_session) ThrowNullReference(false);
    return *_session;
}

void LevelManager::Initialize(const std::vector<LevelData>& levelList, std::optional<std::vector<LevelIDs>> order) {
    BuildPlayableLevels(levelList, order.value_or(GameConfig::LevelOrder()));
    // Stopping here also keeps `BeginSession` from taking a remainder by zero.
    if (_levels.empty()) {
        Log::Error("No Levels Found!");
        return;
    }

    LevelSessionCompleted.Add(this, &LevelManager::OnLevelSessionCompleted);
    GamePanelUI::RestartLevelClicked.Add(this, &LevelManager::OnRestartLevelClicked);
    Host::MiniGameScored.Add(this, &LevelManager::MiniGameScored);
    Host::MiniGameSecondaryScored.Add(this, &LevelManager::MiniGameSecondaryScored);
    Host::MiniGameRestartedWithoutOwnRestartOption.Add(this, &LevelManager::OnRestartLevelClicked);
    // This mini-game restarts itself, so the restart is announced without a reload.
    Host::MiniGameRestartedWithHasOwnRestartOption.Add(this, [] { LevelRestarted(); });
    GameDataManager::RealScoreUpdated.Add(this, &LevelManager::RealScoreUpdated);
    GameDataManager::RealSecondaryScoreUpdated.Add(this, &LevelManager::RealSecondaryScoreUpdated);

    if (NoTouchInterstitialManager::IsSwitchedOn() && NoTouchInterstitialManager::Instance()) {
        NoTouchInterstitialManager::Instance()->Initialize();
    }
    StartRoutine(LoadLevel(GameDataManager::CurrentLevel(), false));
}

void LevelManager::BuildPlayableLevels(const std::vector<LevelData>& levelList, const std::vector<LevelIDs>& order) {
    const auto fronts = GameConfig::FrontMicroGameOrder(), ends = GameConfig::EndMicroGameOrder();
    for (size_t entry = 0; entry < order.size(); ++entry) {
        const auto level = std::ranges::find(levelList, order[entry], &LevelData::LevelID);
        // An entry without level data is skipped but still counted, so the micro-game lists stay
        // in step with the order. If the second of three entries has no data, the third becomes
        // position 1 and keeps the micro-games of entry 2.
        if (level != levelList.end()) _levels.push_back({*level, MicroGameAt(fronts, entry), MicroGameAt(ends, entry)});
    }
}

Routine LevelManager::LoadLevel(int levelIndex, bool restarted) {
    // Begun before the wait, so the session already describes this level while the popup is open.
    BeginSession(levelIndex);
    RegisterRelays();

    const auto connection = GameManager::ConnectionCheckerManager();
    if (GameConfig::IsNoConnectionPopupActive() && !connection->CheckIsConnectionValid()) connection->OpenPopup();
    // Waits even when the popup is switched off; that setting decides only whether the player is
    // told.
    co_await Until([&connection] { return connection->CheckIsConnectionValid(); });
    connection->ClosePopup();

    // The last level may have gone by without a touch, and then its handler is still there.
    TouchTrackingUtility::TouchDownTracked.Remove(this, &LevelManager::OnFirstTouch);
    TouchTrackingUtility::TouchDownTracked.Add(this, &LevelManager::OnFirstTouch);

    if (IsInterstitialDue()) {
        StartAfterInterstitial(restarted);
    } else {
        QuellarSDK::TrackLevelStart();
        SendProgressEvent("GD_LevelStart");
        LevelDataLoaded(restarted);
    }
}

void LevelManager::LoadNextLevel() {
    // The unwrapped index goes up, so the count continues past the end of the list.
    StartRoutine(LoadLevel(Session().CurrentLevelIndex() + 1, false));
}

void LevelManager::OnRestartLevelClicked() {
    const auto host = GameManager::MiniGameSystemManager();
    if (!host->IsMiniGameRunning()) return;
    LevelRestarted();
    // That leaves a mini-game with its own restart system running, and the reload brings a new one.
    host->AbandonMiniGame();
    StartRoutine(LoadLevel(Session().CurrentLevelIndex(), true));
}

void LevelManager::BeginSession(int levelIndex) {
    SessionData session;
    session._currentLevelIndex = levelIndex;
    // With 5 playable levels, index 12 gives position 2, and so the list repeats.
    session._moddedLevelIndex = levelIndex % int(_levels.size());
    const PlayableLevel& level = _levels.at(size_t(session._moddedLevelIndex));
    session._level = level.data;
    session._frontMicroGame = level.frontMicroGame;
    session._endMicroGame = level.endMicroGame;
    session._score = GameDataManager::Score();
    session._secondaryScore = GameDataManager::SecondaryScore();

    // The settings below and the played mark go by family, so levels of one family share them.
    const std::string family = LevelFamily(level.data.LevelID());
    session._gameType = family;
    session._isPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(family);
    session._isSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(family);
    session._isKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(family);
    session._gameDescription = GameConfig::GetMiniGameDescription(family);
    // Completing the level writes the preference but leaves this value as it is until the next
    // load.
    session._hasPlayedThisMiniGameBefore = Preferences::GetInt(PlayedKey(family)) > 0;
    // Stored only once complete, so an exception on the way leaves the previous session in place.
    _session = std::move(session);
}

void LevelManager::RegisterRelays() {
    // Relays that never fired, such as the finish of an abandoned level, end here; left alone,
    // they would pass on the next level's event a second time.
    _relays = std::make_unique<Tracked>();
    Tracked* owner = _relays.get();
    RelayOnce(Host::MiniGameStarted, owner, [](MiniGameTypes) { LevelSessionStarted(); });
    RelayOnce(Host::MiniGameFinished, owner, [](MiniGameTypes, const Value& result) {
        QuellarSDK::TrackLevelEnd();
        LevelSessionCompleted(result);
    });
    RelayOnce(Host::FrontMicroGameStarted, owner, [](MiniGameTypes) { FrontMicroGameStarted(); });
    RelayOnce(Host::FrontMicroGameFinished, owner, [](MiniGameTypes) { FrontMicroGameFinished(); });
    RelayOnce(Host::EndMicroGameStarted, owner, [](MiniGameTypes) { EndMicroGameStarted(); });
    RelayOnce(Host::EndMicroGameFinished, owner, [](MiniGameTypes) { EndMicroGameFinished(); });
}

void LevelManager::StartAfterInterstitial(bool restarted) {
    _isRestartedLoad = restarted;
    for (const char* ending : {BusEvents::InterstitialClosed, BusEvents::InterstitialFailed}) {
        QuellarSDK::AddListener(ending, this, &LevelManager::OnInterstitialOver);
    }
    QuellarSDK::ShowInterstitialAd();
}

void LevelManager::OnInterstitialOver(const std::any&) {
    // Both go whichever came, or the leftover one would start a level again at a later ad.
    for (const char* ending : {BusEvents::InterstitialClosed, BusEvents::InterstitialFailed}) {
        QuellarSDK::RemoveListener(ending, this, &LevelManager::OnInterstitialOver);
    }
    SendProgressEvent("GD_LevelStart");
    QuellarSDK::TrackLevelStart();
    LevelDataLoaded(_isRestartedLoad);
}

void LevelManager::OnFirstTouch(int) {
    TouchTrackingUtility::TouchDownTracked.Remove(this, &LevelManager::OnFirstTouch);
    SendProgressEvent("GD_LevelFirstTouch");
}

void LevelManager::OnLevelSessionCompleted(const Value&) {
    Managers::TutorialManager::HideHand();
    if (!Session().HasPlayedThisMiniGameBefore()) Preferences::SetInt(PlayedKey(Session().GameType()), 1);
}

void LevelManager::MiniGameScored(int amount, const FeedbackList& feedback) {
    // Added before the event, so a listener that reads the session finds the new total. The three
    // handlers below keep this order too.
    _session->_score += amount;
    Scored(amount, feedback);
}

void LevelManager::MiniGameSecondaryScored(int amount, const FeedbackList& feedback) {
    _session->_secondaryScore += amount;
    SecondaryScored(amount, feedback);
}

void LevelManager::RealScoreUpdated(int amount, const FeedbackList& feedback) {
    _session->_score += amount;
    NonMiniGameRelatedScoreUpdated(amount, feedback);
}

void LevelManager::RealSecondaryScoreUpdated(int amount, const FeedbackList& feedback) {
    _session->_secondaryScore += amount;
    NonMiniGameRelatedSecondaryScoreUpdated(amount, feedback);
}
