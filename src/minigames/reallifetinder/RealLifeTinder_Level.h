#pragma once

#include "minigames/reallifetinder/RealLifeTinder_Char.h"
#include "minigames/reallifetinder/RealLifeTinder_InputManager.h"

namespace MiniGames::RealLifeTinder {

class RealLifeTinder_Gameplay;

/// One variant of the game: its queue, its camera and the swipes on whoever is at the front.
class RealLifeTinder_Level : public Component {
public:
    /// The places in the queue, front first.
    std::vector<Ref<GameObject>> _charTransforms;
    Ref<RealLifeTinder_InputManager> _input;
    /// Front first.
    std::vector<Ref<RealLifeTinder_Char>> _chars;
    /// The pivot that the camera turns on.
    Ref<GameObject> _camera;
    /// The camera's turn at rest and at a full swipe, in degrees: x between the two X borders (up looks towards
    /// the lesser), y between the two Y borders (left looks towards the lesser).
    float LeftBorderCamX = 0, RightBorderCamX = 0, LeftBorderCamY = 0, RightBorderCamY = 0;

    void InitLevel(RealLifeTinder_Gameplay& gameplay);
    /// Shows how strong the swipe is, on the one side it leans to.
    void Drag(Vec2 inputVector);
    void Release(TinderChoices choice);
    void ResetValues();
    /// The queue steps up, or the game ends when nobody is left.
    void OnAfterCurrentCharLeftScene();
    /// Takes touches again after that many seconds.
    void EnableInput(float delay);

    float LeftValue() const { return _leftValue; }
    float RightValue() const { return _rightValue; }
    float UpValue() const { return _upValue; }
    void SetLeftValue(float value);
    void SetRightValue(float value);
    void SetUpValue(float value);
    void Set_inputDisabled(bool value) { _input->inputDisabled = value; }

    Ref<RealLifeTinder_Char> CurrentChar() const { return _currentChar; }
    /// Those still in the queue, front first.
    const std::vector<Ref<RealLifeTinder_Char>>& Chars() const { return _chars; }

protected:
    void OnUpdate() override;

private:
    std::vector<Vec3> _positions;
    Ref<RealLifeTinder_Gameplay> _gameplay;
    Ref<RealLifeTinder_Char> _currentChar;
    float _upValue = 0, _leftValue = 0, _rightValue = 0;
    Vec3 _targetVector{}, _finalVector{};
    bool _initialised = false;
};

}  // namespace MiniGames::RealLifeTinder
