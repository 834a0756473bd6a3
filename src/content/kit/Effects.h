#pragma once

#include "content/kit/Palette.h"
#include "engine/effects/ParticleSystem.h"

/// Stock particle effects, sized for a world in which a person is about two units tall; scale the object for more.
///
/// Each is a new child of `parent` that bursts once, upwards or all round, on `Play`. `Automatic` and `Continuous`
/// change when it plays, and `OnCanvas` where it is drawn:
///
///     game.WinEffect = kit::Confetti(room, {0, 1, 0});
///     kit::Continuous(kit::Hearts(couple, {0, 2, 0}), 3);
///     kit::OnCanvas(kit::Automatic(kit::Sparkles(prizeCard)));
namespace kit {

ParticleSystem& Confetti(GameObject& parent, Vec3 position = {});
ParticleSystem& Sparkles(GameObject& parent, Vec3 position = {}, Color color = palette::Gold);
/// For a hit or a prize.
ParticleSystem& Stars(GameObject& parent, Vec3 position = {});
/// Dust or smoke, for whatever lands, appears or vanishes.
ParticleSystem& Puff(GameObject& parent, Vec3 position = {}, Color color = palette::White);
ParticleSystem& Hearts(GameObject& parent, Vec3 position = {});
ParticleSystem& Splash(GameObject& parent, Vec3 position = {}, Color color = palette::Blue);
ParticleSystem& Banknotes(GameObject& parent, Vec3 position = {});
/// One lazy "z" that drifts up from a sleeper; keep it going with `Continuous`.
ParticleSystem& Snores(GameObject& parent, Vec3 position = {}, Color color = palette::White);

/// Plays whenever its object is switched on.
ParticleSystem& Automatic(ParticleSystem& effect);
/// Keeps throwing that many particles a second while its object is on.
ParticleSystem& Continuous(ParticleSystem& effect, float rate);
/// For an effect below a canvas: draws it among the widgets, on unscaled time, with one of its units that many of the
/// canvas's. Its position is in canvas units.
ParticleSystem& OnCanvas(ParticleSystem& effect, float unit = 300);

}  // namespace kit
