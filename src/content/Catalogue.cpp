#include "content/Catalogue.h"

#include "content/minigames/chatmaster/ChatMaster.h"
#include "content/minigames/dodgethief/DodgeThief.h"
#include "content/minigames/fitinthecloset/FitInTheCloset.h"
#include "content/minigames/idfather/IDFather.h"
#include "content/minigames/idmother/IDMother.h"
#include "content/minigames/liedetector/LieDetector.h"
#include "content/minigames/peeker/Peeker.h"
#include "content/minigames/reallifetinder/RealLifeTinder.h"

namespace content {
namespace {

struct Entry {
    MiniGameTypes kind;
    Template<MiniGameManager> (*makeTemplate)();
    /// An identifier's variant letter picks the game's level: a is the first.
    std::vector<LevelIDs> levels;
    /// Whether carelessness can lose its levels, which then open the second chance.
    bool canBeLost = false;
};

std::vector<Entry> Entries() {
    using enum LevelIDs;
    return {
        {MiniGameTypes::IDFather, IDFather, {Ba, Bb}, true},
        {MiniGameTypes::ChatMaster, ChatMaster, {Ea}, true},
        {MiniGameTypes::Peeker, Peeker, {La}, true},
        {MiniGameTypes::IDMother, IDMother, {Pa}, true},
        {MiniGameTypes::LieDetector, LieDetector, {Ta}, true},
        {MiniGameTypes::RealLifeTinder, RealLifeTinder, {Va}},
        {MiniGameTypes::FitInTheCloset, FitInTheCloset, {Na, Nb}, true},
        {MiniGameTypes::SugarMama, DodgeThief, {AAa, AAb}, true},
    };
}

}  // namespace

MiniGamesPrefabList MiniGames() {
    MiniGamesPrefabList list;
    for (const Entry& entry : Entries()) list.MiniGamePrefabs.push_back({entry.kind, entry.makeTemplate()});
    return list;
}

const LevelDataList& Levels() {
    static const LevelDataList all = [] {
        LevelDataList list;
        for (const Entry& entry : Entries()) {
            for (LevelIDs id : entry.levels) list.Levels.emplace_back(id, entry.kind, EnumName(id).back() - 'a');
        }
        return list;
    }();
    return all;
}

bool CanBeLost(MiniGameTypes kind) {
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.kind == kind && entry.canBeLost; });
}

}  // namespace content
