#pragma once

#include <string>

#include "core/utilities/TweenWrapper.h"
#include "screens/TransitionUI.h"

/// Base of the transitions that are driven by tweens.
class TweenTrasitionUI : public TransitionUI {
protected:
    TweenTrasitionUI() = default;

    void OnBeforeOpen(const Value&) override {}
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    /// A tween transition waits for no animation event.
    void OnAnimEventOccured(const std::string& /*key*/) {}
};

class Image;

/// A curtain: open it, wait for `ImageShown`, work behind it, then call `CloseYourself`.
class AlphaTweenTransitionUI : public TweenTrasitionUI {
public:
    Ref<Image> _image;

    Event<> ImageShown;

    /// Fades out from full strength, also when it interrupts the fade-in, and closes.
    void CloseYourself();

protected:
    void OnAfterOpen(const Value& parameters) override;

private:
    void FadeImage(float from, float to, Action then);

    Utilities::TweenWrapper _alphaTween;
};
