#pragma once

#include <cstdint>
#include <span>

#include "base/Event.h"
#include "engine/audio/AudioClip.h"

/// Adds up whatever is sounding, for the host's audio device to pull.
namespace Mixer {

inline constexpr int SampleRate = 44100;
/// Beyond this many voices, the least important run on unheard.
inline constexpr int AudibleVoices = 32;

/// Raised on the main thread whenever a voice starts, so that the host can open its device at the first.
inline Event<> VoiceStarted;

/// Fills the buffer with the next mono samples, from -1 to 1. The only function here that any thread may call.
void Pull(std::span<float> samples);

// For audio sources.

using VoiceId = uint64_t;
struct VoiceSettings {
    float volume = 1, pitch = 1;
    bool loop = false;
    int priority = 128;
};

VoiceId Start(AudioClipPtr clip, VoiceSettings settings);
/// Both do nothing for a voice that has ended.
void Adjust(VoiceId voice, VoiceSettings settings);
void Stop(VoiceId voice);

}  // namespace Mixer
