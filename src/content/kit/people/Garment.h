#pragma once

#include "content/kit/people/Person.h"

namespace kit {

/// What a change of clothes covers.
enum class Covers { Legs, Top };

/// Clothes that come and go on a person: worn while the returned object, a new child of the person, is switched on.
///
///     auto& jeans = kit::Garment(chad, "Jeans", look.Wearing(...), kit::Covers::Legs, false);
///     jeans.SetActive(true);   // now he has them on
///
/// The meshes of `look` for those parts are laid just over the person's own, so `look` should share the person's
/// build. `OwnGarment` does the same for what the person wears already, so that it can be taken off.
GameObject& Garment(const Person& person, std::string name, const Look& look, Covers parts, bool worn);
GameObject& OwnGarment(const Person& person, std::string name, Covers parts);

}  // namespace kit
