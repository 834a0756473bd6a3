/*
 * Assembles the scenes the game can start with: the full game, or a single mini-game or the life
 * simulation on its own. The full game is one tree, filled by helpers that each add a part and
 * wire its references, with the game manager added last and handed the content lists. Its fixed
 * cameras are layered by depth: backdrop, mini-games, the still picture, then the floating
 * overlays. A standalone scene gets the default lighting but none of the managers or screens added
 * here.
 */
#include "content/MainScene.h"

#include "content/AdSurfaces.h"
#include "content/Catalogue.h"
#include "content/Sounds.h"
#include "content/kit/Palette.h"
#include "content/metagames/MetaGames.h"
#include "content/minigames/lifesim/LifeSim.h"
#include "content/screens/Screens.h"
#include "core/AssetsManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/data/GameDataManager.h"
#include "core/display/ResolutionOptimizer.h"
#include "core/levels/ConnectionCheckerManager.h"
#include "core/levels/LevelManager.h"
#include "core/microgame/MicroGameSystemManager.h"
#include "core/minigame/Manipulator.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/TutorialManager.h"
#include "engine/ui/Image.h"
#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/RateUsManager.h"
#include "screens/ScreenTypes.h"

namespace content {
namespace {

/// Cameras draw by rising depth; those of the mini-games are at 0.
constexpr float BackdropDepth = -100, StillDepth = 1, OverlayDepth = 50;
/// The scene's own cameras stand far from where mini-games are built.
const Vec3 StillStage{0, -1000, 0}, OverlayStage{0, 1000, 0};

/// What a mini-game is lit by unless it brings lighting of its own.
void AddDefaultLighting(GameObject& root) {
    // These settings are global, not part of the tree, so the latest scene to set them wins.
    RenderSettings::Sun = root.Child("Sun").SetLocalEuler({42, -28, 0}).Add<Light>();
    RenderSettings::Skybox = Material{}.Share();
}

/// Fills the screen while there is no mini-game and no still of one.
void AddBackdrop(GameObject& root) {
    auto& camera = root.Child("Backdrop").Add<Camera>();
    camera.Depth = BackdropDepth;
    // An empty mask means that no object is drawn; the camera only clears the screen to the sky
    // colour.
    camera.CullingMask = 0;
    camera.ClearFlags = CameraClearFlags::SolidColor;
    camera.BackgroundColor = kit::palette::Sky;
    // It stays on under everything: after a 3D micro-game at a level's end the mini-game is switched off until it is
    // disposed, and then nothing else covers the screen.
}

void AddMiniGameHost(GameObject& root) {
    auto& host = root.Child("MiniGameSystemManager").Add<MiniGameSystemManager>();

    host._snapshotCamera = root.Child("SnapshotCamera").Add<Camera>();
    // Kept off so that it does not draw a frame of its own accord.
    host._snapshotCamera->SetEnabled(false);

    // Starts inactive. At depth 1 with a solid clear, this camera would otherwise paint over the
    // mini-games at depth 0.
    auto& stage = root.Child("TransitionCamera", StillStage).SetLayer(Layers::UI).SetActive(false);
    auto& camera = stage.Add<Camera>();
    camera.Depth = StillDepth;
    camera.CullingMask = Layers::Mask(Layers::UI);
    camera.ClearFlags = CameraClearFlags::SolidColor;
    auto& canvas = Canvas::Create(stage, "Still").InFrontOf(camera);
    canvas.TakesTouches = false;
    host._transitionCamera = camera;
    host._backgroundImage = RawImage::Create(canvas, "Picture").Stretched();
}

/// The camera and the plane of the balloons and key slots that float over a level.
Floating3DItemOverlayUIsHandler& AddOverlayStage(GameObject& parent) {
    auto& stage = parent.Child("Floating3DOverlays", OverlayStage).SetLayer(Layers::Overlay3D);
    auto& camera = stage.Child("OverlayCamera").Add<Camera>();
    camera.Depth = OverlayDepth;
    camera.CullingMask = Layers::Mask(Layers::Overlay3D);
    // Clears depth but keeps the colours, so the level stays visible behind the overlays while its
    // geometry cannot hide them.
    camera.ClearFlags = CameraClearFlags::Depth;
    camera.TakesTouches = true;

    auto& handler = stage.Add<Floating3DItemOverlayUIsHandler>();
    handler._camera = camera;
    // Ten units along z from the camera, which stands at the stage's origin.
    handler._overlaysParent = stage.Child("Overlays", {0, 0, 10});
    return handler;
}

void AddScreens(GameObject& root) {
    auto& registry = root.Child("UIManager").Add<UIManager>();
    auto& canvas = Canvas::Create(registry.Object(), "Screens", screens::CanvasOrder);
    // Makes a full-size group under the screens canvas, fills it and returns it for the registry.
    // The groups are siblings, so the order of the calls below matters for which lies over which.
    const auto group = [&](const char* name, void (*fill)(GameObject&)) -> GameObject& {
        GameObject& parent = RectTransform::Create(canvas, name).Stretched();
        fill(parent);
        return parent;
    };
    registry._canvas = canvas;
    registry._startPanel = PanelTypes::GamePanel;
    registry._defaultTransitions = {TransitionParticleTypes::PrimarySetParticles,
                                    TransitionParticleTypes::SecondarySetParticles};
    registry.PanelsParent = group("Panels", screens::AddPanels);
    registry.PopupParent = group("Popups", screens::AddPopups);
    registry.OverlaysParent = group("Overlays", screens::AddOverlays);
    registry.TransitionParent = group("Transitions", screens::AddTransitions);

    auto& floating = AddOverlayStage(registry.Object());
    registry._floating3DItemOverlayUIsHandler = floating;
    registry.Floating3DItemOverlayUIsHandlerParent = floating.Object();
    // Comes after the stage is complete: the handler already has its camera and its parent for
    // overlays.
    metagames::AddOverlays(floating);
}

void AddManagers(GameObject& root) {
    root.Child("AssetsManager").Add<AssetsManager>();
    root.Child("GameDataManager").Add<GameDataManager>();
    root.Child("MicroGameSystemManager").Add<MicroGameSystemManager>();
    root.Child("TutorialManager").Add<Managers::TutorialManager>();
    root.Child("ConnectionCheckerManager").Add<ConnectionCheckerManager>();
    root.Child("LevelManager").Add<LevelManager>();
    root.Child("RateUsManager").Add<RateUsManager>();
    root.Child("ResolutionOptimizer").Add<Utilities::ResolutionOptimizer>();

    auto& sound = root.Child("SoundManager").Add<SoundManager>();
    sound.maxSoundPlaySimultaneously = 6;
    sound._defaultMasterVolume = 0.75f;
}

std::optional<MiniGamePrefab> FindMiniGame(std::string_view name) {
    // The loop binds to a member of the temporary list, which keeps the whole list alive until the
    // loop ends. The match is returned as a copy because the list is gone after that. The
    // comparison is exact, including case.
    for (const MiniGamePrefab& game : MiniGames().MiniGamePrefabs) {
        if (EnumName(game.GameType) == name) return game;
    }
    return std::nullopt;
}

}  // namespace

void LoadMainScene() {
    // Everything is added inside this callback because the ad parts have to be built while the
    // tree is dormant. The game manager's lists are filled here too, before the tree wakes.
    InstantiateTree("Game", nullptr, [](GameObject& root) {
        AddDefaultLighting(root);
        AddBackdrop(root);
        AddManagers(root);
        AddMiniGameHost(root);
        AddScreens(root);
        metagames::AddManagers(root);
        AddAdPlaceholders(root);
        AddNoTouchInterstitial(root);
        screens::AddLoadingScreen(root);

        auto& game = root.Add<GameManager>();
        game.MiniGamePrefabs = MiniGames();
        game.MicroGamePrefabs = metagames::MicroGames();
        game.LevelManagerLevelList = Levels();
        game.SoundManagerSoundsList = Sounds();
    });
}

// Accepts the same names as LoadStandaloneScene, so true here means that loading finds a scene.
// For any name but the life simulation's it builds the whole prefab list to find out.
bool HasStandaloneScene(std::string_view name) {
    return name == LifeSimSceneName || FindMiniGame(name).has_value();
}

bool LoadStandaloneScene(std::string_view name) {
    if (name == LifeSimSceneName) {
        InstantiateTree("LifeSim", nullptr, [](GameObject& root) {
            AddDefaultLighting(root);
            LifeSimScene(root);
        });
        return true;
    }
    const auto game = FindMiniGame(name);
    // Checked before anything is created, so an unknown name leaves the current scene and its
    // lighting as they were.
    if (!game) return false;
    GameObject& scene = GameObject::Create(std::string(name));
    AddDefaultLighting(scene);
    // The mini-game has to exist first, since the manipulator is given its manager while its own
    // tree is being built.
    MiniGameManager& manager = game->Prefab.Instantiate(scene);
    InstantiateTree("Manipulator", &scene, [&](GameObject& root) { root.Add<Manipulator>()._manager = manager; });
    return true;
}

}  // namespace content
