#pragma once

namespace Services {

/// The ways the local stand-ins can misbehave. They look at these whenever they answer, so a fault may be switched
/// at any time. The names are those of the settings file's "faults" object.
struct Faults {
    /// The network is unreachable: ad loads, fetches and HTTP requests fail too.
    bool offline = false;
    bool noFill = false;
    bool failedShow = false;
    bool failedFetch = false;
    bool failedActivation = false;
    bool failedDependencyCheck = false;
    bool rejectedEvents = false;
    bool failedReview = false;
    /// How long a remote-configuration fetch takes, in real seconds; read when the fetch begins.
    double fetchSeconds = 0.2;
};

}  // namespace Services
