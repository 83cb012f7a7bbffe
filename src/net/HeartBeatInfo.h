#pragma once

// The heartbeat record: the server time of the last successful "Sync" reply. The request that
// fills it comes with the server request layer.
class HeartBeatInfo final {
public:
    // Whole seconds since 1970-01-01 UTC from the last successful heartbeat; 0 before one.
    int serverTime = 0;
};
