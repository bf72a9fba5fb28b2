#pragma once
// The forum's tests on the sandbox: the server with its routes, the client pointed at it, a
// forum host answering from the sandbox's base; the navigation a test shows goes at the end.

#include <functional>
#include <memory>

#include "forum/core/BBSFramework.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/thread/details/BBSArticleContentView.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class ForumSandboxTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
        host->base = server.baseURL();
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
    }
    void TearDown() override {
        navigation.reset();
        runUntilIdle();
        server.stop();
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
        UIKitTest::TearDown();
    }
    // A page pushed on a new stack over a plain root, once its first load has ended.
    template <class Page> Ref<Page> pushLoaded(const Ref<Page>& page, const std::function<bool()>& loaded) {
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(page, false);
        runUntil(loaded);
        layout();
        return page;
    }
    // The thread page once its floors have come and, for a thread that is there, its body's page
    // has loaded and been measured: the body's height moves every row below it, so a tap before
    // then can land where a row was (a loaded machine loads the page late).
    Ref<BBSArticleDetailsViewController> pushThread(const Ref<BBSArticleDetailsViewController>& page) {
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(page, false);
        runUntil([&] {
            if (page->currentRequestOperation) return false;
            if (!page->threadModelData) return true;
            auto body = page->firstView;
            return body && body->contentWebView && !body->contentWebView->isLoading() &&
                   body->contentWebView->scrollView()->contentSize().height > 0;
        }, 30);
        runUntilIdle();
        layout();
        return page;
    }
    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
    Ref<UINavigationController> navigation;
};
