/*
 * Builds the panel of tool buttons and ties it to its handler, each holding a reference to the
 * other. A loop makes the parts the buttons have in common; then the second gets its price pills
 * and the third its video badge. The view's arrays count from 0, while the object names that the
 * clips use count from 1, so index 1 is Tool2.
 */
#include "content/kit/Kit.h"
#include "content/metagames/MetaGames.h"
#include "metagames/ToolSet.h"

namespace content::metagames {

using namespace kit::palette;
using namespace GameMechBehaviours::MetaGames::Toolset;

ToolSetUi& AddToolSetView(GameObject& canvas, ToolSetHandler& handler) {
    GameObject& frame = RectTransform::Create(canvas, "ToolSet").At(Anchors::Left, {115, 120}).Hidden().Object();
    auto& view = frame.Add<ToolSetUi>();
    view._toolSetHandler = handler;
    view._mainFrame = frame;
    view._regularColor = White;
    view._selectedColor = Green;
    handler._toolSetUi = view;

    kit::Plate(frame, "Back", {200, 640}, Ink.WithAlpha(0.45f), 60);
    for (int i = 0; i < ToolSetUi::ToolCount; ++i) {
        // Centres fall at 210, 0 and -210: buttons of 170 leave gaps of 40 and take up 590 of the
        // plate's 640.
        auto& button = kit::IconButton(frame, "Tool" + std::to_string(i + 1), "", White, 170).At({0, 210 - 210.f * i});
        auto& ring = kit::Plate(button, "Frame", {184, 184}, White, 50);
        // At 184 against 170 the ring shows 7 all round, and as the first child it stays behind
        // the icon.
        ring.Object().SetAsFirstSibling();
        ring.Untouchable();
        view._selectedFrameRenderers[size_t(i)] = ring;
        view._iconImages[size_t(i)] = Image::Create(button, "Icon").Sized(Vec2(130)).KeepingAspect().Untouchable();
        view._selectionButtons[size_t(i)] = button;
        // The first tool has no lock, so its entry in _locks stays unset.
        if (i == 0) continue;
        auto& lock = kit::Disc(button, "Lock", 170, Ink.WithAlpha(0.55f));
        lock.Untouchable();
        kit::Emoji(lock, "Padlock", "🔒", 70).At({0, 20});
        view._locks[size_t(i)] = lock.Object();
    }

    GameObject& coin = view._selectionButtons[1]->Object();
    // Both pills take the same place, so just one can be read at a time.
    auto& available = kit::Pill(coin, "PriceAvailable", {170, 64}, Green).At({0, -62});
    view._coinItemPriceAvailable = kit::Label(available, "Price", "0", 40);
    auto& locked = kit::Pill(coin, "PriceLocked", {170, 64}, Red).At({0, -62});
    view._coinItemPriceLocked = kit::Label(locked, "Price", "0", 40);
    view._priceTagAvailable = available.Object();
    view._priceTagLocked = locked.Object();
    view._tags[1] = kit::Emoji(coin, "Tag", "💵", 54).At({60, 60}).Object();

    GameObject& ad = view._selectionButtons[2]->Object();
    view._tags[2] =
        Image::Create(ad, "Tag", kit::sprites::VideoBadge()).Sized(Vec2(70)).At({60, 60}).Untouchable().Object();
    view._rewardedAnimator = kit::Loops(ad, kit::ui_clips::Wiggle());

    view._buttonAnimators =
        kit::UnscaledAnimator(frame)
            .State("Idle")
            .On("BuyPaid", Clip(0.5f).Scale("Tool2", {{0, 1.f}, {0.15f, 1.3f}, {0.5f, 1.f}}).Share())
            .Then("Idle")
            .On("GetRewarded", Clip(0.5f).Scale("Tool3", {{0, 1.f}, {0.15f, 1.3f}, {0.5f, 1.f}}).Share())
            .Then("Idle");
    return view;
}

}  // namespace content::metagames
