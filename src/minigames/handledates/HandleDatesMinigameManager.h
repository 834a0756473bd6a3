#pragma once

#include "core/minigame/MiniGameManager.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "minigames/handledates/HandleDatesDates.h"

namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts {

/// One party: the meeting spots, the playboy, the guests and maybe a disco light.
class HandleDatesLevelManager : public Component {
public:
    /// True when every date was won, false when one was lost.
    Event<bool> OnLevelComplete;

    MaterialPtr Skybox;
    std::vector<Ref<HandleDatesMeetArea>> MeetAreas;
    Ref<HandleDatesPlayboyController> PlayboyController;
    bool IsHavingDiscoLight = false;
    Ref<HandleDates_Scripts::DiscoLightBehaviour> DiscoLightBehaviour;

    std::vector<Ref<HandleDatesNPCBehaviour>> NPC_Characters;

    void Initialize(Ref<HandleDatesInputManager> inputManager, Camera& camera,
                    Ref<HandleDatesChatInteractionController> chatInteractionController);
    void OnFailDates();
    void OnSuccessDate();

private:
    void StopTheMusic() const;

    int _successDateCounter = 0;
    Ref<HandleDatesChatInteractionController> _chatInteractionController;
};

/// The double-date game: walk the playboy to each date and answer rightly, or hand over a rose.
class HandleDatesMinigameManager : public MiniGameManager {
public:
    static constexpr std::string_view RosePlacement = "HandleDatesRV";

    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    Ref<HandleDatesInputManager> _inputManager;
    std::vector<Template<HandleDatesLevelManager>> _levels;
    Ref<HandleDatesChatInteractionController> _chatInteractionController;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    void Finish(bool isSuccess);
    Ref<HandleDatesLevelManager> CurrentLevel() const { return _currentLevel; }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnRewardedPressed() override;
    void OnRewardedAdWatched(const std::any& tuple_placement_result_as_obj) override;

private:
    Ref<HandleDatesLevelManager> _currentLevel;
    bool _failed = false;
    bool _roseListening = false;
    /// A rose ad was asked for and has not answered yet. The bus brings each answer to both this game's listener and
    /// the base's, and only the first is the rose's.
    bool _roseAdPending = false;
};

}  // namespace MiniGames::HandleDates_Minigame::HandleDates_Scripts
