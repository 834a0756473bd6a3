#pragma once

#include <memory>
#include <optional>
#include <string>

namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts {

struct TextContext;

/// One of the player's two answers, and where it leads.
struct Responses {
    std::string Response;
    /// Nodes are never changed once authored, so copies of a tree may share them. Null is a node with nothing to say.
    std::shared_ptr<const TextContext> NextContext;

    const TextContext& Next() const;
};
struct Truth : Responses {};
struct Lie : Responses {};

/// One node of the conversation: her message, and the two answers to it.
struct TextContext {
    std::string Message;
    /// The chat ends here, and the player is caught.
    bool LastMessage = false;
    std::optional<ChatMaster_Scripts::Truth> Truth;
    std::optional<ChatMaster_Scripts::Lie> Lie;

    bool HasBothAnswers() const { return Truth && Lie; }
};

inline const TextContext& Responses::Next() const {
    static const TextContext nothing;
    return NextContext ? *NextContext : nothing;
}

struct ConversationGroup {
    /// The current node.
    TextContext Data;
};

/// A whole conversation, as authored.
struct ConversationData {
    ConversationGroup Group;
};

}  // namespace MiniGames::ChatMaster_Minigame::ChatMaster_Scripts
