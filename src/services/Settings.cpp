/*
 * Reads the JSON settings file into a `Settings` and checks every member on the way, so that a
 * misspelt key or a wrong type stops the load instead of being passed over. `Load` calls `Read`,
 * which sends each member to the reader for its kind; a reader returns the converted value or
 * throws through `Complain`. The readers know only the key, and `Load` puts the file's path in
 * front of their message. Loading does not touch `Current`.
 */
#include "services/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/Files.h"
#include "base/Json.h"

namespace {

using Services::Faults;

// Ties each switch's name in the file to the member it sets. A new bool in `Faults` cannot be set
// from the file until it has an entry here; `fetchSeconds` is a number and is read apart.
constexpr std::pair<std::string_view, bool Faults::*> FaultSwitches[] = {
    {"offline", &Faults::offline},
    {"noFill", &Faults::noFill},
    {"failedShow", &Faults::failedShow},
    {"failedFetch", &Faults::failedFetch},
    {"failedActivation", &Faults::failedActivation},
    {"failedDependencyCheck", &Faults::failedDependencyCheck},
    {"rejectedEvents", &Faults::rejectedEvents},
    {"failedReview", &Faults::failedReview},
};

/// Keys are quoted as JSON, so that the complaint stays on one line whatever they hold.
[[noreturn]] void Complain(const std::string& key, std::string_view complaint) {
    throw std::runtime_error(fmt::format("{} {}", Json::Write(key), complaint));
}

// Asks for the exact type and converts nothing. The result points into `value` and lasts no longer
// than it does. `what` completes the sentence "must be ...".
template <class T>
const T& Expect(const std::string& key, const Value& value, std::string_view what) {
    if (!value.Is<T>()) Complain(key, fmt::format("must be {}", what));
    return *value.If<T>();
}

Value ReadInt(const std::string& key, const Value& value) {
    // Only values held as int64 are considered, and narrowing gives nothing when the number does
    // not fit: 2147483647 is kept, 2147483648 refused.
    const std::optional<int32_t> number = value.Is<int64_t>() ? value.To<int32_t>() : std::nullopt;
    if (!number) Complain(key, "must hold whole numbers of at most 32 bits");
    return *number;
}

Value ReadIntList(const std::string& key, const Value& value) {
    ValueList numbers = Expect<ValueList>(key, value, "a list of whole numbers");
    if (numbers.empty()) Complain(key, "must not be empty");
    for (Value& number : numbers) number = ReadInt(key, number);
    return numbers;
}

Value ReadColor(const std::string& key, const Value& value) {
    ValueList channels = Expect<ValueList>(key, value, "a list of four numbers");
    if (channels.size() != 4) Complain(key, "must be a list of four numbers");
    for (Value& channel : channels) {
        // -1 stands for a channel that is not a number, so that the range check below refuses it
        // along with the rest.
        const float level = channel.IsNumber() ? channel.To<float>().value_or(-1) : -1;
        if (level < 0 || level > 1) Complain(key, "must hold numbers from 0 to 1");
        channel = level;
    }
    return channels;
}

Value ReadBuildKey(const std::string& key, const Value& value) {
    if (key.starts_with("STR_")) return Expect<std::string>(key, value, "a text");
    if (key.starts_with("BOOL_")) return Expect<bool>(key, value, "true or false");
    if (key.starts_with("INT_")) return ReadInt(key, value);
    if (key.starts_with("ARRAY_INT_")) return ReadIntList(key, value);
    if (key.starts_with("COLOR_")) return ReadColor(key, value);
    Complain(key, "is not a setting");
}

std::string ReadHost(const std::string& key, const Value& value) {
    const std::string& host = Expect<std::string>(key, value, "a text");
    // The parameter is an `unsigned char` because `std::isalnum` is undefined for negative values.
    // Colons and slashes fail, so no scheme, port or path gets in: "host:80" is refused.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    if (!std::all_of(host.begin(), host.end(), allowed)) Complain(key, "must be a bare host name");
    return host;
}

Faults ReadFaults(const Dictionary& members) {
    Faults faults;
    for (const auto& [key, value] : members) {
        if (key == "fetchSeconds") {
            faults.fetchSeconds = value.IsNumber() ? value.To<double>().value_or(-1) : -1;
            if (faults.fetchSeconds < 0) Complain(key, "must be a number of seconds");
            continue;
        }
        const auto known = std::ranges::find(FaultSwitches, key, [](const auto& entry) { return entry.first; });
        if (known == std::end(FaultSwitches)) Complain(key, "is not a fault");
        faults.*known->second = Expect<bool>(key, value, "true or false");
    }
    return faults;
}

Settings Read(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw std::runtime_error("cannot be read");
    const DictionaryPtr members = Json::ParseObject(*text);
    if (!members) throw std::runtime_error("is not a JSON object");

    Settings settings;
    for (const auto& [key, value] : *members) {
        if (key == "advertisingId") {
            settings.advertisingId = Expect<std::string>(key, value, "a text");
        } else if (key == "countryHost") {
            settings.countryHost = ReadHost(key, value);
        } else if (key == "faults") {
            settings.faults = ReadFaults(*Expect<DictionaryPtr>(key, value, "an object"));
        } else {
            // Any other name must carry a known prefix, so a misspelt "countryhost" ends in "is
            // not a setting".
            settings.buildKeys[key] = ReadBuildKey(key, value);
        }
    }
    return settings;
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    try {
        return Read(path);
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(fmt::format("settings file {}: {}", path, problem.what()));
    }
}

Settings& Settings::Current() {
    static Settings current;
    return current;
}
