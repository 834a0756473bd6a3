#pragma once

#include <optional>

#include "engine/scene/GameObject.h"

class Image;

/// Covers the game until consent is given and remote configuration has arrived, then destroys its own object.
/// It has no time-out, and runs on real time.
class LoadingScreenController : public Component {
public:
    Ref<Image> _fillingBar;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnATTResulted();
    void OnRCFetchingComplete();
    Routine FillIdly();
    void StartFinalFill();
    Routine DestroyAtEndOfFrame();

    bool _gameLoaded = false, _mainSceneLoaded = false, runOnce = true;
    /// Whether each handler waits on the bus, rather than having run at once.
    bool _listensForTracking = false, _listensForConfiguration = false;
    std::optional<bool> _fetchComplete;
    double _startTime = 0;
};
