#pragma once

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The device's internet reachability as the platform reports it. The desktop build has no radio to ask,
// so it reports a local network unless told otherwise (tests switch it).
class Reachability final {
public:
    static NetworkReachability Get();
    static void Set(NetworkReachability value);
    static bool IsReachable() { return Get() != NetworkReachability::NotReachable; }
};

}  // namespace engine
