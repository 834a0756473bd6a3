#pragma once

#include <deque>
#include <map>

#include "core/sound/PooledAudioSource.h"

/// Plays short sounds from a small pool of sources. The static operations do nothing before `Initialize`, and all but
/// `ActivateSound` do nothing while `GameDataManager::IsSoundEnabled` is false.
class SoundManager : public Component {
public:
    int maxSoundPlaySimultaneously = 4;
    float _defaultMasterVolume = 1;

    static Ref<SoundManager> Instance() { return _instance; }
    static void SetInstance(Ref<SoundManager> instance) { _instance = instance; }

    void Initialize(const SoundManagerSoundsList& list);
    bool soundEnabled() const;

    static void PlayOneShot(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                            bool playInLoop = false, float volumeMultiplier = 1);
    static void PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue = 0.5f, float maxPitchValue = 1.5f,
                                           bool playSimultaneously = true, bool playInLoop = false,
                                           float volumeMultiplier = 1);
    /// `fadeToValue` is a volume of its own, not a share of the master volume.
    static void PlayWithFadeIn(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                               bool playInLoop = false, float fadeInDuration = 0.25f, float fadeToValue = 1);
    /// Repeats the sound every `frequency` seconds. Ignored while another such sequence runs.
    static void PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously = true,
                              bool randomPitch = false, std::function<bool()> interruptCondition = {});
    static void StopAll(bool fadeOut = false, float fadeDuration = 0.25f);
    static void StopSound(SoundTypes soundType, bool fadeOut = false, float fadeDuration = 0.25f);
    /// The multiplier applies to the current volume, so it compounds.
    static void UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier = 1);
    /// False silences every source at once; true does nothing.
    static void ActivateSound(bool value);

    /// Sets up an idle source, or else the one that will be missed least. Throws for a type without a clip.
    PooledAudioSource& PickMostAvailableSource(SoundTypes type, float pitch = 1, bool stopAll = false,
                                               bool playInLoop = false, float volumeMultipler = 1);
    void InitAudioSource(AudioSource& source, int priority) const;

private:
    static bool CanPlay() { return _instance && _instance->soundEnabled(); }
    PooledAudioSource& MostAvailableSource(SoundTypes type);
    void SilenceAll();
    Routine PlayForAWhileRoutine(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, std::function<bool()> interruptCondition);

    static inline Ref<SoundManager> _instance;
    std::map<SoundTypes, AudioClipPtr> AudioClips;
    std::deque<PooledAudioSource> sourceList;
    bool _sequenceStarts = false;
};
