/*
 * Plays sounds through a pool of sources made in `Initialize`. A request to play passes the on/off
 * check, has a source picked and set up for its sound, and then starts it; stopping one sound or
 * updating it finds the sources again by `currentSound`. A repeated sound runs as a routine that
 * marks its source with `IsPlayingSequence`, and `SilenceAll` ends that routine by clearing the
 * mark.
 */
#include "core/sound/SoundManager.h"

#include "core/data/GameDataManager.h"
#include "core/sound/CoroutineManager.h"
#include "engine/Random.h"

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
    _instance = this;
    // The position in the list is the key, so a list shorter than the enum leaves its last types
    // without a clip.
    for (size_t i = 0; i < list.AudioClips.size(); ++i) AudioClips[SoundTypes(i)] = list.AudioClips[i];
    for (int priority = 0; priority < maxSoundPlaySimultaneously; ++priority) {
        auto& source = Object().Add<AudioSource>();
        InitAudioSource(source, priority);
        sourceList.emplace_back(source);
    }
}

bool SoundManager::soundEnabled() const {
    return GameDataManager::IsSoundEnabled();
}

void SoundManager::InitAudioSource(AudioSource& source, int priority) const {
    source.PlayOnCreate = false;
    source.Priority = priority;
    source.Volume = _defaultMasterVolume;
}

void SoundManager::PlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
    if (!CanPlay()) return;
    // `playSimultaneously` is turned round here: when it is false, the whole pool is silenced
    // before the new sound starts.
    _instance->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier).Play();
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
    if (!CanPlay()) return;
    const float pitch = Random::Range(minPitchValue, maxPitchValue);
    PlayOneShot(soundType, pitch, playSimultaneously, playInLoop, volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
    if (!CanPlay()) return;
    // The multiplier 0 keeps the source silent until `Play` starts its ramp from 0 up to
    // `fadeToValue`.
    _instance->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, 0)
        .Play(true, fadeInDuration, fadeToValue);
}

void SoundManager::PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, std::function<bool()> interruptCondition) {
    if (!CanPlay()) return;
    _instance->StartRoutine(_instance->PlayForAWhileRoutine(soundType, duration, frequency, playSimultaneously,
                                                            randomPitch, std::move(interruptCondition)));
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
    if (!CanPlay()) return;
    for (PooledAudioSource& pooled : _instance->sourceList) pooled.Stop(fadeOut, fadeDuration);
}

void SoundManager::StopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
    if (!CanPlay()) return;
    for (PooledAudioSource& pooled : _instance->sourceList) {
        if (pooled.currentSound == soundType) pooled.Stop(fadeOut, fadeDuration);
    }
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier) {
    if (!CanPlay()) return;
    for (PooledAudioSource& pooled : _instance->sourceList) {
        if (pooled.currentSound != soundType) continue;
        pooled.source->Pitch = pitch;
        // The change lasts until the source is picked again, which sets its volume from the master
        // volume.
        pooled.source->Volume *= volumeMultiplier;
    }
}

void SoundManager::ActivateSound(bool value) {
    // Does not ask `CanPlay`, which is false once the sound setting is off and would then leave
    // the sources playing.
    if (_instance && !value) _instance->SilenceAll();
}

PooledAudioSource& SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                                         float volumeMultipler) {
    if (stopAll) SilenceAll();
    PooledAudioSource& pooled = MostAvailableSource(type);
    // Has to come before the settings below, because it clears the clip, the loop and the pitch.
    pooled.Reset();
    pooled.source->Volume = _defaultMasterVolume * volumeMultipler;
    pooled.source->Clip = AudioClips.at(type);
    pooled.source->Pitch = pitch;
    pooled.source->Loop = playInLoop;
    pooled.currentSound = type;
    return pooled;
}

// Ranks the sources by what taking them would cut off: 0 for an idle one, 1 for one already on
// this sound, 2 for another sound, 3 for another sound's sequence. The first of the cheapest wins,
// so costs of 2, 1, 3 and 1 give the second source.
PooledAudioSource& SoundManager::MostAvailableSource(SoundTypes type) {
    const auto cost = [type](const PooledAudioSource& pooled) {
        if (!pooled.IsPlayingSequence && !pooled.source->IsPlaying()) return 0;
        if (pooled.currentSound == type) return 1;
        return pooled.IsPlayingSequence ? 3 : 2;
    };
    if (sourceList.empty()) throw std::out_of_range("The sound pool has no sources.");
    return *std::ranges::min_element(sourceList, {}, cost);
}

void SoundManager::SilenceAll() {
    for (PooledAudioSource& pooled : sourceList) {
        pooled.source->Stop();
        pooled.IsPlayingSequence = false;
    }
}

// Plays at once and then after every wait while the summed `frequency` has not passed `duration`.
// With a duration of 1 and a frequency of 0.5 the sum goes 0.5, 1, 1.5, which makes three plays.
Routine SoundManager::PlayForAWhileRoutine(SoundTypes soundType, float duration, float frequency,
                                           bool playSimultaneously, bool randomPitch,
                                           std::function<bool()> interruptCondition) {
    // Checked before a source is picked, so a refused call silences nothing even when it asks to
    // play alone.
    if (_sequenceStarts) co_return;
    PooledAudioSource& pooled = PickMostAvailableSource(soundType, 1, !playSimultaneously);
    // Marked only after the pick, since a pick that silences the pool clears every mark.
    pooled.IsPlayingSequence = _sequenceStarts = true;

    float time = 0;
    do {
        // Looked at once per repeat: the wait below is not given the condition, so an interruption
        // takes effect at the next turn.
        if (!pooled.IsPlayingSequence || (interruptCondition && interruptCondition())) {
            pooled.Stop();
            break;
        }
        pooled.Play(false, 0, 0, randomPitch);
        time += frequency;
        co_await CoroutineManager::WaitForSecondsCoroutine(frequency);
        co_await NextFrame();
    } while (time <= duration);
    pooled.IsPlayingSequence = _sequenceStarts = false;
}
