#pragma once

#include <memory>
#include <string>
#include <vector>

/// A mono sound. It never changes once made, so the mixer may read it on the device's thread.
struct AudioClip {
    std::string Name;
    /// From -1 to 1.
    std::vector<float> Samples;
    int SampleRate = 44100;

    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                        int sampleRate = 44100) {
        return std::make_shared<AudioClip>(AudioClip{std::move(name), std::move(samples), sampleRate});
    }

    /// In seconds, at pitch 1.
    float Length() const { return float(Samples.size()) / float(SampleRate); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
