#pragma once

#include "engine/motion/Animator.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {

/// Someone on the show who reacts to the verdict. Each call sets the trigger of its name without "PlayAnim_".
class Reactor : public Component {
public:
    Ref<Animator> _modelAnimator;

    void PlayAnim_Idle() { _modelAnimator->SetTrigger("Idle"); }
    void PlayAnim_Unjustified_Joy() { _modelAnimator->SetTrigger("Unjustified_Joy"); }
    void PlayAnim_Righteous_Joy() { _modelAnimator->SetTrigger("Righteous_Joy"); }
    void PlayAnim_Unjustified_Grief() { _modelAnimator->SetTrigger("Unjustified_Grief"); }
    void PlayAnim_Righteous_Grief() { _modelAnimator->SetTrigger("Righteous_Grief"); }
};

/// The man said to be the father, with the baby in his arms.
class Dad : public Reactor {
public:
    Ref<GameObject> _babyInHandParent;
    Ref<GameObject> _dadPhotoParent;

    const Ref<GameObject>& BabyInHandParent() const { return _babyInHandParent; }
    const Ref<GameObject>& DadPhotoParent() const { return _dadPhotoParent; }
};

class Mom : public Reactor {};

class Baby : public Component {
public:
    Ref<GameObject> _babyModelParent;
    Ref<GameObject> _babyPhotoParent;

    const Ref<GameObject>& BabyModelParent() const { return _babyModelParent; }
    const Ref<GameObject>& BabyPhotoParent() const { return _babyPhotoParent; }
};

/// One episode: who is on the show, whether he is the father, and their DNA strips.
class NotTheFatherLevel : public Component {
public:
    bool _trueFather = false;
    Ref<NotTheFather_Scripts::Mom> _mom;
    Ref<NotTheFather_Scripts::Dad> _dad;
    Ref<NotTheFather_Scripts::Baby> _baby;
    Ref<GameObject> _dadDNA, _babyDNA;

    bool TrueFather() const { return _trueFather; }
    const Ref<NotTheFather_Scripts::Mom>& Mom() const { return _mom; }
    const Ref<NotTheFather_Scripts::Dad>& Dad() const { return _dad; }
    const Ref<NotTheFather_Scripts::Baby>& Baby() const { return _baby; }
    const Ref<GameObject>& DadDna() const { return _dadDNA; }
    const Ref<GameObject>& BabyDna() const { return _babyDNA; }
};

}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
