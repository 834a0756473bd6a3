#pragma once

#include "engine/ui/TextLabel.h"

namespace MiniGames::IDFather_Minigame::IDFather_Scripts {

/// The clues on one candidate's sheet.
struct ItemStage {
    std::vector<Ref<TextLabel>> _wrongItems, _trueItems;

    /// Strikes the wrong clues through.
    void MarkRed() const;
    /// Colours the true ones.
    void MarkGreen() const;
};

/// Marks a candidate's clues just after the stamp has landed.
class WrongItemHandler : public Component {
public:
    /// One for each candidate, in their order.
    std::vector<ItemStage> _stages;

    void MarkRed(int index);
    void MarkGreen(int index);
};

}  // namespace MiniGames::IDFather_Minigame::IDFather_Scripts
