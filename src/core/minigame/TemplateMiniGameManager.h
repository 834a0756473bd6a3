#pragma once

#include "core/minigame/MiniGameManager.h"

/// An empty mini-game, to copy or derive from when starting a new one.
class TemplateMiniGameManager : public MiniGameManager {
public:
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;

    Ref<Camera> MiniGameCamera() const override { return _camera; }
    Ref<Canvas> MiniGameCanvas() const override { return _canvas; }
};
