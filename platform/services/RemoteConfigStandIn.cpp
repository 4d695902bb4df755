/*
 * Holds the one process-wide instance, built on the first Shared() call.
 */
#include "platform/services/RemoteConfigStandIn.h"

namespace eng {

RemoteConfigStandIn& RemoteConfigStandIn::Shared() {
    static RemoteConfigStandIn instance;
    return instance;
}

}  // namespace eng
