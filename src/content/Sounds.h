#pragma once

#include "core/sound/SoundTypes.h"

namespace content {

/// A short synthesised clip for each of `SoundTypes`.
SoundManagerSoundsList Sounds();

}  // namespace content
