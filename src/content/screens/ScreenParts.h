#pragma once

#include "content/kit/Widgets.h"
#include "core/utilities/AnimEventTriggerDetector.h"

/// What the authored screens have in common.
namespace content::screens {

using Relay = Utilities::AnimEventTriggerDetector;

/// A closed screen that fills its parent, filed under `key`.
template <class Screen, class Key>
Screen& AddScreen(GameObject& parent, std::string name, Key key) {
    auto& screen = RectTransform::Create(parent, std::move(name)).Stretched().Hidden().Object().template Add<Screen>();
    screen._type = key;
    return screen;
}

/// A cue that passes a key to a relay.
Cue Signal(float time, Relay& relay, std::string key);

/// A backdrop named "Shade", which the dialog clips fade.
Image& DialogShade(GameObject& parent);
/// A card named "Window" with a ribbon over its top edge.
Image& DialogWindow(GameObject& parent, Vec2 size, std::string heading, Color ribbonColor);

/// The start of a dialog's clips, for the caller to add to: "Shade" fades while "Window" pops in or out.
inline constexpr float DialogOpenSeconds = 0.4f, DialogCloseSeconds = 0.25f;
Clip DialogOpening(float length = DialogOpenSeconds);
Clip DialogClosing();

RectTransform& AddGoldStar(GameObject& parent, std::string name, float size);

/// Scale keys for something that waits unseen until `time` and then pops up.
Keys<float> PopAt(float time, float seconds = 0.3f);

}  // namespace content::screens
