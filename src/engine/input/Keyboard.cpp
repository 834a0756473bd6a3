#include "engine/input/Keyboard.h"

#include <utility>

#include "base/Text.h"

namespace {

constinit std::vector<Keyboard::Stroke> fed, current;

}  // namespace

void Input::TypeText(std::string_view utf8) {
    // A stroke for each character lets a field refuse one and keep the rest.
    for (const char32_t character : Strings::DecodeUtf8(utf8)) fed.push_back({Strings::EncodeUtf8({&character, 1})});
}

void Input::PressKey(EditKey key) {
    fed.push_back({.key = key});
}

const std::vector<Keyboard::Stroke>& Keyboard::Strokes() {
    return current;
}

void Keyboard::BeginFrame() {
    current = std::exchange(fed, {});
}
