#include <deque>
#include <map>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "minigames/hospitalescape/HospitalEscapeMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::HospitalEscape_Minigame::HospitalEscape_Scripts;

constexpr float PatientRadius = 0.4f;
/// Room kept from every sight, past the patient's own width.
constexpr float Caution = 0.25f;
/// What the patient walks a second, and the game time that passes before it sets off.
constexpr float WalkSpeed = 4, Lead = 0.45f;
/// How far the finger goes in a frame: a brisk stroke.
constexpr float PixelsPerFrame = 24;
constexpr float Reached = 0.12f;

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

struct Pose {
    Vec2 at;
    float heading;
};

/// Where a nurse is, and is going: what she will see over the next few seconds.
struct Watch {
    Ref<HospitalEscapeNurseBehaviour> nurse;
    /// Game time at which she was last seen to arrive somewhere, and where.
    float arrived = -1;
    Vec2 lastAt{1e6f};
};

struct Ward {
    Ref<HospitalEscapeLevelManager> level;
    std::vector<Watch> watches;
    /// Where each nurse stood when the level began, the start of her first leg.
    std::map<const HospitalEscapeNurseBehaviour*, Vec2> starts;
};

Ward& Current() {
    static Ward ward;
    return ward;
}

float HeadingTo(Vec2 from, Vec2 to) {
    return std::atan2(to.x - from.x, to.y - from.y) * Math::RadToDeg;
}

/// A nurse turning on the spot over a second, in samples.
void AddTurn(std::vector<std::pair<float, Pose>>& poses, float t, Vec2 at, float from, float to) {
    const float turn = Math::DeltaAngle(from, to);
    for (int i = 0; i <= 5; ++i) {
        const float share = float(i) / 5;
        poses.push_back({t + share * HospitalEscapeNurseBehaviour::TurnSeconds, {at, from + turn * share}});
    }
}

/// The poses a patrolling nurse takes from now until `horizon` seconds of game time on, sampled.
std::vector<std::pair<float, Pose>> Foresee(const Watch& watch, const Ward& ward, float horizon) {
    const HospitalEscapeNurseBehaviour& nurse = *watch.nurse;
    const GameObject& self = nurse.Object();
    const Vec2 at = Flat(self.Position());
    const float heading = self.Euler().y;
    std::vector<std::pair<float, Pose>> poses{{0.f, {at, heading}}};
    const auto& points = nurse._patrolPoints;
    const int count = int(points.size());
    if (!nurse.IsPatrolling || count == 0 || nurse.StartStatus == StartStatus::LookAround) return poses;

    const auto point = [&](int index) { return Flat(points[size_t(((index % count) + count) % count)]->Position()); };
    int index = nurse.PatrolIndex();
    Vec2 target = point(index - 1);
    const auto start = ward.starts.find(&nurse);
    Vec2 from = index >= 2 || start == ward.starts.end() ? point(index - 2) : start->second;
    float t = 0;
    Vec2 position = at;
    float legHeading = glm::distance(from, target) > 0.01f ? HeadingTo(from, target) : heading;
    // Still turning into the leg she is on.
    AddTurn(poses, 0, at, heading, legHeading);
    if (glm::distance(at, target) < 0.01f) {
        // Waiting at a point: the rest of the pause, as far as it was seen.
        const float waited = watch.arrived >= 0 ? Time::Now() - watch.arrived : 0;
        t = std::max(0.f, nurse._delayTime - waited);
        poses.push_back({t, {at, heading}});
        from = target;
        target = point(index);
        ++index;
        const float previous = legHeading;
        legHeading = HeadingTo(from, target);
        AddTurn(poses, t, at, previous, legHeading);
    }
    while (t < horizon) {
        const float length = glm::distance(from, target);
        const float speed = std::max(length / HospitalEscapeNurseBehaviour::WalkSeconds, 0.01f);
        const float left = glm::distance(position, target) / speed;
        for (float step = 0.2f; step < left && t + step < horizon; step += 0.2f) {
            const Vec2 p = position + (target - position) * (step / left);
            poses.push_back({t + step, {p, legHeading}});
        }
        t += left;
        poses.push_back({t, {target, legHeading}});
        t += nurse._delayTime;
        poses.push_back({t, {target, legHeading}});
        position = from = target;
        target = point(index);
        ++index;
        const float previous = legHeading;
        legHeading = HeadingTo(from, target);
        AddTurn(poses, t, from, previous, legHeading);
    }
    return poses;
}

/// Whether a point of the floor is inside the sight of a nurse in that pose, grown by the patient and some caution.
bool Sees(const HospitalEscapeNurseBehaviour& nurse, Pose pose, Vec2 at, float grow) {
    const auto* box = dynamic_cast<const BoxCollider*>(nurse.Sight().Get());
    if (!box) return false;
    const float turn = pose.heading * Math::DegToRad;
    const Vec2 d = at - pose.at;
    // Into her own frame: x to her right, y ahead.
    const Vec2 local{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    const Vec2 gap = glm::abs(local - Vec2(box->Center.x, box->Center.z)) - Vec2(box->Size.x, box->Size.z) / 2.f;
    return gap.x < grow && gap.y < grow;
}

class Floor {
public:
    Floor(const HospitalEscapeLevelManager& level, const Stage& stage, const Ward& ward, bool careless)
        : _level(level), _stage(stage), _ward(ward), _careless(careless) {
        const auto& drawer = *stage.PathDrawer;
        for (const auto* node : level.Object().GetAllInChildren<HospitalEscapePathNodeBehaviour>()) {
            const Vec2 at = Flat(node->Object().Position());
            if (at.x < drawer.MinX - 0.3f || at.x > drawer.MaxX + 0.3f || at.y < drawer.MinZ - 0.3f ||
                at.y > drawer.MaxZ + 0.3f) {
                continue;
            }
            _cells.push_back(at);
        }
        for (const auto* collider : level.Object().GetAllInChildren<Collider>()) {
            if (collider->IsTrigger && collider->Object().Tag == "Respawn") _puddles.push_back(collider);
        }
    }

    /// Cells that a stroke must keep off: sights, wet floor, and pick-ups that would end it before the goal.
    bool Avoided(Vec2 at, float when, const HospitalEscapeCollectableObject* goal) const {
        for (const Collider* puddle : _puddles) {
            const Vec3 c = puddle->WorldCenter();
            const auto* box = dynamic_cast<const BoxCollider*>(puddle);
            const Vec2 half = box ? Vec2(box->Size.x, box->Size.z) / 2.f : Vec2(0.6f);
            const Vec2 gap = glm::abs(at - Flat(c)) - half;
            if (gap.x < 0.3f && gap.y < 0.3f) return true;
        }
        const auto ends = [&](const HospitalEscapeCollectableObject* pickup) {
            if (!pickup || pickup == goal || !pickup->Object().ActiveInHierarchy()) return false;
            return glm::distance(at, Flat(pickup->Object().Position())) < 0.85f;
        };
        for (const auto& outfit : _stage.Outfits) {
            if (outfit && !outfit->IsCollected && ends(outfit.Get())) return true;
        }
        for (const auto* pickup : _level.Object().GetAllInChildren<HospitalEscapeCollectableObject>()) {
            if (pickup->Collectable == Collectable::Door && ends(pickup)) return true;
        }
        return !_careless && Dangerous(at, when);
    }

    bool Dangerous(Vec2 at, float when) const {
        const auto& patient = *_level.EscaperBehaviour;
        if (patient.Outfit == Outfit::Nurse) return false;
        const float grow = PatientRadius + Caution;
        for (const Watch& watch : _ward.watches) {
            const HospitalEscapeNurseBehaviour& nurse = *watch.nurse;
            const auto sight = nurse.Sight();
            if (nurse.StartStatus == StartStatus::LookAround && nurse.IsPatrolling) {
                // She turns every so often; every direction but the first is watched.
                const Vec2 p = Flat(nurse.Object().Position());
                if (sight && sight->Enabled() && Sees(nurse, {p, nurse.Object().Euler().y}, at, grow)) return true;
                const auto& looks = nurse._patrolPoints;
                const size_t count = looks.size();
                for (size_t i = 0; i < count; ++i) {
                    // Turning away from the first direction she is still blind; every other turn sees.
                    const float from = looks[i]->Euler().y, to = looks[(i + 1) % count]->Euler().y;
                    const float turn = Math::DeltaAngle(from, to);
                    for (int k = i == 0 ? 5 : 0; k <= 5; ++k) {
                        if (Sees(nurse, {p, from + turn * float(k) / 5}, at, grow)) return true;
                    }
                }
                continue;
            }
            const bool blinded = nurse.RadarLight && nurse.RadarLight->GetColor() != nurse.DefaultColor;
            if (!nurse.IsPatrolling && (!sight || !sight->Enabled() || blinded)) continue;
            if (nurse.IsPatrolling && blinded) continue;
            // Where the pen goes, soon after the stroke begins, and where the patient walks, later.
            for (const auto& [time, pose] : Foresee(watch, _ward, when + 1.2f)) {
                if ((time < 0.6f || std::abs(time - when) < 0.9f) && Sees(nurse, pose, at, grow)) return true;
            }
            if (!nurse.IsPatrolling &&
                Sees(nurse, {Flat(nurse.Object().Position()), nurse.Object().Euler().y}, at, grow)) {
                return true;
            }
        }
        return false;
    }

    /// The cells from `from` to `to`, over floor that stays safe while the patient walks it; empty when there is none.
    std::vector<Vec2> Route(Vec2 from, Vec2 to, float setOff, const HospitalEscapeCollectableObject* goal) const {
        if (_cells.empty()) return {};
        const int start = Nearest(from), finish = Nearest(to);
        std::vector<int> cameFrom(_cells.size(), -1);
        std::vector<float> arrival(_cells.size(), 0);
        std::deque<int> open{start};
        cameFrom[start] = start;
        arrival[start] = setOff;
        while (!open.empty() && cameFrom[finish] < 0) {
            const int cell = open.front();
            open.pop_front();
            for (int next = 0; next < int(_cells.size()); ++next) {
                if (cameFrom[next] >= 0) continue;
                const float step = glm::distance(_cells[cell], _cells[next]);
                // Side by side only: a diagonal step would clip a third cell and queue it too.
                if (step > 0.6f) continue;
                const float when = arrival[cell] + step / WalkSpeed;
                if (next != finish && Avoided(_cells[next], when, goal)) continue;
                cameFrom[next] = cell;
                arrival[next] = when;
                open.push_back(next);
            }
        }
        if (cameFrom[finish] < 0) return {};
        std::vector<Vec2> route;
        for (int cell = finish; cell != start; cell = cameFrom[cell]) route.push_back(_cells[cell]);
        std::ranges::reverse(route);
        return route;
    }

private:
    int Nearest(Vec2 at) const {
        int best = 0;
        for (int i = 1; i < int(_cells.size()); ++i) {
            if (glm::distance(_cells[i], at) < glm::distance(_cells[best], at)) best = i;
        }
        return best;
    }

    const HospitalEscapeLevelManager& _level;
    const Stage& _stage;
    const Ward& _ward;
    bool _careless;
    std::vector<Vec2> _cells;
    std::vector<const Collider*> _puddles;
};

/// The next thing to make for, and whether the stroke goes on to the door after it.
struct Goal {
    Ref<HospitalEscapeCollectableObject> pickup;
    bool thenDoor = false;
};

Ref<HospitalEscapeCollectableObject> DoorOf(const HospitalEscapeLevelManager& level, const Stage& stage) {
    HospitalEscapeCollectableObject* best = nullptr;
    const Vec2 exit = Flat(stage.ExitWayStart->Position());
    for (auto* pickup : level.Object().GetAllInChildren<HospitalEscapeCollectableObject>()) {
        if (pickup->Collectable != Collectable::Door) continue;
        if (!best || glm::distance(Flat(pickup->Object().Position()), exit) <
                         glm::distance(Flat(best->Object().Position()), exit)) {
            best = pickup;
        }
    }
    return best;
}

Goal ChooseGoal(const HospitalEscapeLevelManager& level, const Stage& stage) {
    const auto& patient = *level.EscaperBehaviour;
    for (const auto& outfit : stage.Outfits) {
        if (!outfit || outfit->IsCollected) continue;
        const bool needed = outfit->Collectable == Collectable::NurseOutfit && stage.IsPoliceHoldingDoor &&
                            patient.Outfit != Outfit::Nurse;
        const bool fun = outfit->Collectable == Collectable::ThiefOutfit && patient.Outfit == Outfit::Prisoner;
        if (needed || fun) return {outfit};
    }
    if (patient.Outfit == Outfit::Thief) {
        for (const auto& loot : stage.Stealables) {
            if (loot && !loot->IsCollected && loot->Object().LocalScale().x > 0.5f) return {loot};
        }
    }
    if (stage.HasKeyOnStage && !patient.HasKey && stage.Key && !stage.Key->IsCollected) return {stage.Key, true};
    return {DoorOf(level, stage)};
}

bool ReadyToDraw(const HospitalEscapeMinigameManager& game, const HospitalEscapeLevelManager& level,
                 const Stage& stage) {
    const auto& patient = *level.EscaperBehaviour;
    const auto* surface = game._inputManager->Object().Get<Image>();
    return surface && surface->Enabled() && stage.PathDrawer->_enable && !patient.Traversing && !patient.Unlocking &&
           !patient.IsCaught && !patient.IsEscaped && !Tween::IsTweening(patient.Object()) &&
           !Tween::IsTweening(game._camera->Object());
}

void WatchNurses(Ward& ward) {
    for (Watch& watch : ward.watches) {
        const Vec2 at = Flat(watch.nurse->Object().Position());
        if (glm::distance(at, watch.lastAt) > 0.001f) {
            watch.arrived = -1;
        } else if (watch.arrived < 0) {
            watch.arrived = Time::Now();
        }
        watch.lastAt = at;
    }
}

Vec2 ScreenOf(const Camera& camera, Vec3 world) {
    return camera.WorldToScreenPoint(world);
}

/// Draws along the route by moving the finger so that the pen follows, until the route ends or a walk begins.
void Draw(Player& player, const HospitalEscapeMinigameManager& game, const HospitalEscapeLevelManager& level,
          const Stage& stage, const std::vector<Vec2>& route) {
    const Ref<HospitalEscapePathDrawer> pen = stage.PathDrawer;
    const Ref<HospitalEscape_EscaperCharacterBehaviour> patient = level.EscaperBehaviour;
    Vec2 finger = ScreenOf(*game._camera, pen->Object().Position());
    finger = glm::clamp(finger, Vec2(60, 260), Vec2(Screen::Width() - 60, Screen::Height() - 260));
    player.Press(finger);
    const auto walking = [&] { return !pen || !patient || !pen->_enable || patient->Traversing; };
    for (const Vec2 waypoint : route) {
        int stalled = 0;
        for (int frame = 0; frame < 90 && !walking(); ++frame) {
            const Vec2 gap = waypoint - Flat(pen->Object().Position());
            if (glm::length(gap) < Reached) break;
            Vec2 pixels = gap / pen->_stepSize;
            if (glm::length(pixels) > PixelsPerFrame) pixels *= PixelsPerFrame / glm::length(pixels);
            const Vec2 before = Flat(pen->Object().Position());
            finger += pixels;
            player.MoveTo(finger, 1.f / 60);
            if (pen && glm::distance(before, Flat(pen->Object().Position())) < 0.005f && ++stalled > 12) break;
        }
        if (walking()) break;
    }
    player.Release();
}

bool Play(Player& player) {
    Ward& ward = Current();
    const Ref<HospitalEscapeMinigameManager> game = HospitalEscapeMinigameManager::Instance;
    const Ref<HospitalEscapeLevelManager> level = game ? game->CurrentLevel() : nullptr;
    if (!level || !level->Object().ActiveInHierarchy() || !level->EscaperBehaviour) return false;
    if (ward.level != level) {
        ward = {level, {}, {}};
        for (const auto& nurse : level->_polices) {
            ward.watches.push_back({nurse});
            ward.starts[nurse.Get()] = Flat(nurse->Object().Position());
        }
    }
    WatchNurses(ward);
    const auto& patient = *level->EscaperBehaviour;
    if (patient.IsCaught || patient.IsEscaped) return false;
    const Stage& stage = level->CurrentStage();
    if (!ReadyToDraw(*game, *level, stage)) {
        player.Wait(0.05f);
        return true;
    }

    const Floor floor(*level, stage, ward, player.WantsToLose);
    const Vec2 from = Flat(stage.PathDrawer->Object().Position());
    if (player.WantsToLose) {
        // Careless: strolls straight up to the nearest nurse to ask the way out.
        const HospitalEscapeNurseBehaviour* nearest = nullptr;
        for (const auto& nurse : level->_polices) {
            const auto sight = nurse->Sight();
            if (!sight || !sight->Enabled()) continue;
            if (!nearest || glm::distance(from, Flat(nurse->Object().Position())) <
                                glm::distance(from, Flat(nearest->Object().Position()))) {
                nearest = nurse.Get();
            }
        }
        if (!nearest) {
            player.Wait(0.2f);
            return true;
        }
        const auto route = floor.Route(from, Flat(nearest->Sight()->WorldCenter()), 0, nullptr);
        Draw(player, *game, *level, stage, route);
        return true;
    }

    const Goal goal = ChooseGoal(*level, stage);
    if (!goal.pickup) return false;
    const Vec2 to = Flat(goal.pickup->Object().Position());
    std::vector<Vec2> route = floor.Route(from, to, Lead, goal.pickup.Get());
    if (!route.empty() && goal.thenDoor) {
        const Ref<HospitalEscapeCollectableObject> door = DoorOf(*level, stage);
        float walked = Lead;
        for (size_t i = 1; i < route.size(); ++i) walked += glm::distance(route[i - 1], route[i]) / WalkSpeed;
        const auto onward =
            door ? floor.Route(to, Flat(door->Object().Position()), walked, door.Get()) : std::vector<Vec2>{};
        // Without a safe way on to the door, the key alone is worth the stroke.
        route.insert(route.end(), onward.begin(), onward.end());
    }
    if (route.empty()) {
        player.Wait(0.15f);
        return true;
    }
    Draw(player, *game, *level, stage, route);
    return true;
}

const RegisterBot bot(MiniGameTypes::HospitalEscape, Play);

}  // namespace
}  // namespace playtest
