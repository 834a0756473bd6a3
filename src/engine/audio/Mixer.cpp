/*
 * Mixes sounding voices into one mono buffer. Start, Adjust and Stop edit a shared voice list, and
 * Pull reads it and moves the voices forward; one mutex covers the list, so a Pull sees an edit
 * whole or not at all. The list is kept sorted by priority, and a voice's place in it decides
 * whether it is heard.
 */
#include "engine/audio/Mixer.h"

#include <cmath>
#include <mutex>

namespace Mixer {
namespace {

struct Voice {
    VoiceId id;
    AudioClipPtr clip;
    VoiceSettings settings;
    double position = 0;  // In the clip's samples.

    void AddTo(std::span<float> output, float gain) {
        const std::vector<float>& samples = clip->Samples;
        if (samples.empty()) return;
        // A 22050 Hz clip at pitch 2 moves 2 * 22050 / 44100 = 1 sample per output sample.
        const double step = std::max(settings.pitch, 0.f) * double(clip->SampleRate) / SampleRate;
        for (float& sum : output) {
            if (position >= double(samples.size())) {
                if (!settings.loop) return;
                // Keeps the fraction, so the loop stays in time: in a clip of 100 samples, 100.5
                // becomes 0.5.
                position = std::fmod(position, double(samples.size()));
            }
            const auto index = size_t(position);
            const float next = index + 1 < samples.size() ? samples[index + 1] : settings.loop ? samples[0] : 0.f;
            sum += gain * std::lerp(samples[index], next, float(position - double(index)));
            position += step;
        }
    }
};

struct Desk {
    std::mutex mutex;
    std::vector<Voice> voices;  // The most important first.
    VoiceId lastId = 0;

    void Sort() {
        // Being stable, the sort leaves equal priorities in their order, so a newcomer does not
        // silence an older equal.
        std::ranges::stable_sort(voices, {}, [](const Voice& voice) { return voice.settings.priority; });
    }
};

/// Never destroyed: sources and the device may outlive any static.
Desk& TheDesk() {
    static Desk* const desk = new Desk;
    return *desk;
}

}  // namespace

void Pull(std::span<float> samples) {
    std::ranges::fill(samples, 0.f);
    Desk& desk = TheDesk();
    const std::lock_guard lock(desk.mutex);
    int rank = 0;
    // Unheard voices run with a gain of 0, so their positions move on.
    for (Voice& voice : desk.voices) voice.AddTo(samples, rank++ < AudibleVoices ? voice.settings.volume : 0);
    for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

VoiceId Start(AudioClipPtr clip, VoiceSettings settings) {
    // Raised before the lock is taken, so a listener may cause a Pull without a deadlock.
    VoiceStarted();
    Desk& desk = TheDesk();
    const std::lock_guard lock(desk.mutex);
    desk.voices.push_back({++desk.lastId, std::move(clip), settings});
    desk.Sort();
    return desk.lastId;
}

void Adjust(VoiceId voice, VoiceSettings settings) {
    Desk& desk = TheDesk();
    const std::lock_guard lock(desk.mutex);
    const auto found = std::ranges::find(desk.voices, voice, &Voice::id);
    if (found == desk.voices.end()) return;
    found->settings = settings;
    desk.Sort();
}

void Stop(VoiceId voice) {
    Desk& desk = TheDesk();
    const std::lock_guard lock(desk.mutex);
    std::erase_if(desk.voices, [=](const Voice& other) { return other.id == voice; });
}

}  // namespace Mixer
