#pragma once
// The fixture of the search screens' tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox and its search routes.

#include <memory>
#include <string>

#include "app/Base/Model/CityModel.h"
#include "app/Base/UserDefaultTool.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/screens/BaseViewController.h"

class SearchScreenTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
        server.route("GET", "/w.gif", [](const SandboxRequest&) { return SandboxReply::json("{}"); });
        server.route("GET", "/track", [](const SandboxRequest&) { return SandboxReply::json("{}"); });
        server.route("GET", "/app", [](const SandboxRequest&) {
            return SandboxReply::json(R"({"code":1,"result":{"r":["数学老师","数学辅导"]}})");
        });
        Settings::shared()->set("network.searchSuggestHost", server.baseURL());
        Settings::shared()->set("network.searchClickHost", server.baseURL());
        UserDefaultTool::shareInstance()->setAuth_token("tok");
        UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(110, "", "北京"));
    }
    SandboxRequest last(const std::string& path) {
        auto list = server.requests(path);
        return list.empty() ? SandboxRequest{} : list.back();
    }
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
