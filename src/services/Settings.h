#pragma once

#include <string>

#include "base/Value.h"
#include "services/Faults.h"

/// The settings file: one JSON object, every member optional.
///
///     { "INT_INTERSTITIAL_SHOW_GAP": 45, "advertisingId": "...", "countryHost": "...", "faults": {"noFill": true} }
struct Settings {
    /// The members named like the SDK's configuration keys. Their prefix fixes their type: STR_ a text, INT_ an int32,
    /// BOOL_ a bool, ARRAY_INT_ a non-empty list of int32, COLOR_ a list of four floats.
    Dictionary buildKeys;
    /// Empty when the device has none to give.
    std::string advertisingId;
    /// The host name of the country service; empty when there is none.
    std::string countryHost;
    Services::Faults faults;

    /// Throws `std::runtime_error` with one line that names the file and what is wrong with it.
    static Settings Load(const std::string& path);
    /// The settings in force. Assign them before start-up; `faults` may be changed at any time.
    static Settings& Current();
};
