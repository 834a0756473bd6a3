/*
 * Answers whether a micro-game may open by asking a dormant copy of its kind, and builds a
 * separate copy when one is to be played. The expected order is check, instantiate, start: an
 * unknown kind gets a plain no from the check but an exception from the instantiation. The current
 * copy's start and finish are relayed through this system's own events, and the copy is destroyed
 * once its finish has been relayed.
 */
#include "core/microgame/MicroGameSystemManager.h"

#include "core/config/GameConfig.h"
#include "core/levels/LevelManager.h"

void MicroGameSystemManager::Initialize(const MicroGamesPrefabList& list) {
    _instance = this;
    _microGames = list.MicroGamePrefabs;
    // The shelf is switched off before a copy is placed below it.
    _shelf = Object().Child("DormantMicroGames").SetActive(false);

    // One entry per level: 30 levels give 30 times `NoMicroGame`. An order that is already filled
    // is kept.
    const std::vector none(GameConfig::LevelOrder().size(), GameConfig::NoMicroGame);
    if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
    if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
    DefaultRenderSettings = SceneLighting::Capture();
}

bool MicroGameSystemManager::CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType,
                                                       MicroGameTypes microType, bool frontMicroGame, bool is2D,
                                                       bool is3D, int prize, bool restarted) {
    const auto game = DormantCopy(microType);
    return game && game->CheckMicroGameCanBeOpened(hasRewarded, miniType, frontMicroGame, is2D, is3D, prize, restarted);
}

MicroGameManager& MicroGameSystemManager::InstantiateMicroGame(bool front) {
    const MicroGameTypes type = LevelManager::Session().MicroGameType(front);
    const auto found = std::ranges::find(_microGames, type, &MicroGamePrefab::MicroGameType);
    if (found == _microGames.end()) throw std::out_of_range("No template for the micro-game " + EnumName(type));
    // A fresh copy: the dormant one stays on the shelf to answer later checks. Handing that one over made what the
    // shelf held, and so every later level's objects, depend on whether the last check of its kind had said yes.
    MicroGameManager& game = found->Prefab.Instantiate(Object());
    // Set before the caller starts the micro-game, since both handlers below read it.
    CurrentMicroGameManager = game;
    game.Started.Add(this, &MicroGameSystemManager::OnMicroGameStarted);
    game.Finished.Add(this, &MicroGameSystemManager::OnMicroGameFinished);
    return game;
}

void MicroGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
    const ILightAndShadowSettingsOverridable& settingOverridable) const {
    DefaultRenderSettings.ApplyOverride(settingOverridable);
    if (settingOverridable.CustomSun() && DefaultRenderSettings.Sun)
        DefaultRenderSettings.Sun->Object().SetActive(false);
    // Comes after the override, which could otherwise leave fog on.
    RenderSettings::Fog = false;
}

Ref<MicroGameManager> MicroGameSystemManager::DormantCopy(MicroGameTypes type) {
    const auto found = std::ranges::find(_microGames, type, &MicroGamePrefab::MicroGameType);
    if (found == _microGames.end()) return nullptr;
    // The first lookup of a kind inserts a null entry, which the next line fills through this
    // reference.
    Ref<MicroGameManager>& copy = _dormantCopies[type];
    if (!copy) copy = found->Prefab.Instantiate(*_shelf);
    return copy;
}

void MicroGameSystemManager::OnMicroGameStarted() {
    CurrentMicroGameManager->Started.Remove(this, &MicroGameSystemManager::OnMicroGameStarted);
    MicroGameStarted();
}

void MicroGameSystemManager::OnMicroGameFinished(bool rewardedWatched) {
    // Held by reference, so that this one is destroyed below even if a listener makes another
    // micro-game current.
    MicroGameManager& game = *CurrentMicroGameManager;
    game.Finished.Remove(this, &MicroGameSystemManager::OnMicroGameFinished);
    MicroGameFinished(rewardedWatched);
    game.Object().Destroy();
}
