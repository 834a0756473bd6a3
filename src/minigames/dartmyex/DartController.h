#pragma once

#include "engine/scene/Template.h"
#include "minigames/common/DragFollower.h"
#include "minigames/dartmyex/DartBehaviour.h"

namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts {

/// The hand: drags aim it, each press puts a new dart in it and each release throws that dart at the board. Once the
/// score arms the last dart, the fire dart is handed out and its throw wins.
class DartController : public Common::DragFollower {
public:
    /// The two ordinary darts, handed out at even chance, and the last one.
    Template<DartBehaviour> _blueDart, _greenDart, _fireDart;
    /// The next dart handed out is the last.
    bool LastShot = false;
    /// Thrown darts are moved below it.
    Ref<GameObject> Board;

    Ref<DartBehaviour> CurrentDart() const { return _currentDart; }
    bool IsEnabled() const { return _enabled; }
    /// The darts thrown so far.
    int Throws() const { return _throws; }

    void OnObjectSelected() override;
    void OnObjectRelease() override;

protected:
    /// Hears the relay, starts following and puts the first dart in the hand.
    void OnStart() override;
    void OnUpdate() override;
    /// This hand keeps up in a time proportional to the frame: frame time × sensitivity.
    float SmoothTime() const override;

private:
    void HandOut(const Template<DartBehaviour>& dart);
    void HandOutOrdinary();

    Ref<DartBehaviour> _currentDart;
    bool _firstShot = false, _enabled = false;
    int _throws = 0;
};

}  // namespace MiniGames::DartMyEx_Minigame::DartMyEx_Scripts
