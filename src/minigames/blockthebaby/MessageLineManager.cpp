/*
 * Runs the chat from opening to result. Each finished main line brings in the follow-up at the
 * same position, and each finished follow-up an offline line. Blocks go to the score bar, and
 * misses shrink the total and send an emoji to a heart. Both can lead to FinishGame, which
 * detaches the rows before reporting the result.
 */
#include "minigames/blockthebaby/MessageLineManager.h"

#include "engine/Random.h"
#include "minigames/blockthebaby/BlockTheBabyMinigameManager.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {
namespace {

// The bounds of a random wait, drawn anew for each line.
struct Delays {
    float min, max;
};
/// When each main line starts sending after the chat has opened, in seconds.
constexpr Delays StartDelays[] = {{4, 7}, {1, 2}, {4, 7}, {1, 2}, {1, 2}, {4, 7}, {1, 2}};
constexpr float EmojiGrowSeconds = 0.4f, EmojiGrowth = 1.75f, EmojiFlightSeconds = 0.5f;

}  // namespace

void MessageLineManager::OnCreate() {
    for (int i = 0; i < std::ssize(_messageLines); ++i) {
        MessageLine& line = *_messageLines[i];
        line.Reset();
        // The ID comes back through OnBabyBlocked and is used as the index into the next list, so
        // it must equal the position.
        line.ID = i;
        Subscribe(line, &MessageLineManager::GetNewMessage);
    }
    for (int i = 0; i < std::ssize(_subMessageLines); ++i) {
        MessageLine& line = *_subMessageLines[i];
        line.Reset();
        line.ID = i;
        Subscribe(line, &MessageLineManager::GetOfflineMessage);
    }
    // Offline lines never send, so they have no events to subscribe to.
    for (int i = 0; i < std::ssize(_offlineMessageLines); ++i) {
        _offlineMessageLines[i]->Reset();
        _offlineMessageLines[i]->ID = i;
    }
    OpenChatScreen();
    _heartLives.OnNoHeartLeft.Add(this, &MessageLineManager::FinishGame);
}

void MessageLineManager::Subscribe(MessageLine& line, void (MessageLineManager::*done)(int)) {
    line.OnBabyBlocked.Add(this, done);
    line.OnBlockMissed.Add(this, &MessageLineManager::LoseHealth);
    line.ScoreGained.Add(this, &MessageLineManager::GainScore);
}

void MessageLineManager::OpenChatScreen() {
    Tween::Scale(ChatScreen, Vec3(1), OpenSeconds).SetDelay(OpenDelay).OnComplete(Action(this, [this] {
        if (GameObject* parent = ChatScreen->Parent()) parent->SetActive(true);
        PickRandomGirl();
        _scoreBar.Activate();
    }));
}

void MessageLineManager::PickRandomGirl() {
    // Stops at the shorter of the two lists; a main line beyond the delay table would not be
    // started.
    for (int i = 0; i < std::ssize(StartDelays) && i < std::ssize(_messageLines); ++i) {
        _messageLines[i]->StartSending(Random::Range(StartDelays[i].min, StartDelays[i].max));
    }
}

// Throws if there is no follow-up at this position, so that list must be at least as long as the
// main one.
void MessageLineManager::GetNewMessage(int id) {
    _subMessageLines.at(size_t(id))->SlideInChat(true);
}

void MessageLineManager::GetOfflineMessage(int id) {
    MessageLine& line = *_offlineMessageLines.at(size_t(id));
    line.SlideInChat(false);
    line.Offline();
}

void MessageLineManager::GainScore() {
    ++_score;
    // Misses lower the target: with 14 lines and 2 misses the bar gets 12, and the twelfth block
    // wins.
    _scoreBar.Update(Total() - _index);
    // The bar has already called the minigame manager's Finish for this win. FinishGame is still
    // needed to set _finished and dispose of the rows; its own Finish call is then ignored.
    if (_score >= Total() - _index) FinishGame(true);
}

void MessageLineManager::LoseHealth(Ref<GameObject> babyEmoji) {
    if (_finished) return;
    // _index counts misses at once, while hearts burst only when an emoji lands. A miss beyond the
    // number of hearts therefore has no heart to aim at and just stops the rows.
    if (_index >= std::ssize(_heartLives.Hearts)) {
        Dispose();
        return;
    }
    // Must run before the increment, since Denominate takes one off by itself.
    _scoreBar.Denominate(Total() - _index);
    ++_index;

    GameObject& emoji = *babyEmoji;
    // These tweens belong to the emoji, so they carry on while its row slides out or is disposed
    // of. The heart bursts 0.4 + 0.5 = 0.9 seconds after the miss.
    Tween::Scale(emoji, Vec3(EmojiGrowth), EmojiGrowSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete(Action(&emoji, [this, &emoji] {
            // Anchored positions compare only under one parent, so the emoji joins the hearts
            // before its start and target are read.
            emoji.SetParent(_heartLives.Hearts.front()->Object().Parent(), true);
            RectTransform& flying = RectTransform::Of(emoji);
            const Vec2 from = flying.AnchoredPosition(), to = Vec2(_heartLives.GetHeartPosition());
            Tween::Value(emoji, 0, 1, EmojiFlightSeconds, [flying = Ref(&flying), from, to](float t) {
                flying->SetAnchoredPosition(Math::Lerp(from, to, t));
            }).OnComplete(Action(&emoji, [this, &emoji] {
                _heartLives.HeartExplodeCallback();
                emoji.SetActive(false);
            }));
        }));
}

void MessageLineManager::FinishGame(bool isWin) {
    // The last heart and the last block can both lead here; the first one counts.
    if (_finished) return;
    _finished = true;
    Dispose();
    BlockTheBabyMinigameManager::Instance->Finish(isWin);
}

void MessageLineManager::Dispose() {
    for (const auto* lines : {&_messageLines, &_subMessageLines}) {
        for (const Ref<MessageLine>& line : *lines) {
            // A row has just one of these two handlers, depending on its list, so one of the
            // removals finds nothing.
            line->OnBabyBlocked.Remove(this, &MessageLineManager::GetNewMessage);
            line->OnBabyBlocked.Remove(this, &MessageLineManager::GetOfflineMessage);
            line->OnBlockMissed.Remove(this, &MessageLineManager::LoseHealth);
            line->Dispose();
        }
    }
}

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
