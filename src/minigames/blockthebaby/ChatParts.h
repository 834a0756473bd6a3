#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {

/// The bar along which a line's baby emoji travels while the line sends.
struct SendingBar {
    /// Where the emoji starts and ends, in anchored x.
    static constexpr float StartX = -155, EndX = 155;

    /// The emoji has arrived; carries its object.
    Event<Ref<GameObject>> OnBarCompleted;
    Ref<GameObject> Group;
    Ref<Image> BabyEmoji;
    /// Its fill runs from 0 to 1.
    Ref<Image> FillBar;

    void Set() const { Group->SetActive(true); }
    void Reset();
    void ResetBabyEmoji() const;
    /// Sends over `time` seconds, unless it has sent already.
    void Tick(float time);
    /// Stops the fill where it is, and the emoji too when asked.
    void Cancel(bool cancelBabyEmoji);

    bool MessageSent() const { return _messageSent; }

private:
    bool _messageSent = false;
    Tween _fillTween;
};

/// The three hearts; a missed line's emoji flies to the next one and bursts it.
struct HeartLives {
    /// Raised with false as the third heart bursts.
    Event<bool> OnNoHeartLeft;
    std::vector<Ref<RectTransform>> Hearts;
    /// One for each heart, switched off until it bursts.
    std::vector<Ref<ParticleSystem>> Particles;
    /// The heart the next flying emoji aims at.
    int Index = 0;

    /// Where the next emoji should fly, in the hearts' parent; moves on to the heart after it.
    Vec3 GetHeartPosition();
    void HeartExplodeCallback();
    void LoseLive() const;

    int Burst() const { return _callbackIndex; }

private:
    int _callbackIndex = 0;
};

/// Counts the blocks against the lines that can still be blocked.
struct ScoreBar {
    Ref<GameObject> _group;
    Ref<Image> _bar;
    Ref<Text> _scoreText;
    int Denominator = 0;

    /// Pops the bar in.
    void Activate() const;
    /// One more block, out of `denominator`; all of them wins.
    void Update(int denominator);
    /// One fewer line to block, now `denominator` - 1; when the blocks already reach that, the game is lost.
    void Denominate(int denominator);

    int Score() const { return _score; }

private:
    int _score = 0;
};

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
