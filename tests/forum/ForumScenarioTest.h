#pragma once
// The forum's scenarios start as a signed-in user does: the discover tab's 社区 row opens the
// forum home (its guide seen on an earlier visit), and forum links then open on that stack.

#include <string>

#include "forum/core/BBSGuideView.h"
#include "routing/VXSURLScheme.h"
#include "tests/AppScenarioTest.h"

class ForumScenarioTest : public AppScenarioTest {
protected:
    // The discover tab's stack with the forum home on top; nil when a step failed.
    Ref<UINavigationController> openCommunity() {
        NSUserDefaults::standardUserDefaults()->setBool(true, BBSGuideView::kWasShownKey);
        UserDefaultTool::shareInstance()->fillInfoToken("tok", "im-tok", false, Json{{"number", "2002"}, {"name", "小明"}});
        launchApp();
        if (!tapText("发现")) return nullptr;
        settle();
        layout();
        if (!tapText("社区")) return nullptr;
        settle();
        return tabStack(2);
    }
    // A forum link ("sns_…&…") from the stack's top screen.
    void openLink(const Ref<UINavigationController>& stack, const std::string& query) {
        VXSURLScheme::sendTotarget_handleWithUrl(stack->topViewController(), "diziruzeziv://o.c?a=" + query);
        settle();
        layout();
    }
};
