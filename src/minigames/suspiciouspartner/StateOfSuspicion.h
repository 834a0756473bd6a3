#pragma once

/// What a piece of evidence says about the partner, and what a room's verdict is.
enum class StateOfSuspicion { Innocent = 1, Cheater = 2 };
