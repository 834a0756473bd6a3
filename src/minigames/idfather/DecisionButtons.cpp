/*
 * Shows and hides a pair of buttons as one, switching their input along with their scale.
 */
#include "minigames/idfather/DecisionButtons.h"

#include "engine/motion/Tween.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {
namespace {

constexpr float PopSeconds = 0.25f;

}  // namespace

void DecisionButtons::Construct() const {
    // The handler holds its own copy of both references, so it does not depend on this struct
    // staying in place.
    for (const auto& button : {RealButton, FakeButton}) button->OnClick([both = *this] { both.Hide(); });
}

void DecisionButtons::Show() const {
    Enable();
    for (const auto& button : {RealButton, FakeButton})
        Tween::Scale(button, Vec3(1), PopSeconds).SetEase(Ease::OutBack);
}

void DecisionButtons::Hide() const {
    // Input goes off before the shrinking starts, so a second press during those 0.25 s does not
    // count.
    Disable();
    for (const auto& button : {RealButton, FakeButton}) Tween::Scale(button, Vec3(0), PopSeconds).SetEase(Ease::InBack);
}

void DecisionButtons::Enable() const {
    for (const auto& button : {RealButton, FakeButton}) button->SetInteractable(true);
}

void DecisionButtons::Disable() const {
    for (const auto& button : {RealButton, FakeButton}) button->SetInteractable(false);
}

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
