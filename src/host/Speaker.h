#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace host {

/// Plays the mixer's output. The device opens when something first plays; without one the game is silent.
class Speaker : public Tracked {
public:
    Speaker();
    ~Speaker() override;

private:
    void Open();

    uint32_t _device = 0;
};

}  // namespace host
