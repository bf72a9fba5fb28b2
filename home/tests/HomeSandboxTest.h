#pragma once
// The home screens against the sandbox with the demo's home data: the client's hosts point at
// it and its pictures are served.

#include <memory>

#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxHosts.h"

class HomeSandboxTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
        loadSampleRoutes("home");
        SandboxPictures::serve(server);
        ASSERT_GT(SandboxHosts::pointSettingsAt(server.baseURL()), 0);
        NSUserDefaults::standardUserDefaults()->setString(server.baseURL(), "mobileUrl");
    }
    // Analytics events of that id (and label, when given).
    static size_t events(const std::string& id, const std::optional<std::string>& label = std::nullopt) {
        size_t n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id && (!label || e.label == label);
        return n;
    }
};
