/*
 * Keeps session values in one static dictionary, made at first use and held in memory only.
 */
#include "sdk/userdata/UserSessionData.h"

#include "sdk/bus/Errors.h"

namespace UserSessionData {
namespace {

Dictionary& Values() {
    static Dictionary values;
    return values;
}

}  // namespace

Value GetUserSessionValue(std::string_view key, Value defaultValue) {
    const Value* value = Values().Find(key);
    return value ? *value : defaultValue;
}

int GetUserSessionValue(std::string_view key, int defaultValue) {
    // The default is wrapped as a Value, so an absent key passes the type check below.
    const Value value = GetUserSessionValue(key, Value(defaultValue));
    if (!value.Is<int32_t>()) throw InvalidCast(key);
    return *value.If<int32_t>();
}

void SetUserSessionValue(std::string_view key, Value value) {
    Values()[key] = std::move(value);
}

}  // namespace UserSessionData
