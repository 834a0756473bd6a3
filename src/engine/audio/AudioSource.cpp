/*
 * Tracks the sounds that one component has started and keeps their mixer voices in step with its
 * fields. Begin starts a voice; each late update then adjusts it, or retires it by a play position
 * reckoned from frame time.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Time.h"

// Asks the predicate twice about each sound, so it must answer the same both times.
template <class Predicate>
void AudioSource::StopIf(Predicate shouldStop) {
    for (const Sound& sound : _sounds) {
        if (shouldStop(sound)) Mixer::Stop(sound.voice);
    }
    std::erase_if(_sounds, shouldStop);
}

void AudioSource::Play() {
    // One-shots play on; only the source's own sound is replaced.
    StopIf([](const Sound& sound) { return !sound.oneShot; });
    Begin(Clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    Begin(std::move(clip), volumeScale, true);
}

void AudioSource::Stop() {
    StopIf([](const Sound&) { return true; });
}

void AudioSource::OnEnable() {
    if (PlayOnCreate) Play();
}

void AudioSource::OnLateUpdate() {
    // Checked before the clock moves on, so that the device has a frame in hand to play the tail.
    StopIf([this](const Sound& sound) { return sound.played >= sound.length && !SettingsOf(sound).loop; });
    for (Sound& sound : _sounds) {
        const Mixer::VoiceSettings settings = SettingsOf(sound);
        // Counted in seconds of the clip: at pitch 2, a frame of 1/60 s adds 1/30 s. The game's
        // time scale plays no part.
        sound.played += Time::UnscaledDelta() * std::max(Pitch, 0.f);
        // Wrapped, so that clearing Loop lets the current round play out before the sound ends.
        if (settings.loop && sound.length > 0) sound.played = Math::Repeat(sound.played, sound.length);
        Mixer::Adjust(sound.voice, settings);
    }
}

void AudioSource::Begin(AudioClipPtr clip, float volumeScale, bool oneShot) {
    if (!clip || !IsLive()) return;
    Sound sound{0, clip->Length(), volumeScale, oneShot};
    sound.voice = Mixer::Start(std::move(clip), SettingsOf(sound));
    _sounds.push_back(sound);
}

Mixer::VoiceSettings AudioSource::SettingsOf(const Sound& sound) const {
    return {Math::Clamp01(Volume) * sound.volumeScale, Pitch, Loop && !sound.oneShot, Priority};
}
