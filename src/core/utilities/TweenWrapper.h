#pragma once

#include <optional>

#include "engine/motion/Tween.h"

namespace Utilities {

/// A handle on a tween that also remembers whether it was cancelled. A default one wraps nothing, and a tween converts
/// to one: `_pending = Tween::Delay(this, 2, ...)`.
class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(Tween descr) : _descr(std::move(descr)) {}

    /// True until `Cancel`, also once the tween has ended by itself.
    bool HasActiveTween() const { return _descr.has_value(); }
    void Cancel(bool callOnComplete = false) {
        if (const auto descr = std::exchange(_descr, std::nullopt)) descr->Cancel(callOnComplete);
    }
    void Pause() const {
        if (_descr) _descr->Pause();
    }
    void Resume() const {
        if (_descr) _descr->Resume();
    }
    /// Sets the tween's duration.
    void SetTimer(float time) const {
        if (_descr) _descr->SetDuration(time);
    }

private:
    std::optional<Tween> _descr;
};

namespace LTweenExtension {

/// A tween knows its object, so the wrapper needs nothing else.
inline TweenWrapper GetWrapped(Tween descriptor) {
    return descriptor;
}

inline Tween AddOnComplete(Tween descriptor, Action additionalOnComplete) {
    return additionalOnComplete ? descriptor.OnComplete(std::move(additionalOnComplete)) : descriptor;
}

}  // namespace LTweenExtension
}  // namespace Utilities
