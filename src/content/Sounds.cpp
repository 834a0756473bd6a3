/*
 * Synthesises a clip for every sound type in code. `Sounds` walks the enum, `Compose` picks the
 * recipe for one type, and a fresh `Synth` layers tones and noise into one sample buffer, which
 * `ToClip` turns into a clip. Each voice ends up in `Mix`, which lengthens the buffer as needed
 * and adds to what is already there, so the voices of a recipe may overlap.
 */
#include "content/Sounds.h"

#include <random>

#include "engine/Math.h"

namespace content {
namespace {

// Half of this, 11025 Hz, is the highest pitch a clip can carry; the highest asked for below is
// 2600.
constexpr int SampleRate = 22050;
/// Notes, in hertz.
constexpr float C5 = 523.3f, E5 = 659.3f, G5 = 784, C6 = 1046.5f, E6 = 1318.5f;

/// A stretch of a clip, in seconds.
struct Span {
    float start, length;
};

/// Mixes voices into a clip. Each voice starts sharply and dies away over its span.
class Synth {
public:
    /// Glides from one pitch to another. Brightness, from 0 to 1, adds overtones.
    Synth& Tone(Span span, float fromHertz, float toHertz, float volume = 0.6f, float brightness = 0) {
        // The phase counts cycles and is accumulated sample by sample, so the wave has no jumps
        // while the pitch moves. Brightness blends a sine into a sawtooth: a quarter of the way
        // through a cycle the sine is at 1 and the sawtooth at 0.5.
        float phase = 0;
        return Mix(span, volume, [&](float progress) {
            phase = std::fmod(phase + Math::Lerp(fromHertz, toHertz, progress) / SampleRate, 1.f);
            return Math::Lerp(std::sin(2 * Math::Pi * phase), 1 - 2 * phase, brightness);
        });
    }

    /// Hiss whose brightness glides: near 0 it rumbles, at 1 it is white.
    Synth& Noise(Span span, float fromBrightness, float toBrightness, float volume = 0.6f) {
        float level = 0;
        return Mix(span, volume, [&](float progress) {
            // The generator yields 1 up to its maximum, so this lies between -1 and 1. The level
            // then moves only part of the way there, which smooths the hiss: at brightness 0.1 it
            // covers a tenth of the distance per sample, at 1 all of it.
            const float white = float(_noise()) / float(std::minstd_rand::max()) * 2 - 1;
            return level = Math::Lerp(level, white, Math::Lerp(fromBrightness, toBrightness, progress));
        });
    }

    /// One note after another, each ringing on under the next.
    Synth& Notes(std::initializer_list<float> notes, float step, float brightness = 0.1f) {
        float start = 0;
        for (float hertz : notes) {
            // A note lasts two and a half steps, so up to three sound at once. With three notes
            // and a step of 0.09 they start at 0, 0.09 and 0.18, and the last one ends at 0.405
            // seconds.
            Tone({start, 2.5f * step}, hertz, hertz, 0.45f, brightness);
            start += step;
        }
        return *this;
    }

    /// Evenly spaced short bursts of noise.
    Synth& Bursts(int count, float step, float brightness) {
        // A burst fills 0.7 of its step; the silent rest keeps it apart from the next.
        for (int i = 0; i < count; ++i) Noise({float(i) * step, 0.7f * step}, brightness, brightness / 2, 0.8f);
        return *this;
    }

    AudioClipPtr ToClip(std::string name) const {
        return AudioClip::FromSamples(std::move(name), _samples, SampleRate);
    }

private:
    // Calls `voice` once per sample, in order, because voices carry state from one sample to the
    // next. Spans must not be negative, as they become unsigned sample counts.
    template <class Voice>
    Synth& Mix(Span span, float volume, Voice voice) {
        // About 88 samples of fade-in, so that a voice does not start with a click.
        constexpr float AttackSamples = 0.004f * SampleRate;
        const auto first = size_t(span.start * SampleRate), count = size_t(span.length * SampleRate);
        // Never shrinks, so a short voice added after a long one does not cut it off.
        _samples.resize(std::max(_samples.size(), first + count));
        for (size_t i = 0; i < count; ++i) {
            const float progress = float(i) / float(count);
            const float envelope = std::min(float(i) / AttackSamples, 1.f) * (1 - progress) * (1 - progress);
            _samples[first + i] = std::clamp(_samples[first + i] + voice(progress) * envelope * volume, -1.f, 1.f);
        }
        return *this;
    }

    std::vector<float> _samples;
    // A generator of its own, so that making sounds does not disturb the game's random draws.
    std::minstd_rand _noise;
};

Synth Compose(SoundTypes type) {
    using enum SoundTypes;
    Synth synth;
    switch (type) {
        case PopIt:
            return synth.Tone({0, 0.09f}, 320, 900, 0.8f);
        case PopSoap:
            return synth.Tone({0, 0.06f}, 900, 1900).Noise({0, 0.03f}, 0.9f, 0.6f, 0.2f);
        case SanderSoftObject:
            return synth.Noise({0, 0.4f}, 0.12f, 0.1f, 0.9f);
        case SanderMidObject:
            return synth.Noise({0, 0.4f}, 0.35f, 0.3f).Tone({0, 0.4f}, 110, 105, 0.15f, 1);
        case SanderHardObject:
            return synth.Noise({0, 0.4f}, 0.8f, 0.7f).Tone({0, 0.4f}, 170, 160, 0.25f, 1);
        case JapanesePlaneDrag:
            return synth.Noise({0, 0.45f}, 0.15f, 0.6f);
        case JapanesePlaneRelease:
            return synth.Noise({0, 0.14f}, 0.7f, 0.1f).Tone({0, 0.1f}, 520, 260, 0.3f);
        case PlasmaBallElectric:
            return synth.Tone({0, 0.4f}, 100, 120, 0.3f, 1).Bursts(8, 0.045f, 0.9f);
        case PlasmaBallCollectStar:
            return synth.Notes({C6, E6}, 0.08f);
        case SuccessSound:
            return synth.Notes({C5, E5, G5}, 0.09f);
        case Aaahhh:
            // The second voice stays at three times the pitch of the first throughout the glide,
            // as its third harmonic.
            return synth.Tone({0, 0.7f}, 330, 220, 0.5f, 0.5f).Tone({0, 0.7f}, 990, 660, 0.2f);
        case EatSound:
            return synth.Bursts(3, 0.11f, 0.5f);
        case LevelCompleted:
            return synth.Notes({C5, E5, G5, C6, G5, C6}, 0.11f, 0.25f);
        case LevelFailed:
            // The slide comes in at 0.54, three steps of 0.18, just where a fourth note would
            // start.
            return synth.Notes({311, 294, 277}, 0.18f, 0.6f).Tone({0.54f, 0.5f}, 262, 200, 0.5f, 0.6f);
        case Slice:
            return synth.Noise({0, 0.16f}, 1, 0.3f).Tone({0, 0.12f}, 2600, 1400, 0.15f);
        case CrashThings:
            return synth.Noise({0, 0.6f}, 0.9f, 0.08f, 0.7f).Tone({0, 0.25f}, 130, 45);
        case EatSound2:
            return synth.Bursts(2, 0.14f, 0.3f).Tone({0.28f, 0.12f}, 260, 140);
        case FidgetSpinner:
            return synth.Bursts(14, 0.03f, 0.4f).Tone({0, 0.5f}, 420, 360, 0.15f);
        case EatSound3:
            return synth.Bursts(4, 0.08f, 0.8f);
        case Squish:
            return synth.Tone({0, 0.22f}, 420, 90, 0.6f, 0.2f).Noise({0, 0.2f}, 0.3f, 0.05f);
        case HidrolikDrag:
            return synth.Tone({0, 0.5f}, 70, 130, 0.4f, 0.8f).Noise({0.1f, 0.4f}, 0.5f, 0.7f, 0.2f);
        case Skreeve:
            return synth.Tone({0, 0.3f}, 1300, 2300, 0.35f, 0.7f).Tone({0, 0.3f}, 1340, 2250, 0.2f);
    }
    // Reached only by a type without a case above, whose clip then has no samples.
    return synth;
}

}  // namespace

SoundManagerSoundsList Sounds() {
    SoundManagerSoundsList list;
    for (SoundTypes type : EnumValues<SoundTypes>()) list.AudioClips.push_back(Compose(type).ToClip(EnumName(type)));
    return list;
}

}  // namespace content
