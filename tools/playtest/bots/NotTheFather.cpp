/*
 * Each call acts on what is showing: with the buttons up it taps a verdict, otherwise, with the
 * brush active, it rubs the whole cover in one stroke. If the buttons are still hidden afterwards,
 * a later call rubs again.
 */
#include "minigames/notthefather/NotTheFatherController.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using MiniGames::NotTheFather_Minigame::NotTheFather_Scripts::NotTheFatherController;

constexpr float ReadingSeconds = 1.2f, RowSeconds = 0.45f;
constexpr int Rows = 4;

/// Rubs the cover in rows, to and fro, then judges the strips: the bands line up only for the father.
bool Play(Player& player) {
    const Ref<NotTheFatherController> show = Scene::Find<NotTheFatherController>();
    if (!show || !show->CurrentLevel()) return false;

    if (show->_buttonsParent->ActiveInHierarchy()) {
        const bool saysFather = show->CurrentLevel()->TrueFather() != player.WantsToLose;
        player.Wait(ReadingSeconds);
        return player.TapNamed(saysFather ? "Father" : "Not father");
    }

    if (!show->_paintBrush->ActiveInHierarchy()) return false;
    const Ref<PointerPainter> painter = show->_paintBrush->Get<PointerPainter>();
    const Ref<PaintableTexture> cover = painter->Target;
    const Ref<Camera> camera = show->MiniGameCamera();
    const auto onScreen = [&](Vec2 local) {
        return Vec2(camera->WorldToScreenPoint(cover->Object().TransformPoint({local, 0})));
    };
    // The stroke spans 84% of the cover's size, 42% each way from its local origin.
    const Vec2 reach = cover->Size * 0.42f;
    player.Press(onScreen({-reach.x, reach.y}));
    for (int row = 0; row < Rows; ++row) {
        // Four rows give y at reach.y, a third of it, minus a third and -reach.y. Even rows end on
        // the right, odd ones on the left. Rows must stay above 1, as Rows - 1 divides.
        const float y = reach.y - 2 * reach.y * float(row) / (Rows - 1), side = row % 2 ? -reach.x : reach.x;
        player.MoveTo(onScreen({side, y}), RowSeconds);
        if (row + 1 < Rows) player.MoveTo(onScreen({side, y - 2 * reach.y / (Rows - 1)}), 0.12f);
        if (!show || !painter) return true;
    }
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::NotTheFather, Play);

}  // namespace
}  // namespace playtest
