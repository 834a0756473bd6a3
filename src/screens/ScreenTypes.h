/*
 * Declares the named enums that tell panels, popups, overlays and transitions apart.
 */
#pragma once

#include "base/Enum.h"

// The keys under which the screen registry files its screens.

NAMED_ENUM(PanelTypes, GamePanel);

// The values are set by hand and skip 2 and 3, so they cannot serve as consecutive indexes.
NAMED_ENUM(PopupTypes, LevelEndPopup = 0, SecondChanceRetryPopup = 1, SecondChanceSkipPopup = 4, NoConnectionPopup = 5);

NAMED_ENUM(OverlayTypes, Floating3DRewardedPrimaryMoneyOverlayUI, Floating3DRewardedKeyOverlayUI,
           KeySlotsRect3DOverlayUI, AndroidRateUsOverlayUI, MiniGameDescriptionOverlayUI, TutorialHandOverlayUI,
           Floating3DRewardedSecondaryMoneyOverlayUI, FeedBackOverlay);

NAMED_ENUM(TransitionParticleTypes, PrimarySetParticles, SecondarySetParticles, AlphaTransition);
