#include "minigames/phonegallery/PhoneGallery.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

namespace rules = MiniGames::PhoneGalleryClean;

/// Whether the photo shows that it must go: it pulses red.
bool LooksGuilty(rules::PhoneGallery_PicBehaviour& pic) {
    GameObject* alarm = pic._animator ? pic._animator->Object().Find("Alarm") : nullptr;
    return alarm && alarm->ActiveInHierarchy();
}

/// Picks the first red photo and deletes it. Out to lose, it deletes a harmless one and then dawdles.
bool Play(Player& player) {
    const Ref<rules::PhoneGalleryClean_GamePlay> game = Scene::Find<rules::PhoneGalleryClean_GamePlay>();
    const Ref<rules::PhoneGallery_PhoneScreen> screen = game ? game->CurrentLevel() : nullptr;
    if (!screen || screen->_timeEnds || !screen->TouchEnabled()) return false;
    if (screen->SikintiliPhotoDeleted() == screen->TotalSikintiliPhotoCount()) return false;
    const auto& photos = screen->RemainedPhotos();
    if (player.WantsToLose && (photos.size() < screen->CorrectPositions().size() ||
                               std::ranges::none_of(photos, [](const auto& pic) { return LooksGuilty(*pic); })))
        return false;

    for (const Ref<rules::PhoneGallery_PicBehaviour>& pic : photos) {
        if (LooksGuilty(*pic) == player.WantsToLose) continue;
        if (pic->IsButtonShown()) return player.Tap(pic->_deleteButton.Get());
        if (!player.Tap(pic.Get())) return false;
        // A look at the photo before the verdict.
        player.Wait(0.6f);
        return true;
    }
    return false;
}

const RegisterBot bot(MiniGameTypes::GalleryClean, Play);

}  // namespace
}  // namespace playtest
