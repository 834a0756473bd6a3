#pragma once

#include "engine/input/Keyboard.h"

/// Applies a stroke to one line of UTF-8 text. The caret counts characters. Control characters are dropped.
void EditLine(std::string& text, size_t& caret, const Keyboard::Stroke& stroke);
