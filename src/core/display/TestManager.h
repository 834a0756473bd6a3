#pragma once

#include "engine/ui/Button.h"

/// Two buttons for a scratch scene, wired and waiting for something to try out.
class TestManager : public Component {
public:
    Ref<Button> _button1, _button2;

protected:
    void OnCreate() override {
        _button1->OnClick([] {});
        _button2->OnClick([] {});
    }
};
