/*
 * Keeps the bound functions in eight maps, one for each pair of kind and argument count, so one
 * key can hold several functions of different shapes. Store, IsBound and Call all pick the map
 * through SlotsOfShape first and then look up the key.
 */
#include "sdk/bus/FunctionBinder.h"

#include <map>

namespace QuellarSDK::FunctionBinder {
namespace Detail {
namespace {

using Slots = std::map<std::string, Function, std::less<>>;

Slots& SlotsOfShape(Kind kind, size_t arity) {
    static std::array<Slots, 4> actions, queries;
    // The bounds check matters: Bind rejects a fourth argument at compile time, but a call with
    // four arguments gets here and throws std::out_of_range, not MissingKey.
    return (kind == Kind::Action ? actions : queries).at(arity);
}

}  // namespace

void Store(std::string_view key, Kind kind, size_t arity, Function function) {
    SlotsOfShape(kind, arity)[std::string(key)] = std::move(function);
}

bool IsBound(std::string_view key, Kind kind, size_t arity) {
    return SlotsOfShape(kind, arity).contains(key);
}

std::any Call(std::string_view key, Kind kind, Arguments arguments) {
    const Slots& slots = SlotsOfShape(kind, arguments.size());
    const auto found = slots.find(key);
    if (found == slots.end()) throw MissingKey(key);
    const Function function = found->second;  // A copy, since it may bind its own key anew.
    return function(arguments);
}

}  // namespace Detail

bool ContainsKey(std::string_view key) {
    using namespace Detail;
    return IsBound(key, Kind::Action, 0) || IsBound(key, Kind::Query, 0) || IsBound(key, Kind::Query, 1) ||
           IsBound(key, Kind::Query, 2);
}

}  // namespace QuellarSDK::FunctionBinder
