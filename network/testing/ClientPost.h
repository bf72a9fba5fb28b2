#pragma once
// A POST as the client sends it (its fields, token and signature), for a sandbox's control
// operations and for routes that only the marketplace's pages call. `wait` runs the main loop
// until its condition holds (a test's runUntil); the reply, nil when the request failed.

#include <functional>
#include <string>

#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/Json.h"

inline Ref<Response> postAsClient(const std::string& url, const Json& form,
                                  const std::function<bool(const std::function<bool()>&)>& wait) {
    Ref<Response> reply;
    bool done = false;
    NetTool::vxHttpRequestMethod(
        1, url, form, [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { reply = r, done = true; },
        [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; });
    wait([&] { return done; });
    return reply;
}
