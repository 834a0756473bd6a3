#pragma once

#include "base/Enum.h"

/// A level's identifier: a family of one or two capitals (A to Z, AA, AB, AC) and a variant letter. The value is 100
/// times the family's number (B is 2) plus the variant's (a is 0), except that family A starts at 0.
enum class LevelIDs {
// clang-format off
#define LEVEL_FAMILY(F, first) \
    F##a = first, F##b, F##c, F##d, F##e, F##f, F##g, F##h, F##i, F##j, F##k, F##l, F##m, \
    F##n, F##o, F##p, F##q, F##r, F##s, F##t, F##u, F##v, F##w, F##x, F##y, F##z
    LEVEL_FAMILY(A, 0), LEVEL_FAMILY(B, 200), LEVEL_FAMILY(C, 300), LEVEL_FAMILY(D, 400),
    LEVEL_FAMILY(E, 500), LEVEL_FAMILY(F, 600), LEVEL_FAMILY(G, 700), LEVEL_FAMILY(H, 800),
    LEVEL_FAMILY(I, 900), LEVEL_FAMILY(J, 1000), LEVEL_FAMILY(K, 1100), LEVEL_FAMILY(L, 1200),
    LEVEL_FAMILY(M, 1300), LEVEL_FAMILY(N, 1400), LEVEL_FAMILY(O, 1500), LEVEL_FAMILY(P, 1600),
    LEVEL_FAMILY(Q, 1700), LEVEL_FAMILY(R, 1800), LEVEL_FAMILY(S, 1900), LEVEL_FAMILY(T, 2000),
    LEVEL_FAMILY(U, 2100), LEVEL_FAMILY(V, 2200), LEVEL_FAMILY(W, 2300), LEVEL_FAMILY(X, 2400),
    LEVEL_FAMILY(Y, 2500), LEVEL_FAMILY(Z, 2600), LEVEL_FAMILY(AA, 2700), LEVEL_FAMILY(AB, 2800),
    LEVEL_FAMILY(AC, 2900),
#undef LEVEL_FAMILY
    // clang-format on
};

/// Gives `EnumName`, `ParseEnum` and `EnumValues` the 754 identifiers.
const std::vector<EnumEntry>& EnumEntries(LevelIDs);

/// The capitals of the name: "B" for `Bb`, "AB" for `ABa`.
std::string LevelFamily(LevelIDs id);
