#include <gtest/gtest.h>

#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/LoadingScreenController.h"
#include "sdk/bus/EventBus.h"

namespace {

constexpr const char* TrackingResolved = "AppTracking_ATTResulted";
constexpr const char* ConfigurationFetched = "RConf_FetchingCompleted";

/// Which of the two events the screen waits for have come before it is made. Nobody else listens to them here, as
/// nobody else in the game listens to the first.
struct Arrival {
    bool trackingBefore, configurationBefore;
};

class LoadingScreen : public testing::TestWithParam<Arrival> {};

void Send(const char* name) {
    QuellarSDK::SendSDKEvent(name, true);
    QuellarSDK::SendSDKEvent(name);
}

bool Shown() {
    return Scene::Find<LoadingScreenController>() != nullptr;
}

TEST_P(LoadingScreen, LeavesAboutTwoSecondsAfterTheLaterOfItsEvents) {
    const Arrival arrival = GetParam();
    if (arrival.trackingBefore) Send(TrackingResolved);
    if (arrival.configurationBefore) Send(ConfigurationFetched);

    GameObject& root = Canvas::Create(GameObject::Create("Screens"), "LoadingScreen").Object();
    Image& bar = Image::Create(root, "Bar", Colors::White);
    bar.SetFill(0.08f);
    root.Add<LoadingScreenController>()._fillingBar = bar;

    if (!arrival.trackingBefore || !arrival.configurationBefore) {
        Frame::RunFor(0.5);
        ASSERT_TRUE(Shown()) << "It waits for both";
        if (!arrival.trackingBefore) Send(TrackingResolved);
        if (!arrival.configurationBefore) Send(ConfigurationFetched);
    }

    // A second before the final fill, and three quarters of one for it.
    Frame::RunFor(1.6);
    EXPECT_TRUE(Shown());
    EXPECT_LT(bar.Fill(), 1);
    Frame::RunFor(0.3);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(EitherEventEarlyOrLate, LoadingScreen,
                         testing::Values(Arrival{true, true}, Arrival{true, false}, Arrival{false, true},
                                         Arrival{false, false}),
                         [](const testing::TestParamInfo<Arrival>& info) {
                             return std::string(info.param.trackingBefore ? "TrackingEarly" : "TrackingLate") +
                                    (info.param.configurationBefore ? "ConfigurationEarly" : "ConfigurationLate");
                         });

}  // namespace
