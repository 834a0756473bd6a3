// The stand-ins for what a phone itself provides.

#include "engine/Application.h"
#include "services/HapticDevice.h"
#include "services/HttpClient.h"
#include "services/PlatformBridge.h"
#include "services/Reachability.h"
#include "services/Watchdog.h"
#include "services/local/Journal.h"
#include "services/local/Later.h"
#include "services/local/StandIns.h"

namespace Services::Local {
namespace {

// Passes requests on to a real client, if it was given one, and otherwise fails them itself.
class LocalHttp final : public HttpClient {
public:
    explicit LocalHttp(std::shared_ptr<HttpClient> client) : _client(std::move(client)) {}

    void Get(const std::string& url, std::function<void(const HttpResponse&)> done) override {
        // The fault is read at each call: going offline fails the next request but leaves alone
        // those already handed to the client.
        if (_client && !CurrentFaults().offline) return _client->Get(url, std::move(done));
        // Answered on the next frame, so `done` does not run inside `Get` on this path. The lambda
        // holds nothing of this object and has no owner, so the answer comes even if the object is
        // gone by then.
        NextFrame([done] { done({.error = "The network is unreachable"}); });
    }

private:
    std::shared_ptr<HttpClient> _client;
};

// Follows the same `offline` switch as `LocalHttp` and reads it afresh each time. Carrier data is
// never reported.
class LocalReachability final : public Reachability {
public:
    NetworkReachability Current() const override {
        return CurrentFaults().offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalAreaNetwork;
    }
};

// Vibrates nothing: each call is only announced to the listeners of `Recorded`, with its
// arguments, and is not written to the journal file.
class LocalHaptics final : public HapticDevice {
public:
    void Vibrate() override { Announce("haptics", "vibrate"); }
    void PlayPreset(HapticTypes preset) override { Announce("haptics", "preset", {{"preset", EnumName(preset)}}); }
    void PlayTransient(float intensity, float sharpness) override {
        Announce("haptics", "transient", {{"intensity", intensity}, {"sharpness", sharpness}});
    }
    void UpdateContinuous(float intensity, float sharpness, bool threaded) override {
        Announce("haptics", "continuous", {{"intensity", intensity}, {"sharpness", sharpness}, {"threaded", threaded}});
    }
    void StopAll() override { Announce("haptics", "stop"); }
};

/// The names are made up, so that nothing of the real machine ends in the install id.
class LocalPlatform final : public PlatformBridge {
public:
    // Both activities get the same answer and the query never fails, so the callers' path for an
    // empty result is not exercised here. The version code is fixed at 1.
    std::optional<PackageInfo> Package(Activity) const override { return PackageInfo{Application::Version(), 1}; }
    std::string ApplicationId() const override { return "com.quellar.pellucine"; }
    std::string UserName() const override { return "player"; }
    std::string MachineName() const override { return "localhost"; }
};

// Watches nothing; both steps are only announced, which lets a listener check their order.
class LocalWatchdog final : public Watchdog {
public:
    void Create() override { Announce("watchdog", "create"); }
    void Start() override { Announce("watchdog", "start"); }
};

}  // namespace

// `client` may be null; every request then fails as it does when offline.
std::shared_ptr<HttpClient> MakeHttp(std::shared_ptr<HttpClient> client) {
    return std::make_shared<LocalHttp>(std::move(client));
}
std::shared_ptr<Reachability> MakeReachability() {
    return std::make_shared<LocalReachability>();
}
std::shared_ptr<HapticDevice> MakeHaptics() {
    return std::make_shared<LocalHaptics>();
}
std::shared_ptr<PlatformBridge> MakePlatform() {
    return std::make_shared<LocalPlatform>();
}
std::shared_ptr<Watchdog> MakeWatchdog() {
    return std::make_shared<LocalWatchdog>();
}

}  // namespace Services::Local
