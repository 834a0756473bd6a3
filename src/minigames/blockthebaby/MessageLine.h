#pragma once

#include "engine/ui/Button.h"
#include "minigames/blockthebaby/ChatParts.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {

/// One row of the chat. Once told to, it sends: its emoji travels the bar, and its Block button shows until the
/// emoji arrives. Blocked or missed, it slides out and says so.
class MessageLine : public Component {
public:
    /// What the row shows: online, offline, or sending.
    struct Status {
        Ref<GameObject> OnlineGroup, OfflineGroup, Sending;

        void Change(bool sending) const;
        void Reset() const { Change(false); }
        void Set() const { Change(true); }
        void Offline() const;
    };

    /// Where rows go when they leave, in anchored x.
    static constexpr float OutX = -730;
    /// The range of `SendingSpeed`, in seconds.
    static constexpr float FastestSend = 3, SlowestSend = 8;

    /// Blocked.
    Event<> ScoreGained;
    /// Done, blocked or missed; carries `ID`.
    Event<int> OnBabyBlocked;
    /// The emoji arrived; carries its object.
    Event<Ref<GameObject>> OnBlockMissed;

    /// Its position in its list.
    int ID = 0;
    /// Seconds the bar takes.
    float SendingSpeed = 0;
    Ref<Button> _blockButton;
    /// Shown once blocked.
    Ref<Image> _blockImage;
    Status _status;
    SendingBar _sendingBar;

    void Reset();
    void SetBlockButton(bool value) const;
    /// Starts sending after `delay` seconds, unless the line is disposed of first.
    void StartSending(float delay);
    void Shake() const;
    /// Slides into its place, then sends when asked.
    void SlideInChat(bool startSending);
    /// The Block button's first listener.
    void SlideOutChat();
    /// What a miss does to the row.
    void DisposeChat(Ref<GameObject> babyEmoji);
    /// The Block button's second listener.
    void GainScore() { ScoreGained(); }
    void Offline() const { _status.Offline(); }
    /// Stops everything it has pending and ignores its button.
    void Dispose();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void RaiseMissed(Ref<GameObject> babyEmoji) { OnBlockMissed(babyEmoji); }
    void SlideTo(float x, Ease ease, Action then);

    Ref<RectTransform> _rectTransform;
};

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
