#pragma once

namespace Services {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
public:
    virtual ~Reachability() = default;

    /// Cheap enough to ask every frame.
    virtual NetworkReachability Current() const = 0;
};

}  // namespace Services
