/*
 * Carries an ad's record to a dictionary and back from JSON text. Both directions use the same
 * twelve keys, so a key renamed in one must be renamed in the other or its value is lost on the
 * round trip.
 */
#include "services/AdMediation.h"

#include "base/Json.h"

namespace Services {

Dictionary AdInfo::ToDictionary() const {
    // An unknown revenue goes out as an empty value and not as 0, so that `Parse` can tell it from
    // an ad that earned nothing.
    const auto amount = [](std::optional<double> dollars) { return dollars ? Value(*dollars) : Value(); };
    return {{"auctionId", auctionId},
            {"adUnit", adUnit},
            {"country", country},
            {"ab", ab},
            {"segmentName", segmentName},
            {"adNetwork", adNetwork},
            {"instanceName", instanceName},
            {"instanceId", instanceId},
            {"revenue", amount(revenue)},
            {"precision", precision},
            {"lifetimeRevenue", amount(lifetimeRevenue)},
            {"encryptedCPM", encryptedCPM}};
}

std::optional<AdInfo> AdInfo::Parse(std::string_view json) {
    const DictionaryPtr fields = Json::ParseObject(json);
    // Stops here because the two helpers below dereference `fields` unchecked.
    if (!fields) return std::nullopt;
    const auto text = [&](const char* key) { return (*fields)[key].ToString(); };
    const auto amount = [&](const char* key) {
        const Value& value = (*fields)[key];
        return value.IsEmpty() ? std::nullopt : value.To<double>();
    };
    // Designated initializers must follow the order in which `AdInfo` declares its fields, so
    // reordering the struct means reordering this list.
    return AdInfo{.auctionId = text("auctionId"),
                  .adUnit = text("adUnit"),
                  .country = text("country"),
                  .ab = text("ab"),
                  .segmentName = text("segmentName"),
                  .adNetwork = text("adNetwork"),
                  .instanceName = text("instanceName"),
                  .instanceId = text("instanceId"),
                  .revenue = amount("revenue"),
                  .precision = text("precision"),
                  .lifetimeRevenue = amount("lifetimeRevenue"),
                  .encryptedCPM = text("encryptedCPM")};
}

}  // namespace Services
