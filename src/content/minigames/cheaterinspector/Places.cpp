/*
 * Describes three party rooms as plain data: what builds and dresses each one, how large it is,
 * and who stands where. AddPlace in the inspector scene turns a Place into objects by running its
 * room and dress functions, putting colliders at its bounds and then adding the people. Each
 * couple's last two numbers are its turn in degrees and the seconds it waits before its first
 * cycle.
 */
#include "content/minigames/cheaterinspector/Places.h"

#include "content/kit/people/Cast.h"
#include "content/kit/people/Clips.h"
#include "content/kit/places/Props.h"
#include "engine/render/MeshRenderer.h"

namespace content::inspector {
namespace {

using namespace kit;
using namespace kit::palette;

// For places without extra decoration: AddPlace calls dress unconditionally, so the field needs a
// real function.
void Nothing(GameObject& /*root*/) {}

// Merges all the decoration into one mesh drawn by a single renderer. The mesh is built on the
// first call and kept for later ones. The mugs take their height from the table's constant, so
// they follow it if it changes.
void Streamers(GameObject& root) {
    static const MeshPtr decor = MeshBuilder()
                                     .Append({{0, 3.1f, 2.95f}}, *props::Bunting(5))
                                     .Append({{-2.2f, 0, 2.4f}}, *props::Balloons())
                                     .Append({{2.3f, 0, 2.2f}}, *props::Balloons())
                                     .Append({{-0.2f, 0, 2.3f}}, *props::Table({1.4f, 0.7f}, Pink))
                                     .Append({{-0.45f, props::TableHeight + 0.06f, 2.3f}}, *props::Mug(Gold))
                                     .Append({{0.1f, props::TableHeight + 0.06f, 2.25f}}, *props::Mug(Blue))
                                     .Build();
    root.Child("Party").Add<MeshRenderer>(decor);
}

// Adds two plants, one on each side at the back, merged and kept in the same way as the streamers.
void Candles(GameObject& root) {
    static const MeshPtr decor = MeshBuilder()
                                     .Append({{-2.3f, 0, 2.4f}}, *props::Plant(Gold))
                                     .Append({{2.3f, 0, 2.4f}}, *props::Plant(Violet))
                                     .Build();
    root.Child("Dressing").Add<MeshRenderer>(decor);
}

}  // namespace

// Waits of 0, 2.2 and 4.4 seconds make the couples flirt in the order listed, first at about 3.6,
// 5.8 and 8 seconds.
Place BusyCafe() {
    return {
        .name = "Busy cafe",
        .room = Cafe,
        .mood = Mood::Peach,
        .backWall = 3.4f,
        .halfWidth = 4,
        .couples = {{cast::Chad, cast::Roxy, {-1.9f, 0, 0.6f}, 0, 0},
                    {cast::Dex, cast::Mei, {0.1f, 0, 2.1f}, 0, 2.2f},
                    {cast::Bruno, cast::Tina, {1.85f, 0, 0.8f}, -20, 4.4f}},
        .bystanders = {{cast::Granny, {-2.85f, 0, 1.6f}, -90, clips::Sit()},
                       {cast::Eugene, {2.6f, 0, 2.75f}, 0, clips::Browse()}},
        .dress = Nothing,
    };
}

// The waits keep the 2.2-second spacing but start at 1.2, so the first flirt comes at 4.8 seconds.
Place CandlelitRestaurant() {
    return {
        .name = "Candlelit restaurant",
        .room = Restaurant,
        .mood = Mood::Lilac,
        .backWall = 3,
        .halfWidth = 3.5f,
        .couples = {{cast::Reginald, cast::Lola, {-1.25f, 0, 1.2f}, 10, 1.2f},
                    {cast::Mike, cast::Roxy, {0.05f, 0, 2.3f}, 0, 3.4f},
                    {cast::Chad, cast::Mei, {1.35f, 0, 1.2f}, -10, 5.6f}},
        .bystanders = {{cast::Doctor, {-1.95f, 0, 2}, -90, clips::Sit()},
                       {cast::Granny, {1.95f, 0, 2}, 90, clips::Sit()},
                       {cast::Officer, {2.6f, 0, 2.5f}, -20, clips::Clap()}},
        .dress = Candles,
    };
}

// The shallowest room: its back wall is at 2.4, so nobody stands deeper than 2. Keep new people in
// front of the wall here.
Place OfficeParty() {
    return {
        .name = "Office party",
        .room = Office,
        .mood = Mood::Mint,
        .backWall = 2.4f,
        .halfWidth = 3.5f,
        .couples = {{cast::Eugene, cast::Tina, {-1.6f, 0, 1.0f}, 15, 0.6f},
                    {cast::Dex, cast::Lola, {0.0f, 0, 1.65f}, 0, 2.8f},
                    {cast::Bruno, cast::Roxy, {1.65f, 0, 1.0f}, -15, 5}},
        .bystanders = {{cast::Mike, {-2.5f, 0, 1.9f}, 10, clips::Dance()},
                       {cast::Granny, {0.95f, 0, 2.0f}, -10, clips::Cheer()},
                       {cast::Nurse, {2.5f, 0, 1.7f}, -40, clips::Dance()}},
        .dress = Streamers,
    };
}

}  // namespace content::inspector
