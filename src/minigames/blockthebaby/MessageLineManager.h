#pragma once

#include "minigames/blockthebaby/MessageLine.h"

namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts {

/// The chat: opens, sets the seven main lines sending, brings on a follow-up for each main line and an offline line for
/// each follow-up, and counts blocks and misses. The three lists pair by position.
class MessageLineManager : public Component {
public:
    /// Before the chat opens.
    static constexpr float OpenDelay = 4.5f, OpenSeconds = 0.25f;

    /// Scaled up from zero as the chat opens.
    Ref<GameObject> ChatScreen;
    ScoreBar _scoreBar;
    HeartLives _heartLives;
    std::vector<Ref<MessageLine>> _messageLines, _subMessageLines, _offlineMessageLines;

    void OpenChatScreen();
    /// Sets main lines 0 to 6 sending, each after its own delay.
    void PickRandomGirl();
    void GetNewMessage(int id);
    void GetOfflineMessage(int id);
    void GainScore();
    void LoseHealth(Ref<GameObject> babyEmoji);
    void FinishGame(bool isWin);
    void Dispose();

    /// The lines that count: the main ones and their follow-ups.
    int Total() const { return int(_messageLines.size() + _subMessageLines.size()); }
    int Score() const { return _score; }
    int Misses() const { return _index; }
    bool IsFinished() const { return _finished; }

protected:
    void OnCreate() override;

private:
    void Subscribe(MessageLine& line, void (MessageLineManager::*done)(int));

    bool _finished = false;
    int _index = 0, _score = 0;
};

}  // namespace MiniGames::BlocktheBaby_Minigame::BlocktheBaby_Scripts
