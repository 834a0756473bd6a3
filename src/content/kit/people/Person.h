#pragma once

#include "content/kit/Placed.h"
#include "content/kit/people/Face.h"
#include "content/kit/people/Joints.h"
#include "engine/motion/Animator.h"

namespace kit {

/// Puts a jointed puppet about 1.8 tall in the scene, its origin between its feet. Clips move only what is below the
/// origin, so rules are free to move and turn the object itself.
///
///     auto mike = kit::Person(room, cast::Mike).At({-0.6f, 0, 0}).Feeling(Expression::Worried);
///     mike.Animator().On("Caught", clips::Gasp());
class Person : public Placed<Person> {
public:
    Person(GameObject& parent, const Look& look, std::string name = "Person");

    /// Its default state is a loop named "Idle".
    ::Animator& Animator() const;
    kit::Face& Face() const;
    /// One of `kit::joint`.
    GameObject& Joint(const char* name) const;

    /// Replaces the clip of the "Idle" state.
    Person Doing(ClipPtr loop) const;
    /// The expression shown while no clip asks for another.
    Person Feeling(Expression expression) const;
    /// Puts the thing in a hand, upright when the forearm is level.
    Person Holding(GameObject& thing, const joint::Side& hand = joint::Right) const;
};

/// A swaddled baby about 0.7 long, upright, its origin at its foot. It wriggles in the state "Idle", and has the
/// triggers "Laugh" and "Cry". The look's `top` colours the blanket.
class Baby : public Placed<Baby> {
public:
    Baby(GameObject& parent, const Look& look);

    ::Animator& Animator() const;
};

}  // namespace kit
