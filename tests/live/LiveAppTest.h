#pragma once
// The live screens in the running app against the sandbox: its API behind the client's hosts,
// Wi-Fi, the intro pages seen, and the student 1001 signed in with the suite's token.

#include "sandbox/api/learning/LiveRoutes.h"
#include "tests/AppScenarioTest.h"

class LiveAppTest : public AppScenarioTest {
protected:
    void SetUp() override {
        AppScenarioTest::SetUp();
        UserDefaultTool::shareInstance()->fillInfoToken("tok-live", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
    }
    void start() { launchApp(); }
    Ref<UINavigationController> homeNav() { return tabStack(0); }
};
