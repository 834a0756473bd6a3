// The haptics facade's one priority lock, over a device that writes down what it is asked to play.
#include <gtest/gtest.h>

#include "core/AssetsManager.h"
#include "core/data/GameDataManager.h"
#include "core/haptics/VibrationManager.h"
#include "engine/Frame.h"
#include "screens/GamePanelUI.h"
#include "services/HapticDevice.h"
#include "services/Services.h"

namespace {

using Managers::VibrationManager;

// Continuous updates leave no trace in the record, so the expected lists hold just plain, preset,
// transient and stop calls, in the order they arrive.
struct Device : Services::HapticDevice {
    std::vector<std::string> played;

    void Vibrate() override { played.emplace_back("plain"); }
    void PlayPreset(HapticTypes preset) override { played.push_back(EnumName(preset)); }
    void PlayTransient(float, float) override { played.emplace_back("transient"); }
    void UpdateContinuous(float, float, bool) override {}
    void StopAll() override { played.emplace_back("stop"); }
};

struct Haptics : testing::Test {
    Haptics() {
        // The member is declared last but has its initializer, so it already exists when this body
        // runs. The fixture keeps its own pointer to read the record.
        Services::Installed().haptics = device;
        GameObject& root = GameObject::Create("Game");
        root.Add<AssetsManager>().Initialize();
        root.Add<GameDataManager>().Initialize();
    }

    /// What was played since the last call.
    std::vector<std::string> Played() { return std::exchange(device->played, {}); }

    std::shared_ptr<Device> device = std::make_shared<Device>();
};

TEST_F(Haptics, AHapticIsDroppedWithinTheHoldOfOneOfEqualOrHigherRank) {
    const auto plain = [] { VibrationManager::Vibrate(); };
    const auto light = [] { VibrationManager::Vibrate(HapticTypes::LightImpact); };
    const auto medium = [] { VibrationManager::Vibrate(HapticTypes::MediumImpact); };
    const auto transient = [] { VibrationManager::TransientVibration(0.5f, 1); };
    const struct {
        std::function<void()> first;
        // Seconds between the two haptics. A light impact still blocks a medium one after 0.1 and
        // no longer after 0.25, so its hold ends somewhere between.
        float gap;
        std::function<void()> second;
        std::vector<std::string> played;
    } cases[] = {
        {light, 0.1f, medium, {"LightImpact"}},
        {light, 0.25f, medium, {"LightImpact", "MediumImpact"}},
        {plain, 0.1f, light, {"plain", "LightImpact"}},
        {light, 0.1f, plain, {"LightImpact"}},
        {light, 0.1f, transient, {"LightImpact", "transient"}},
        {transient, 0.1f, light, {"transient"}},
    };
    // The cases show three ranks: plain lowest, presets above it, transient highest. Presets are
    // equals, so medium cannot interrupt light, whereas a transient can.
    for (const auto& entry : cases) {
        entry.first();
        Frame::RunFor(entry.gap);
        entry.second();
        EXPECT_EQ(Played(), entry.played) << testing::PrintToString(entry.played);
        // Lets the hold run out, since the lock is shared by all cases and would otherwise drop
        // the next case's first haptic.
        Frame::RunFor(1);
    }
}

TEST_F(Haptics, APatternTakesItsPresetsInTurnAndHoldsTheLockForItsLength) {
    // Runs for 1 second at 5 presets a second.
    VibrationManager::TriggerVibration({HapticTypes::LightImpact, HapticTypes::MediumImpact}, 1, false, 5);
    Frame::RunFor(0.5f);
    // Both this and the heavy impact fall inside the pattern's second and are dropped, even though
    // a transient outranks a single preset. Either one would break the alternation checked below.
    VibrationManager::TransientVibration(1, 1);
    VibrationManager::TriggerVibration(HapticTypes::HeavyImpact, 1);
    Frame::RunFor(0.7f);

    // One as it starts, one at the end of each fifth of a second, and one as it ends.
    const auto played = Played();
    ASSERT_GE(played.size(), 6u);
    // The start, the ticks at 0.2, 0.4, 0.6 and 0.8 and the end make six. The tick at 1.0
    // coincides with the end and may or may not come first, hence six or seven.
    ASSERT_LE(played.size(), 7u);
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i], i % 2 == 0 ? "LightImpact" : "MediumImpact") << i;
    }
    // Some 1.2 seconds have passed, so the pattern's lock is free again and the preset plays at
    // once.
    VibrationManager::Vibrate(HapticTypes::Success);
    EXPECT_EQ(Played(), std::vector<std::string>{"Success"});
}

TEST_F(Haptics, TheSettingStopsNewHapticsButNotARunningPatternWhichReleaseEnds) {
    VibrationManager::TriggerVibration(HapticTypes::SoftImpact, 10, 2);
    GamePanelUI::VibrationButtonClicked();
    ASSERT_FALSE(VibrationManager::IsVibrateEnabled());
    VibrationManager::Vibrate(HapticTypes::Success);
    Frame::RunFor(1.1f);
    // At 2 a second the pattern plays at 0, 0.5 and 1.0 seconds, with the setting off for the
    // later two.
    EXPECT_EQ(Played(), std::vector<std::string>(3, "SoftImpact"));

    VibrationManager::ReleaseVibration();
    // Release plays the preset a last time before it stops the device, and the rest of the 10
    // seconds stays silent.
    EXPECT_EQ(Played(), (std::vector<std::string>{"SoftImpact", "stop"}));
    Frame::RunFor(1);
    EXPECT_TRUE(Played().empty());

    GamePanelUI::VibrationButtonClicked();
    VibrationManager::TriggerVibration(HapticTypes::SoftImpact, 10, 2);
    // One frame lets the pattern begin before the next request meets its lock.
    Frame::Run();
    VibrationManager::TriggerVibration(HapticTypes::RigidImpact, 10, 2);
    VibrationManager::ReleaseVibration();
    // Release has freed the lock, so this starts at once. With a rate of 0 there are no ticks
    // between, just the preset at the start and at the end.
    VibrationManager::TriggerVibration(HapticTypes::RigidImpact, 1, 0);
    Frame::RunFor(1.1f);
    EXPECT_EQ(Played(), (std::vector<std::string>{"SoftImpact", "SoftImpact", "stop", "RigidImpact", "RigidImpact"}));
}

}  // namespace
