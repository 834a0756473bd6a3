#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdMediation.h"

namespace Services::Local {

/// A full-screen house ad for one of a few made-up products. It moves by real time, so also while the frame is held.
class Placard final : public Component {
public:
    /// An interstitial can be closed from the start and leaves by itself when its time is up. A rewarded ad can be
    /// skipped until its time is up, and then waits to be closed.
    enum class Kind { Interstitial, Rewarded };
    static constexpr double Seconds = 3;

    Event<> Clicked, Watched, Closed;

    /// Successive numbers advertise different products.
    static Placard& Show(Kind kind, int number);

private:
    void Build(int number);
    void BuildFooter();
    void Advance(float progress);
    void Close();

    Kind _kind = Kind::Interstitial;
    Ref<GameObject> _rays, _mascot, _skipButton, _closeButton;
    Ref<Image> _bar;
    Ref<Text> _countdown;
};

/// The banner: a strip along one edge of the screen. Returns its root.
GameObject& ShowBannerStrip(BannerSize size, BannerPosition position, Action clicked);

}  // namespace Services::Local
