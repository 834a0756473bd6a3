/*
 * Steers a thief with a thumb stick past patrolling officers, in short steps that are planned
 * afresh on each call. The grid of walkable cells is built once per level, while the officers'
 * present and foreseen cones are gathered again before planning, because both the choice of goal
 * and the path search test cells against them. The stick is then tilted towards a point a few
 * cells along the way, or lifted when no way is open or the next stretch is watched. Level, grid
 * and stick live in one static object, so the thumb can stay down between calls.
 */
#include <deque>

#include "engine/Application.h"
#include "engine/physics/Physics.h"
#include "minigames/stealthmaster/StealthMasterMiniGameManager.h"
#include "minigames/stealthmaster/StealthPickups.h"
#include "playtest/Stick.h"

namespace playtest {
namespace {

using namespace GameMechBehaviours::MiniGames::StealthMaster;

constexpr float Cell = 0.25f, ThiefRadius = 0.3f;
/// Room kept from every cone, past the thief's own width.
constexpr float Caution = 0.25f;
/// How far ahead an officer's walk is foreseen, in seconds.
constexpr float Foresight = 1.4f;
constexpr float StepSeconds = 0.15f;
/// How far from the thief the cones are minded when it plans its way.
constexpr float Horizon = 3;

/// A radar's boxes, in its officer's own frame.
struct Zone {
    Vec2 centre, half;
};

struct Pose {
    Vec2 at;
    float yaw;
};

// Height is dropped, so the y of a Vec2 made here is world z.
Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

// In degrees, 0 along +z and 90 along +x, which is why x comes first in the arctangent.
float YawTo(Vec2 from, Vec2 to) {
    return std::atan2(to.x - from.x, to.y - from.y) * Math::RadToDeg;
}

/// The floor as the bot sees it: where walls and furniture are, and where the cones are or soon will be.
class Map {
public:
    explicit Map(const StealthLevelManager& level) {
        // The walls bound the floor.
        Vec2 low(1e6f), high(-1e6f);
        for (const Collider* solid : level.Object().GetAllInChildren<Collider>()) {
            if (solid->IsTrigger || solid->Body()) continue;
            low = glm::min(low, Flat(solid->WorldCenter()));
            high = glm::max(high, Flat(solid->WorldCenter()));
        }
        _origin = low;
        // The extra column takes in the far edge: a span of 5 gives 20 + 1 = 21, so a point right
        // on the high side still has a cell.
        _columns = int((high.x - low.x) / Cell) + 1;
        _rows = int((high.y - low.y) / Cell) + 1;
        _blocked.resize(size_t(_columns * _rows));
        const Collider* thief = level._thiefMovementController->Object().Get<Collider>();
        for (int row = 0; row < _rows; ++row) {
            for (int column = 0; column < _columns; ++column) {
                const Vec2 at = Centre(column, row);
                // The probe is a little wider than the thief, so a route may treat it as a point.
                // Its own collider is skipped, or the cells it stands on now would count as
                // blocked for the whole level.
                for (const Collider* hit : Physics::OverlapSphere({at.x, 0.8f, at.y}, ThiefRadius + 0.06f)) {
                    if (!hit->IsTrigger && hit != thief) _blocked[Index(column, row)] = true;
                }
            }
        }
    }

    // Must run before Goal and Route, which judge danger by the poses gathered here.
    void Watch(const StealthLevelManager& level) {
        _poses.clear();
        for (const auto& police : level._polices) {
            if (police->IsBusted()) continue;
            const GameObject& officer = police->Object();
            std::vector<Zone> zones;
            for (const auto& component : police->_radarCollider->Object().Components()) {
                const auto* box = dynamic_cast<const BoxCollider*>(component.get());
                if (!box) continue;
                // Kept relative to the officer, the boxes are measured once and serve all its
                // foreseen poses.
                const Vec3 local = officer.InverseTransformPoint(box->WorldCenter());
                zones.push_back({{local.x, local.z}, Vec2(box->Size.x, box->Size.z) / 2.f});
            }
            const Vec2 at = Flat(officer.Position());
            AddPose(zones, {at, officer.Euler().y});
            // Where it turns next, and along the walk after that.
            const auto& points = police->_patrolPoints;
            const int next = police->NextIndex();
            const Vec2 target = Flat(points.at(next)->Position());
            AddPose(zones, {at, YawTo(at, target)});
            const float reach = police->_speed * Foresight;
            const float left = glm::distance(at, target);
            // At speed 2 the reach is 2.8; with 2 left to walk, poses fall at 0.5, 1 and 1.5. The
            // division cannot meet zero, as the loop runs only when more than 0.5 is left.
            for (float along = 0.5f; along < std::min(reach, left); along += 0.5f) {
                AddPose(zones, {at + (target - at) * (along / left), YawTo(at, target)});
            }
            if (left < reach) {
                int after = next + police->direction;
                // Past the end of the patrol the walk turns back: with four points, next 3 and
                // direction 1, 4 becomes 2. A single point has no neighbour on either side, so the
                // check below adds nothing.
                if (after < 0 || after >= std::ssize(points)) after = next - police->direction;
                if (after >= 0 && after < std::ssize(points)) {
                    AddPose(zones, {target, YawTo(target, Flat(points[after]->Position()))});
                }
            }
        }
    }

    // True when the thief, widened by the caution, would touch a box of any watched pose.
    bool Dangerous(Vec2 at, float caution = Caution) const {
        return std::ranges::any_of(_poses, [&](const auto& watched) {
            const auto& [pose, zones] = watched;
            const float turn = -pose.yaw * Math::DegToRad;
            const Vec2 d = at - pose.at;
            // Turns the offset into the officer's frame: at yaw 90, a point 1 along +x becomes (0,
            // 1), straight ahead.
            const Vec2 local{d.x * std::cos(turn) + d.y * std::sin(turn), -d.x * std::sin(turn) + d.y * std::cos(turn)};
            return std::ranges::any_of(zones, [&](const Zone& zone) {
                // Distance past the box's edge on each axis, negative inside. Both must be under
                // 0.3 + 0.25 = 0.55 at the default caution.
                const Vec2 gap = glm::abs(local - zone.centre) - zone.half;
                return gap.x < ThiefRadius + caution && gap.y < ThiefRadius + caution;
            });
        });
    }

    /// The way from `from` to `to` over free and safe floor, as points; empty when there is none.
    std::vector<Vec2> Route(Vec2 from, Vec2 to) const {
        // Breadth-first, so the way has the fewest steps, a diagonal counting as one. The start
        // cell is not tested, so a thief already beside a wall or in a cone can still leave.
        const int start = Nearest(from), goal = Nearest(to);
        std::vector<int> cameFrom(_blocked.size(), -1);
        std::deque<int> open{start};
        // Pointing to itself marks the start as visited, since -1 means not reached.
        cameFrom[start] = start;
        while (!open.empty() && cameFrom[goal] < 0) {
            const int cell = open.front();
            open.pop_front();
            const int column = cell % _columns, row = cell / _columns;
            for (const auto [dx, dy] :
                 {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const int c = column + dx, r = row + dy;
                if (c < 0 || r < 0 || c >= _columns || r >= _rows) continue;
                const int next = Index(c, r);
                if (cameFrom[next] >= 0) continue;
                // The goal is a trigger, which may stand against a wall.
                if (next != goal && (_blocked[next] || (Near(from, Centre(c, r)) && Dangerous(Centre(c, r))))) continue;
                // A diagonal needs both cells beside it free, or the thief would clip a corner.
                if (dx && dy && (_blocked[Index(c, row)] || _blocked[Index(column, r)])) continue;
                cameFrom[next] = cell;
                open.push_back(next);
            }
        }
        if (cameFrom[goal] < 0) return {};
        std::vector<Vec2> route;
        // Walks back from the goal and leaves the start out, so the route is also empty when both
        // ends share a cell.
        for (int cell = goal; cell != start; cell = cameFrom[cell])
            route.push_back(Centre(cell % _columns, cell / _columns));
        std::ranges::reverse(route);
        return route;
    }

private:
    void AddPose(const std::vector<Zone>& zones, Pose pose) { _poses.emplace_back(pose, zones); }
    /// Cones further off will have moved on by the time the thief gets there.
    static bool Near(Vec2 thief, Vec2 at) { return glm::distance(thief, at) < Horizon; }
    Vec2 Centre(int column, int row) const { return _origin + Vec2(column + 0.5f, row + 0.5f) * Cell; }
    int Index(int column, int row) const { return row * _columns + column; }
    int Nearest(Vec2 at) const {
        const int column = std::clamp(int((at.x - _origin.x) / Cell), 0, _columns - 1);
        const int row = std::clamp(int((at.y - _origin.y) / Cell), 0, _rows - 1);
        return Index(column, row);
    }

    // The low corner of cell (0, 0); centres lie half a cell further in.
    Vec2 _origin;
    int _columns = 0, _rows = 0;
    std::vector<bool> _blocked;
    std::vector<std::pair<Pose, std::vector<Zone>>> _poses;
};

// What must outlast a single call of Play; the map is empty until a level is first seen.
struct Heist {
    Ref<StealthLevelManager> level;
    std::optional<Map> map;
    Stick stick{{0, 0}, 0};
};

Heist& Current() {
    static Heist heist;
    return heist;
}

// The key, then the door; nothing when the key is held and no collider is tagged as a door.
std::optional<Vec2> Goal(const StealthLevelManager& level, const Map& map, Vec2 thief) {
    const auto& pickups = *level._thiefBehaviour;
    if (!pickups._haveKey) {
        // The disguise first, when it is on a safe way.
        if (const auto* crown = level.Object().Find("Disguise/Touch")) {
            if (const auto* box = crown->Get<Collider>(); box && box->Enabled()) {
                const Vec2 at = Flat(crown->Position());
                if (glm::distance(thief, at) < 3.5f && !map.Route(thief, at).empty()) return at;
            }
        }
        return Flat(level._keyCollider->Object().Position());
    }
    for (const Collider* collider : level.Object().GetAllInChildren<Collider>()) {
        if (collider->Object().Tag == "Door") return Flat(collider->WorldCenter());
    }
    return std::nullopt;
}

bool Play(Player& player) {
    Heist& heist = Current();
    const Ref<StealthMasterMiniGameManager> game = StealthMasterMiniGameManager::Instance;
    const Ref<StealthLevelManager> level = game ? game->currentLevel : nullptr;
    if (!level || !level->Object().ActiveInHierarchy()) {
        heist.stick.Lift(player);
        return false;
    }
    // A new level has other walls, so the grid and the stick are made anew.
    if (heist.level != level) {
        heist = {level, Map(*level),
                 Stick(Vec2(Screen::Width() * 0.5f, Screen::Height() * 0.3f), Screen::Width() / 9.f)};
    }
    const StealthPlayerBehaviour& thief = *level->_thiefMovementController;
    if (thief.inputDisabled) {
        if (!heist.stick.IsDown()) return false;
        heist.stick.Lift(player);
        return true;
    }

    if (heist.stick.IsDown() && !thief.Touching()) {
        // The thumb landed on something else, a screen that was closing perhaps: try again.
        heist.stick.Lift(player);
        return true;
    }

    Map& map = *heist.map;
    map.Watch(*level);
    const Vec2 at = Flat(thief.Object().Position());
    const auto goal = Goal(*level, map, at);
    if (!goal) return false;

    if (player.WantsToLose && !level->_polices.empty()) {
        // Careless: walks up to the nearest officer to ask the way.
        const auto nearest = std::ranges::min(level->_polices, {}, [&](const auto& police) {
            return glm::distance(at, Flat(police->Object().Position()));
        });
        heist.stick.Tilt(player, Flat(nearest->Object().Position()) - at, StepSeconds);
        return true;
    }

    const std::vector<Vec2> route = map.Route(at, *goal);
    if (route.empty()) {
        if (heist.stick.IsDown()) {
            heist.stick.Lift(player);
        } else {
            // With the thumb already up, time still has to pass for the cones to move before the
            // next plan.
            player.Wait(StepSeconds);
        }
        return true;
    }
    // The fourth cell, or the last on a shorter route: up to 1 away in a straight line. Aiming
    // past the nearest cell smooths the steering.
    const Vec2 ahead = route[std::min<size_t>(3, route.size() - 1)];
    const Vec2 soon = at + (ahead - at) * 0.5f;
    // The margin is thinner than the planner's, 0.45 against 0.55 in all, so skirting a cone along
    // the planned way does not by itself stop the thief.
    if (map.Dangerous(soon, 0.15f)) {
        heist.stick.Lift(player);
        player.Wait(StepSeconds);
        return true;
    }
    heist.stick.Tilt(player, ahead - at, StepSeconds);
    return true;
}

const RegisterBot bot(MiniGameTypes::StealthMaster, Play);

}  // namespace
}  // namespace playtest
