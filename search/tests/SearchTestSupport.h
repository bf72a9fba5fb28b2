#pragma once
// The fixture of the search screens' tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox and its search routes.

#include <memory>
#include <string>

#include "app/Base/Model/CityModel.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "ui/base/screens/BaseViewController.h"

class SearchScreenTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        ASSERT_GT(server.start(), 0);
        server.route("GET", "/w.gif", [](const SandboxRequest&) { return SandboxReply::json("{}"); });
        server.route("GET", "/track", [](const SandboxRequest&) { return SandboxReply::json("{}"); });
        server.route("GET", "/app", [](const SandboxRequest&) {
            return SandboxReply::json(R"({"code":1,"result":{"r":["数学老师","数学辅导"]}})");
        });
        useSandboxEnvironment(server);
        Settings::shared()->set("network.searchSuggestHost", server.baseURL());
        Settings::shared()->set("network.searchClickHost", server.baseURL());
        UserDefaultTool::shareInstance()->setAuth_token("tok");
        UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(110, "", "北京"));
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
        server.stop();
    }
    bool waitForRequests(const std::string& path, size_t count = 1) {
        return runUntil([&] {
            runUntilIdle();
            return server.requests(path).size() >= count;
        });
    }
    SandboxRequest last(const std::string& path) {
        auto list = server.requests(path);
        return list.empty() ? SandboxRequest{} : list.back();
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};

// A results page in a navigation controller, shown, for the filter bars and their pop-ups.
class SearchFilterPageTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        page = make<BaseViewController>();
        showWindow(make<UINavigationController>(page));
        layout();
    }
    Ref<BaseViewController> page;
};
