/*
 * Answers the country query from the user data and fetches the country when none is stored. Either
 * way it ends in "IPLocation_OnObtained", which therefore promises an end to the search and not a
 * known country.
 */
#include "sdk/services/QuellarLocation.h"

#include "sdk/bus/FunctionBinder.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/SDKQuery.h"
#include "sdk/userdata/UserData.h"
#include "services/HttpClient.h"
#include "services/Services.h"
#include "services/Settings.h"

using namespace QuellarSDK;

namespace {

constexpr std::string_view StoredCountry = "IPLocation_UserLocation";

std::string Country() {
    return UserData::Load(StoredCountry, "NOT-SET");
}

void OnAnswer(const Services::HttpResponse& response) {
    if (!response.ok) LogError(response.error);
    // A failure writes back the stored value, so "NOT-SET" remains and the next launch asks again.
    UserData::Save(StoredCountry, response.ok ? response.body : Country());
    SendSDKEvent("IPLocation_OnObtained");
}

/// The root of the country service, whose host is a setting; empty while none is set.
std::string Address() {
    const std::string& host = Settings::Current().countryHost;
    return host.empty() ? "" : "https://" + host + ":56873/";
}

void FetchCountry() {
    const std::string address = Address();
    // A missing host takes the path of a failed request, so listeners still get their event.
    if (address.empty()) return OnAnswer({.error = "No country service is set"});
    Services::GetHttp().Get(address, OnAnswer);
}

}  // namespace

void QuellarLocation::EarlyBind() {
    FunctionBinder::Bind(SDKQuery::IPLocation::GET_IP_LOCATION, &Country);
    Country() == "NOT-SET" || Country() == "none" ? FetchCountry() : SendSDKEvent("IPLocation_OnObtained");
}
