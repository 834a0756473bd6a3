#pragma once

#include "engine/Application.h"

namespace ScreenSizeUtils {

/// A density-independent pixel is 1/160 inch.
constexpr float DPToPixels(float dp) {
    return Screen::Dpi * dp / 160;
}

}  // namespace ScreenSizeUtils
