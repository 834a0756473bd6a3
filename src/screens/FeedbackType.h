#pragma once

#include <vector>

#include "base/Enum.h"

/// An effect with which the panel answers a change of money.
NAMED_ENUM(FeedbackType, None, TextFeedback, ImageParticleFeedback, EmojiFeedback, ParticleFeedback);

/// Travels with every score event; the effects play in this order.
using FeedbackTypes = std::vector<FeedbackType>;
