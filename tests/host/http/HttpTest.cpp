/*
 * Tests the HTTP client over TLS against servers on this machine, and the country look-up that
 * uses it. A test makes a certificate, gives it to the server and names it to the client as an
 * authority, then runs frames until the answer is in. The wait loops are bounded, so an answer
 * that never comes ends them too.
 */
#include "host/Http.h"

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "engine/Application.h"
#include "engine/Frame.h"
#include "sdk/bus/EventBus.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/services/QuellarLocation.h"
#include "sdk/userdata/UserData.h"
#include "services/Settings.h"
#include "services/local/LocalServices.h"

namespace {

/// Runs frames until the request has been answered, for at most ten seconds.
Services::HttpResponse Fetch(host::Http& http, const std::string& url) {
    std::optional<Services::HttpResponse> answer;
    http.Get(url, [&](const Services::HttpResponse& response) { answer = response; });
    for (int frame = 0; frame < 600 && !answer; ++frame) {
        Frame::Run();
        // Gives the network real time: 600 rounds of 15 ms are about 9 s, while frames alone could
        // be through much sooner.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return answer.value_or(Services::HttpResponse{.error = "no answer"});
}

TEST(Http, TakesOnlyATrustedTwoHundredAnswer) {
    const Certificate certificate;
    // Both clients ask the same server below; only the authority they are given differs.
    host::Http trusting({.certificateAuthorities = certificate.cert}), plain;

    const LoopbackServer good(certificate, HttpAnswer(200, "DE"));
    const std::string url = "https://localhost:" + std::to_string(good.Port()) + "/";
    const Services::HttpResponse answer = Fetch(trusting, url);
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.body, "DE");

    // A certificate nobody vouches for is refused, and so is any answer but a 2xx.
    EXPECT_FALSE(Fetch(plain, url).ok);
    const LoopbackServer missing(certificate, HttpAnswer(404, "no such page"));
    const Services::HttpResponse refused = Fetch(trusting, "https://localhost:" + std::to_string(missing.Port()) + "/");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error, "");
}

TEST(Http, GivesUpAfterItsTimeOut) {
    const Certificate certificate;
    // A server that takes the connection and never speaks.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections on a listening socket without accept, so the client
    // connects and then waits for a TLS reply that never comes.
    listen(silent, 1);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    host::Http http({.timeoutSeconds = 0.5, .certificateAuthorities = certificate.cert});
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(Fetch(http, "https://localhost:" + std::to_string(ntohs(address.sin_port)) + "/").ok);
    // Fetch itself gives up only after some 9 s, so less than 5 shows that the client's own half
    // second ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    close(silent);
}

TEST(CountryLookUp, AsksTheCountryServiceOnceAndKeepsItsAnswer) {
    const Certificate certificate;
    const LoopbackServer service(certificate, HttpAnswer(200, "PT"), 56873);
    // The process id keeps runs side by side out of each other's folder.
    const std::string folder = testing::TempDir() + "/country-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    Application::SetDataPath(folder);
    UserData::Init();
    InstallLocalServices({},
                         std::make_shared<host::Http>(host::HttpOptions{.certificateAuthorities = certificate.cert}));
    // Set ahead of EarlyBind, so that the look-up asks the server above.
    Settings::Current().countryHost = "localhost";

    QuellarLocation::EarlyBind();
    EXPECT_EQ(QuellarSDK::GetCountry(), "NOT-SET") << "until the answer comes";
    for (int frame = 0; frame < 600 && !QuellarSDK::IsEventEmitted("IPLocation_OnObtained"); ++frame) {
        Frame::Run();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    EXPECT_EQ(QuellarSDK::GetCountry(), "PT");
    EXPECT_EQ(UserData::Load("IPLocation_UserLocation", ""), "PT");
    EXPECT_EQ(service.Requests(), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
