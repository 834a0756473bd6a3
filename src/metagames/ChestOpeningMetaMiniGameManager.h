#pragma once

#include <any>

#include "core/lighting/LightingSettings.h"
#include "engine/ui/Button.h"
#include "metagames/BaseChestBehaviour.h"

/// One of the keys that the player spends in the chest room.
class KeyBehaviour : public Component {
public:
    Ref<Animator> _animator;
    bool IsUsed = false;

    void UseKey() { Change(true, "Use"); }
    void ResetKey() { Change(false, "Reset"); }

private:
    void Change(bool used, const char* trigger) {
        IsUsed = used;
        if (_animator && _animator->IsLive()) _animator->SetTrigger(trigger);
    }
};

/// The chest room: three keys for shuffled chests, and three more for an ad.
class ChestOpeningMetaMiniGameManager : public Component, public AuthoredLighting {
public:
    std::vector<Ref<BaseChestBehaviour>> _chests;
    /// One place for each chest.
    std::vector<Ref<GameObject>> _chestParents;
    std::vector<Ref<KeyBehaviour>> _keyBehaviours;
    Ref<Button> _watchRewardedButton, _noThanksButton;

    Event<> ChestGameFinished;

    void Open();
    /// Also pays for the chests that were still opening.
    void Close();
    void ResetGame();
    void FillRandom();
    Ref<KeyBehaviour> GetUsableKey() const;
    void OnChestClicked(ChestBehaviour& chest);
    void OnWatchRewardedClicked();
    void OnNoThanksClicked() { ChestGameFinished(); }

protected:
    void OnCreate() override;

private:
    void OnAdAnswered(const std::any& answer);
    void ShowOffer(bool shown);

    bool _x3KeysAreUsed = false;
};
