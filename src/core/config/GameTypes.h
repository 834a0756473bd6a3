#pragma once

#include "base/Enum.h"

/// The names go into rewarded-ad placements and stored keys, so they must not change.
NAMED_ENUM(MiniGameTypes, NotTheFather, IDFather, SuspiciousPartner, CameramanChase, ChatMaster, HandleDates,
           RopeEscape, StealthMaster, ShirtCleaning, HideTheEvidence, GalleryClean, Peeker, BlockTheBaby,
           FitInTheCloset, CheaterInspector, IDMother, AmazingPervert, SugarDaddy, SlapKing, LieDetector,
           HospitalEscape, RealLifeTinder, BathroomSelfie, OneNightEscaper, Fingerprint, TattooErase, SugarMama,
           DartMyEx);

/// The level order writes a kind as its value plus one.
NAMED_ENUM(MicroGameTypes, SashimiItemRW, MysteryBox, Spinner, SashimiItemWithMoney, SashimiCharacterRW,
           SashimiCharacterWithMoney);
