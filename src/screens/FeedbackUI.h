#pragma once

#include <string>

#include "screens/OverlayUI.h"

class Animator;
class Text;

/// A toast. Its object is always active: it is never opened or closed.
class FeedbackUI : public OverlayUI {
public:
    Ref<Text> _feedbackText;
    /// The trigger "Show" shows the toast and fades it away.
    Ref<Animator> _feedbackAnimator;

    void ShowFeedBackText(const std::string& message);

    /// What every rewarded button says, on the registry's toast, when no ad is ready.
    static void ShowNoVideoAvailable();

protected:
    void OnBeforeOpen(const Value&) override { throw NotImplemented(); }
    void OnAfterOpen(const Value&) override { throw NotImplemented(); }
    void OnBeforeClose() override { throw NotImplemented(); }
    void OnAfterClose() override { throw NotImplemented(); }
};
