/*
 * Names the sounds and holds their clips. A clip is matched to its name by position alone, so
 * inserting or moving a name shifts the clips of those after it.
 */
#pragma once

#include "base/Enum.h"
#include "engine/audio/AudioClip.h"

NAMED_ENUM(SoundTypes, PopIt, PopSoap, SanderSoftObject, SanderMidObject, SanderHardObject, JapanesePlaneDrag,
           JapanesePlaneRelease, PlasmaBallElectric, PlasmaBallCollectStar, SuccessSound, Aaahhh, EatSound,
           LevelCompleted, LevelFailed, Slice, CrashThings, EatSound2, FidgetSpinner, EatSound3, Squish, HidrolikDrag,
           Skreeve);

struct SoundManagerSoundsList {
    /// In the order of `SoundTypes`.
    std::vector<AudioClipPtr> AudioClips;
};
