#pragma once

#include "base/Enum.h"

/// How the in-game panel shows a change of money.
NAMED_ENUM(FeedbackType, None, TextFeedback, ImageParticleFeedback, EmojiFeedback, ParticleFeedback);

/// Travels with every score event; may be empty.
using FeedbackList = std::vector<FeedbackType>;
