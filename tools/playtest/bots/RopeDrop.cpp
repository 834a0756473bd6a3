#include "engine/physics/Collider.h"
#include "minigames/ropedrop/RopeDropCollision.h"
#include "minigames/ropedrop/RopeDropMinigameManager.h"
#include "playtest/Bot.h"

namespace playtest {
namespace {

using namespace MiniGames::RopeDrop_Minigame::RopeDrop_Scripts;

/// Anywhere below the panel will do.
constexpr Vec2 Anywhere{540, 900};
constexpr float Frame = 1.f / 60;
/// How much room the bot leaves itself around what it must miss, for the frames it cannot time exactly.
constexpr float Margin = 0.6f;
/// From the moment the bot decides to the swing's start, and its hold as the climber feels it: the tap's settling.
constexpr float Lag = 0.04f;

struct Box {
    Vec3 min, max;
    CollisionTypes kind;

    bool Overlaps(const Box& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
};

Box BoxOf(const Collider& collider, CollisionTypes kind) {
    const Collider::Shape shape = collider.WorldShape();
    Vec3 half = shape.halfSize;
    if (shape.kind == Collider::Shape::Kind::Sphere) half = Vec3(shape.halfSize.x);
    if (shape.kind == Collider::Shape::Kind::Capsule) half.y += shape.halfSize.x;
    const Vec3 centre = collider.WorldCenter();
    return {centre - half, centre + half, kind};
}

/// What a hold of `hold` seconds does, as the climber's rules move it: each swing aims 2.5 half-heights down and out
/// to the swing depth, turns back once 1.5 half-heights are left, and the release swings back in at the height it
/// has reached. Moves are linear and start a frame after they are asked for.
struct Swing {
    float half, startZ, swingZ;

    struct Outcome {
        bool safe = true, finished = false;
        float endY = 0;
        int pickups = 0;
    };

    Outcome Run(Vec3 root, float hold, const Box& reach, const std::vector<Box>& things) const {
        enum class Move { Push, Return, Back };
        Outcome outcome;
        Vec3 at = root, target = root, from = root;
        target.y -= 2.5f * half;
        target.z = swingZ;
        Move move = Move::Push;
        float length = 1.25f, elapsed = 0, time = 0;
        bool released = false;
        std::vector<bool> inside(things.size(), false);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            time += Frame;
            // Contacts come first in a frame, with the pose of the one before.
            const Vec3 shift = at - root;
            const Box now{reach.min + shift, reach.max + shift, reach.kind};
            for (size_t i = 0; i < things.size(); ++i) {
                const Box& thing = things[i];
                Box grown = thing;
                if (thing.kind == CollisionTypes::Die || thing.kind == CollisionTypes::Awning) {
                    grown.min -= Vec3(Margin);
                    grown.max += Vec3(Margin);
                }
                const bool overlaps = now.Overlaps(grown);
                if (overlaps && !inside[i]) {
                    if (thing.kind == CollisionTypes::Die || thing.kind == CollisionTypes::Awning) {
                        outcome.safe = false;
                        return outcome;
                    }
                    if (thing.kind == CollisionTypes::FinishLine) {
                        outcome.finished = true;
                        outcome.endY = at.y;
                        return outcome;
                    }
                    if (thing.kind == CollisionTypes::Pants || thing.kind == CollisionTypes::Shirt) ++outcome.pickups;
                }
                inside[i] = overlaps;
            }
            if (!released && time >= hold) {
                released = true;
                target = {at.x, at.y, startZ};
                from = at;
                move = Move::Back;
                length = 0.75f * (startZ - at.z) / (startZ - swingZ);
                // Made by the release at the frame's start, it moves from the next frame on.
                elapsed = -Frame;
            }
            elapsed += Frame;
            if (elapsed < 0) continue;
            const float progress = length > 0 ? std::min(elapsed / length, 1.f) : 1.f;
            at = Math::Lerp(from, target, progress);
            if (move == Move::Push && at.y <= target.y + 1.5f * half) {
                target.z = startZ;
                from = at, move = Move::Return, length = 0.5f, elapsed = 0;
            } else if (progress >= 1 && move == Move::Return) {
                target.y -= 2.5f * half;
                target.z = swingZ;
                from = at, move = Move::Push, length = 1.25f, elapsed = 0;
            } else if (progress >= 1 && move == Move::Back) {
                outcome.endY = at.y;
                return outcome;
            }
        }
        outcome.safe = false;
        return outcome;
    }
};

/// Holds for as long as keeps the climber clear of everything on the wall for this swing and the next, going as low
/// as it can, and takes the clothes on the way when it can. Out to lose, it holds on and never lets go.
bool Play(Player& player) {
    const auto* game = Scene::Find<RopeDropMinigameManager>();
    if (!game || !game->Character()) return false;
    const Ref<RopeDropCharacter> climber = game->Character();
    if (!climber->IsInteractable() || climber->IsSwinging()) return false;

    if (player.WantsToLose) {
        player.Press(Anywhere);
        player.WaitUntil([&] { return !climber || !climber->IsInteractable(); }, 60);
        player.Release();
        return true;
    }

    const auto* capsule = climber->GetAnimator().GetInChildren<CapsuleCollider>();
    if (!capsule) return false;
    const Box reach = BoxOf(*capsule, CollisionTypes::Coin);
    std::vector<Box> things;
    for (const auto* thing : Scene::FindAll<RopeDropCollision>()) {
        if (thing->CollisionType == CollisionTypes::Coin) continue;
        if (const auto* collider = thing->Object().Get<Collider>())
            things.push_back(BoxOf(*collider, thing->CollisionType));
    }
    const Swing swing{climber->_swingYHalf, climber->StartZ(), climber->SwingZ()};
    const Vec3 root = climber->Object().Position();

    // A plan must also hold a frame either side, which is as well as the bot can time a release.
    const auto run = [&](Vec3 from, float hold) {
        const Box moved{reach.min + from - root, reach.max + from - root, reach.kind};
        Swing::Outcome outcome = swing.Run(from, hold + Lag, moved, things);
        for (const float slip : {-Frame, Frame}) outcome.safe &= swing.Run(from, hold + Lag + slip, moved, things).safe;
        return outcome;
    };
    constexpr float Shortest = 0.2f, Longest = 4, Step = 0.05f;
    float best = 0, bestScore = -1e9f;
    for (float hold = Shortest; hold <= Longest; hold += Step) {
        const Swing::Outcome first = run(root, hold);
        if (!first.safe) continue;
        float score = 0;
        if (first.finished) {
            score = 1e6f;
        } else {
            // The lowest place the next hold can reach from where this one ends.
            const Vec3 next{root.x, first.endY, root.z};
            float lowest = 1e9f;
            for (float again = Shortest; again <= Longest; again += Step * 2) {
                const Swing::Outcome second = run(next, again);
                if (second.safe) lowest = std::min(lowest, second.finished ? -1e6f : second.endY);
            }
            if (lowest > 1e8f) continue;
            score = -lowest - first.endY * 0.01f + float(first.pickups) * 40;
        }
        if (score > bestScore) bestScore = score, best = hold;
    }
    // Nothing is safe: a short hop, as a person would try.
    if (best <= 0) best = Shortest;

    player.Press(Anywhere);
    player.Wait(best);
    player.Release();
    return true;
}

const RegisterBot bot(MiniGameTypes::RopeEscape, Play);

}  // namespace
}  // namespace playtest
