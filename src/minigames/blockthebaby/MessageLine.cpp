/*
 * Runs one chat row from its wait, through sending, to its exit. A block or the emoji's arrival
 * both end in a slide out that raises OnBabyBlocked, while ScoreGained and OnBlockMissed tell the
 * two results apart. Delays and slides are tweens owned by the row, so Dispose can cancel them
 * together.
 */
#include "minigames/blockthebaby/MessageLine.h"

#include "core/haptics/VibrationManager.h"
#include "engine/Random.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {
namespace {

using Managers::VibrationManager;

constexpr float ShakeDegrees = -5, ShakeSeconds = 0.25f, SlideSeconds = 0.35f, MissedPause = 0.3f;
constexpr float ButtonHideSeconds = 0.2f;

}  // namespace

// Leaves OfflineGroup as it is; Offline is what switches that on.
void MessageLine::Status::Change(bool sending) const {
    OnlineGroup->SetActive(!sending);
    Sending->SetActive(sending);
}

void MessageLine::Status::Offline() const {
    OfflineGroup->SetActive(true);
    OnlineGroup->SetActive(false);
    Sending->SetActive(false);
}

void MessageLine::OnCreate() {
    _rectTransform = RectTransform::Of(Object());
    // The order matters: GainScore may win the game and dispose of this row, which must then
    // cancel the slide that SlideOutChat has just started.
    _blockButton->OnClick(this, &MessageLine::SlideOutChat);
    _blockButton->OnClick(this, &MessageLine::GainScore);
}

void MessageLine::OnStart() {
    SendingSpeed = Random::Range(FastestSend, SlowestSend);
    _sendingBar.OnBarCompleted.Add(this, &MessageLine::DisposeChat);
    _sendingBar.OnBarCompleted.Add(this, &MessageLine::RaiseMissed);
}

void MessageLine::Reset() {
    _status.Reset();
    _sendingBar.Reset();
    SetBlockButton(false);
}

void MessageLine::SetBlockButton(bool value) const {
    _blockButton->Object().SetActive(value);
    _blockButton->SetInteractable(value);
    // SlideOutChat shrinks the button to zero, so showing it again needs the full scale back.
    if (value) _blockButton->Object().SetLocalScale(1);
}

// SendingSpeed is read when the delay ends, so OnStart must have drawn it by then.
void MessageLine::StartSending(float delay) {
    Tween::Delay(this, delay, [this] {
        Shake();
        _status.Set();
        _sendingBar.Set();
        _sendingBar.Tick(SendingSpeed);
        SetBlockButton(true);
    });
}

void MessageLine::Shake() const {
    Tween::Rotate(Object(), Axis::Z, ShakeDegrees, ShakeSeconds).SetEase(Ease::Shake);
}

// A row that is to send first waits another 2 to 4 seconds after reaching its place.
void MessageLine::SlideInChat(bool startSending) {
    SlideTo(0, Ease::OutBack, Action(this, [this, startSending] {
                if (startSending) StartSending(Random::Range(2.f, 4.f));
            }));
}

void MessageLine::SlideOutChat() {
    VibrationManager::TransientVibration(1, 0.49f);
    VibrationManager::ContinuousHaptic(0.34f, 1, 0.2f, this, true);
    // A second tap while the button shrinks would count the block twice.
    _blockButton->SetInteractable(false);
    // The emoji has to stop too, or its arrival would report a miss for a line already blocked.
    _sendingBar.Cancel(true);
    _blockImage->Object().SetActive(true);
    Tween::Scale(_blockButton, Vec3(0), ButtonHideSeconds);
    // Raised after the slide, so the row that follows does not come in before this one has left.
    SlideTo(OutX, Ease::InBack, Action(this, [this] { OnBabyBlocked(ID); }));
}

// A missed row raises OnBabyBlocked just as a blocked one does, so its follow-up still comes.
void MessageLine::DisposeChat(Ref<GameObject> /*babyEmoji*/) {
    SetBlockButton(false);
    Tween::Delay(this, MissedPause,
                 [this] { SlideTo(OutX, Ease::InBack, Action(this, [this] { OnBabyBlocked(ID); })); });
}

void MessageLine::Dispose() {
    Tween::CancelOn(this);
    _blockButton->SetEnabled(false);
    // The bar's tweens belong to the emoji and the fill, not to the row, so CancelOn does not
    // cover them. Without these listeners a late arrival no longer slides the row or reports a
    // miss.
    _sendingBar.OnBarCompleted.Remove(this, &MessageLine::DisposeChat);
    _sendingBar.OnBarCompleted.Remove(this, &MessageLine::RaiseMissed);
}

void MessageLine::SlideTo(float x, Ease ease, Action then) {
    // The cached rectangle is set in OnCreate; the lookup serves a row asked to slide before that.
    RectTransform& row = _rectTransform ? *_rectTransform : RectTransform::Of(Object());
    const Vec2 from = row.AnchoredPosition();
    Tween::Value(this, from.x, x, SlideSeconds,
                 [row = Ref(&row), y = from.y](float at) {
                     row->SetAnchoredPosition({at, y});
                 })
        .SetEase(ease)
        .OnComplete(std::move(then));
}

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
