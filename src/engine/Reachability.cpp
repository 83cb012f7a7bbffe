/*
 * Keeps one reachability value for the whole process, which starts as a local network and holds
 * until Set replaces it.
 */
#include "engine/Reachability.h"

namespace engine {
namespace {

NetworkReachability& Current() {
    static NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
    return value;
}

}  // namespace

NetworkReachability Reachability::Get() {
    return Current();
}

void Reachability::Set(NetworkReachability value) {
    Current() = value;
}

}  // namespace engine
