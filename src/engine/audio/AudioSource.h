#pragma once

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

/// Plays clips, whatever the time scale. Changed fields are heard from the end of the frame. Whether it is playing
/// follows the frame clock and not the device, so the game behaves the same without one. Disabling it stops it.
class AudioSource : public Component {
public:
    AudioClipPtr Clip;
    float Volume = 1;
    /// The playing speed: 2 is an octave up and half as long.
    float Pitch = 1;
    bool Loop = false;
    /// 0 is the most important.
    int Priority = 128;
    /// Plays `Clip` whenever the source is enabled.
    bool PlayOnCreate = false;

    /// Starts `Clip` from its beginning. Does nothing without a clip or while the source is not live.
    void Play();
    /// Plays a clip once, over whatever else this source is playing.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const { return !_sounds.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

private:
    struct Sound {
        Mixer::VoiceId voice;
        float length, volumeScale;
        bool oneShot;
        float played = 0;
    };

    void Begin(AudioClipPtr clip, float volumeScale, bool oneShot);
    Mixer::VoiceSettings SettingsOf(const Sound& sound) const;
    template <class Predicate>
    void StopIf(Predicate shouldStop);

    std::vector<Sound> _sounds;
};
