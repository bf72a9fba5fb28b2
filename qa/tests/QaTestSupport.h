#pragma once
// The fixture of the question-and-answer tests: the UIKit harness and a logged-in student in
// the custom environment against the loopback sandbox (its question routes hold the state),
// the screens registered as the app registers them, and a navigation stack in the key window.

#include <memory>
#include <string>

#include "network/testing/SandboxUIKitTest.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "media/MediaScreens.h"
#include "qa/QaScreens.h"
#include "routing/RoutingScreens.h"
#include "sandbox/api/learning/QaRoutes.h"

class QaTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        onWiFi();
        signIn("token-qa", "im-qa", Json::object());
        registerRoutingScreens();
        registerQaScreens();
        registerMediaScreens(nullptr);  // the picture browser, crop screen and photo editor it opens
        showStack();
    }
    // Pushes `screen` and lets it load.
    void push(const Ref<UIViewController>& screen) {
        nav->pushViewController(screen, false);
        layout();
        runUntilIdle();
    }
};
