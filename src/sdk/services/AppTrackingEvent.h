/*
 * Gathers the parts of an attribution event behind setters, to be read back through const
 * accessors. Only the token is required; the rest stays empty until set. The single values are
 * replaced by a later call, while both parameter lists only grow.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

/// One attribution event before it is handed to the service. Parameters keep the order they were added in, and a key
/// added twice is there twice.
class AppTrackingEvent {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit AppTrackingEvent(std::string token) : eventToken(std::move(token)) {}

    // Amount and currency are set together, so a revenue never stands without the currency passed
    // with it.
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void addCallbackParameter(std::string key, std::string value) {
        callbackList.emplace_back(std::move(key), std::move(value));
    }
    void addCallbackParameters(const Parameters& parameters) {
        callbackList.insert(callbackList.end(), parameters.begin(), parameters.end());
    }
    void addPartnerParameter(std::string key, std::string value) {
        partnerList.emplace_back(std::move(key), std::move(value));
    }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
    void setCallbackId(std::string id) { callbackId = std::move(id); }

    // The accessors that return references point into this event, so they must not be used after
    // it is gone.
    const std::string& EventToken() const { return eventToken; }
    std::optional<double> Revenue() const { return revenue; }
    const std::string& Currency() const { return currency; }
    const Parameters& CallbackList() const { return callbackList; }
    const Parameters& PartnerList() const { return partnerList; }
    const std::string& TransactionId() const { return transactionId; }
    const std::string& CallbackId() const { return callbackId; }

private:
    std::string eventToken;
    // Empty until setRevenue is called, which keeps an event without revenue apart from one worth
    // zero.
    std::optional<double> revenue;
    std::string currency;
    Parameters callbackList, partnerList;
    std::string transactionId, callbackId;
};
