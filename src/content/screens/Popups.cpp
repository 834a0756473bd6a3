/*
 * Puts the game's popups under one parent, and builds the no-connection popup itself. That popup's
 * shade doubles as the input blocker, and its window is handed to the component apart from the
 * shade. Looping clips move the ghost and the waiting dots.
 */
#include "content/screens/Popups.h"

#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "screens/NoConnectionPopupUI.h"

namespace content::screens {

using namespace kit::palette;

namespace {

void AddWaitingDots(GameObject& parent, Vec2 position) {
    for (int i = 0; i < 3; ++i) {
        // The dots start at 0, 0.15 and 0.3. The last one lands at 0.8, which leaves a rest of 0.3
        // before the loop of 1.1 starts over.
        const float start = 0.15f * float(i);
        auto& dot = kit::Disc(parent, "Dot", 40, Blue).At(position + Vec2(70 * (i - 1), 0));
        kit::Loops(dot, Clip(1.1f).Offset("", {{start, {}}, {start + 0.25f, {0, 30, 0}}, {start + 0.5f, {}}}).Share());
    }
}

void AddNoConnectionPopup(GameObject& parent) {
    auto& popup = AddScreen<NoConnectionPopupUI>(parent, "NoConnectionPopup", PopupTypes::NoConnectionPopup);
    popup._backGroundInputBlocker = DialogShade(popup.Object());
    auto& window = DialogWindow(popup.Object(), {860, 900}, "No connection", Blue);
    popup._popupParent = window.Object();

    auto& sky = kit::Disc(window, "Sky", 330, Sky).At({0, 150});
    kit::Loops(kit::Emoji(sky, "Ghost", "👻", 220).At({0, -8}), kit::ui_clips::Bob());
    kit::Paragraph(window, "Quip", "The internet ghosted us!", 60).Sized({760, 90}).At({0, -90});
    kit::Paragraph(window, "Advice", "Check your connection and\nwe'll carry right on.", 46, Shade(Slate))
        .Sized({760, 140})
        .At({0, -205});
    AddWaitingDots(window, {0, -340});
}

}  // namespace

void AddPopups(GameObject& parent) {
    AddLevelEndPopup(parent);
    AddSecondChancePopups(parent);
    AddNoConnectionPopup(parent);
}

}  // namespace content::screens
