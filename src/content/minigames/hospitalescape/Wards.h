#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/places/Plan.h"
#include "minigames/hospitalescape/HospitalEscapeNurseBehaviour.h"

/// The hospitals of the escape, apart from the set that shows them. Rooms are 6 wide and 8 deep, in a row along +z;
/// each is given in its own frame, centred on its floor, its door in the far wall.
namespace content::hospital {

inline constexpr float RoomWidth = 6, RoomDepth = 8, WallThickness = 0.3f;
inline constexpr float Pitch = RoomDepth + WallThickness;

struct Nurse {
    MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts::StartStatus status;
    Vec2 at;
    /// Her heading at the start, in degrees about y; 0 looks along +z, 180 at the camera.
    float facing = 180;
    /// Walk points, or for a look-around the headings she turns to, the first of them the blind one.
    std::vector<Vec2> points;
    std::vector<float> looks;
    float pause = 1;
    /// She stands at the door, and walks `points` once the patient changes clothes.
    bool guard = false;
    /// Her sight on the floor in front of her: its width, and how far it reaches.
    Vec2 sight{1.5f, 2.4f};
};

struct Thing {
    std::string name;
    Vec2 at;
};

struct Furniture {
    enum class Kind { Bed, Drip, Trolley, Screen, Desk, Chairs, Plant, Cabinet, Sign, Partition };
    Kind kind;
    Vec2 at;
    float turned = 0;
    /// Solid; a partition's far end.
    bool solid = true;
    Vec2 to{0};
};

struct Room {
    std::string name;
    float doorX;
    /// The door slides open by itself, instead of swinging on a hinge.
    bool slidingDoor = false;
    std::optional<Vec2> key;
    std::vector<Nurse> nurses;
    std::optional<Vec2> nurseOutfit, thiefOutfit;
    /// Worth taking, for one in the thief's outfit.
    std::vector<Thing> loot;
    /// Wet floor: a stroke that runs into it sends the patient back.
    std::vector<Vec2> puddles;
    std::vector<Furniture> furniture;
    Color rug = kit::palette::Mint;
};

struct Ward {
    std::string name;
    kit::PlanStyle style;
    /// Where the patient starts, in the first room.
    Vec2 start;
    std::vector<Room> rooms;
};

/// The night shift: a patrol, a dozing desk nurse, a nurse who looks about, and a guard at the way out.
Ward NightShift();
/// Visiting hours: the storeroom, a busy ward with a wet floor, and the lobby.
Ward VisitingHours();

}  // namespace content::hospital
