/*
 * Plays, fades and resets one audio source. All fades share `_volumeTween`, so starting one ends
 * the one before.
 */
#include "core/sound/PooledAudioSource.h"

#include "engine/Random.h"

void PooledAudioSource::Play(bool fadein, float fadeDuration, float ToFadeValue, bool randomPitch) {
    // A fade left from the source's previous use would go on changing the volume of the new sound.
    _volumeTween.Cancel();
    if (fadein) FadeVolume(0, ToFadeValue, fadeDuration);
    if (randomPitch) source->Pitch = Random::Range(0.8f, 1.2f);
    source->Play();
}

void PooledAudioSource::PlayOneShot(AudioClipPtr clip, bool fadein, float fadeDuration, float ToFadeValue) {
    _volumeTween.Cancel();
    if (fadein) FadeVolume(0, ToFadeValue, fadeDuration);
    source->PlayOneShot(std::move(clip));
}

void PooledAudioSource::Stop(bool fadeout, float fadeDuration) {
    if (!fadeout) return Reset();
    FadeVolume(0.6f, 0, fadeDuration);
    // The clip has to stay until the fade is over, so the reset waits for the tween's end.
    _volumeTween.OnComplete([this] { Reset(); });
}

void PooledAudioSource::Reset() {
    source->Loop = false;
    source->Clip = nullptr;
    source->Pitch = 1;
    source->Stop();
}

void PooledAudioSource::FadeVolume(float from, float to, float seconds) {
    _volumeTween.Cancel();
    source->Volume = from;
    _volumeTween = Tween::Value(source, from, to, seconds, [this](float volume) { source->Volume = volume; });
}
