/*
 * Keeps process-wide settings and the display size in plain variables without a lock; a quit
 * request is a flag that stays set for the host to poll.
 */
#include "engine/Application.h"

namespace Application {
namespace {

std::string dataPath;
int targetFrameRate = 60;
bool quitRequested = false;

}  // namespace

std::string Version() {
    return PELLUCINE_VERSION;
}
const std::string& DataPath() {
    return dataPath;
}
void SetDataPath(std::string path) {
    dataPath = std::move(path);
}
int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}
void Quit() {
    quitRequested = true;
}
bool QuitRequested() {
    return quitRequested;
}

}  // namespace Application

namespace Screen {
namespace {

int width = NativeWidth, height = NativeHeight;

}  // namespace

int Width() {
    return width;
}
int Height() {
    return height;
}
Vec2 Size() {
    return {width, height};
}
Rect SafeArea() {
    return {0, 0, float(width), float(height)};
}

void SetResolution(int newWidth, int newHeight) {
    // Sizes below 1 and the current size are dropped, so listeners hear only of real changes.
    if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height)) return;
    width = newWidth;
    height = newHeight;
    // Raised after both sides are stored, so that a listener reads the new size.
    ResolutionChanged();
}

}  // namespace Screen
