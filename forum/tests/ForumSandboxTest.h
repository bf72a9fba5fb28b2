#pragma once
// The forum's tests on the sandbox: the server with its routes, the client pointed at it, a
// forum host answering from the sandbox's base; the navigation a test shows goes at the end.

#include <functional>
#include <memory>
#include <string>

#include "forum/core/BBSFramework.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/thread/details/BBSArticleContentView.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/uikit/controllers/UINavigationController.h"

class ForumSandboxTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        host->base = server.baseURL();
        BBSFramework::sharedInstance()->setUniqueDelegate(host);
    }
    void releaseScreens() override {
        navigation.reset();
        runUntilIdle();
        BBSFramework::sharedInstance()->setUniqueDelegate(nullptr);
    }
    // A forum user signed in with `token`: the host's common fields carry it to every request.
    void signInToForum(const std::string& token) {
        host->user = make<BBSUser>();
        host->commonFields = Json{{"auth_token", token}};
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
        runUntil(
            [&] {
                if (page->currentRequestOperation) return false;
                if (!page->threadModelData) return true;
                auto body = page->firstView;
                return body && body->contentWebView && !body->contentWebView->isLoading() &&
                       body->contentWebView->scrollView()->contentSize().height > 0;
            },
            30);
        runUntilIdle();
        layout();
        return page;
    }
    std::shared_ptr<ForumTestHost> host = std::make_shared<ForumTestHost>();
    Ref<UINavigationController> navigation;
};
