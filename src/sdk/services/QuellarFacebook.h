#pragma once

/// The social network's place in the start-up table. This build has nothing to start there.
namespace QuellarFacebook {

inline void InitializeApp() {}

}  // namespace QuellarFacebook
