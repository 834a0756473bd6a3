/*
 * Holds one table that ties each mini-game kind to its template builder, its level identifiers and
 * whether it can be lost. The public functions are different views of that table: the prefab list,
 * the flat level list and the lookup for losing. A new game or level is therefore added in one
 * place. The table is rebuilt whenever it is asked for, and only the level list is kept.
 */
#include "content/Catalogue.h"

#include "content/minigames/amazingpervert/GardenParty.h"
#include "content/minigames/bathroomselfie/BathroomSelfie.h"
#include "content/minigames/blockthebaby/BlockTheBaby.h"
#include "content/minigames/cameramanchase/CameramanChase.h"
#include "content/minigames/chatmaster/ChatMaster.h"
#include "content/minigames/cheaterinspector/CheaterInspector.h"
#include "content/minigames/dartmyex/DartMyEx.h"
#include "content/minigames/dodgethief/DodgeThief.h"
#include "content/minigames/fingerprint/Fingerprint.h"
#include "content/minigames/fitinthecloset/FitInTheCloset.h"
#include "content/minigames/handledates/HandleDates.h"
#include "content/minigames/hospitalescape/HospitalEscape.h"
#include "content/minigames/houserobbery/HouseRobbery.h"
#include "content/minigames/idfather/IDFather.h"
#include "content/minigames/idmother/IDMother.h"
#include "content/minigames/liedetector/LieDetector.h"
#include "content/minigames/notthefather/NotTheFather.h"
#include "content/minigames/onenightescaper/OneNightEscaper.h"
#include "content/minigames/peeker/Peeker.h"
#include "content/minigames/phonegallery/PhoneGallery.h"
#include "content/minigames/reallifetinder/RealLifeTinder.h"
#include "content/minigames/ropedrop/RopeDrop.h"
#include "content/minigames/shirtcleaning/ShirtCleaning.h"
#include "content/minigames/slapking/SlapKing.h"
#include "content/minigames/stealthmaster/StealthMaster.h"
#include "content/minigames/sugardaddy/SugarDaddy.h"
#include "content/minigames/suspiciouspartner/SuspiciousPartner.h"
#include "content/minigames/tattooerase/TattooErase.h"

namespace content {
namespace {

// Filled by position in the table, so the order of the fields matters. A row that leaves out the
// last value gets false, as CheaterInspector's does.
struct Entry {
    MiniGameTypes kind;
    Template<MiniGameManager> (*makeTemplate)();
    /// An identifier's variant letter picks the game's level: a is the first.
    std::vector<LevelIDs> levels;
    /// Whether carelessness can lose its levels, which then open the second chance.
    bool canBeLost = false;
};

// The kind and the builder need not share a name: RopeEscape is built by RopeDrop, and SugarMama
// by DodgeThief. The standalone scenes are looked up by the kind's name, so "RopeEscape" finds a
// game and "RopeDrop" does not.
std::vector<Entry> Entries() {
    using enum LevelIDs;
    // One game a line, in the order of the kinds.
    // clang-format off
    return {
        {MiniGameTypes::NotTheFather, NotTheFather, {Aa, Ab, Ac}},
        {MiniGameTypes::IDFather, IDFather, {Ba, Bb}, true},
        {MiniGameTypes::SuspiciousPartner, SuspiciousPartner, {Ca, Cb}},
        {MiniGameTypes::CameramanChase, CameramanChase, {Da}},
        {MiniGameTypes::ChatMaster, ChatMaster, {Ea}, true},
        {MiniGameTypes::HandleDates, HandleDates, {Fa, Fb}, true},
        {MiniGameTypes::RopeEscape, RopeDrop, {Ga}, true},
        {MiniGameTypes::StealthMaster, StealthMaster, {Ha, Hb, Hc}, true},
        {MiniGameTypes::ShirtCleaning, ShirtCleaning, {Ia}, true},
        {MiniGameTypes::HideTheEvidence, HouseRobbery, {Ja}},
        {MiniGameTypes::GalleryClean, PhoneGallery, {Ka, Kb}, true},
        {MiniGameTypes::Peeker, Peeker, {La}, true},
        {MiniGameTypes::BlockTheBaby, BlockTheBaby, {Ma, Mb, Mc}, true},
        {MiniGameTypes::FitInTheCloset, FitInTheCloset, {Na, Nb}, true},
        {MiniGameTypes::CheaterInspector, CheaterInspector, {Oa, Ob, Oc}},
        {MiniGameTypes::IDMother, IDMother, {Pa}, true},
        {MiniGameTypes::AmazingPervert, GardenParty, {Qa}, true},
        {MiniGameTypes::SugarDaddy, SugarDaddy, {Ra}},
        {MiniGameTypes::SlapKing, SlapKing, {Sa}, true},
        {MiniGameTypes::LieDetector, LieDetector, {Ta}, true},
        {MiniGameTypes::HospitalEscape, HospitalEscape, {Ua, Ub}, true},
        {MiniGameTypes::RealLifeTinder, RealLifeTinder, {Va}},
        {MiniGameTypes::BathroomSelfie, BathroomSelfie, {Wa}},
        {MiniGameTypes::OneNightEscaper, OneNightEscaper, {Xa, Xb}, true},
        {MiniGameTypes::Fingerprint, Fingerprint, {Ya}},
        {MiniGameTypes::TattooErase, TattooErase, {Za}},
        {MiniGameTypes::SugarMama, DodgeThief, {AAa, AAb}, true},
        {MiniGameTypes::DartMyEx, DartMyEx, {ABa}},
    };
    // clang-format on
}

}  // namespace

// Calls every builder in the table on each call, so keep the result rather than asking again in a
// loop.
MiniGamesPrefabList MiniGames() {
    MiniGamesPrefabList list;
    for (const Entry& entry : Entries()) list.MiniGamePrefabs.push_back({entry.kind, entry.makeTemplate()});
    return list;
}

const LevelDataList& Levels() {
    // Built once, at the first call, and kept until the program ends, so callers may hold on to
    // the reference. Initialisation of a local static is thread-safe.
    static const LevelDataList all = [] {
        LevelDataList list;
        for (const Entry& entry : Entries()) {
            // The level number comes from the identifier's last character: Ha gives 0, Hc gives 2,
            // and AAb gives 'b' - 'a' = 1. An identifier must therefore end in a lower-case
            // letter, and renaming one can change which level it opens.
            for (LevelIDs id : entry.levels) list.Levels.emplace_back(id, entry.kind, EnumName(id).back() - 'a');
        }
        return list;
    }();
    return all;
}

bool CanBeLost(MiniGameTypes kind) {
    // A kind that is not in the table gives false.
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return entry.kind == kind && entry.canBeLost; });
}

}  // namespace content
