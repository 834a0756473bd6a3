#pragma once

#include "core/sound/SoundTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"

/// One source of the sound manager's pool, with its fades.
class PooledAudioSource {
public:
    Ref<AudioSource> source;
    bool IsPlayingSequence = false;
    SoundTypes currentSound{};

    explicit PooledAudioSource(AudioSource& audioSource) : source(audioSource) {}

    void Play(bool fadein = false, float fadeDuration = 0.25f, float ToFadeValue = 0.75f, bool randomPitch = false);
    /// Plays a clip over the source's own.
    void PlayOneShot(AudioClipPtr clip, bool fadein = false, float fadeDuration = 0.25f, float ToFadeValue = 0.75f);
    /// A fade-out starts from volume 0.6, whatever the volume was.
    void Stop(bool fadeout = false, float fadeDuration = 0.25f);
    void Reset();

private:
    void FadeVolume(float from, float to, float seconds);

    Tween _volumeTween;
};
