#pragma once

#include <nlohmann/json.hpp>

#include "core/Singletons.h"
#include "engine/Routine.h"

// The one start request ("BundleStart") that carries the remote constants, the version check and the
// login, and the three parts of its reply, kept for the start-up steps that read them. A reader looks
// at Active: once set, it takes its part from here instead of sending its own request.
class BundleStartHelper final : public D_Singleton<BundleStartHelper> {
public:
    // The last start request got a reply and it was read.
    bool Success = false;
    // A start request has been sent in this run; never cleared.
    bool Active = false;
    // The reply's parts; null when absent.
    nlohmann::ordered_json constUpdate;
    nlohmann::ordered_json appUpdate;
    nlohmann::ordered_json login;
    // Set by the login once it has taken this request's login part, so that it takes it only once.
    bool loginTaken = false;

    // Sends "BundleStart" and ends once its reply or its failure has been handled. A failure leaves the
    // kept parts as they were.
    engine::Routine BundleStart();

    // The start of each start request: Success false, Active true, the login part not yet taken.
    void BeginRequest() {
        Success = false;
        Active = true;
        loginTaken = false;
    }
};
