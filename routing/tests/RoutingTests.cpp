/*
 * Checks on a bare BaseWebViewController that sendPayComplete() sends its event once both
 * purchaseId and timestamp are set, and that name() gives back what setName() stored.
 */
#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/VXAction.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"
#include "routing/NSURLRequest+utils.h"
#include "routing/VXSURLScheme.h"

namespace {

class RoutingTest : public UIKitTest {};

TEST_F(RoutingTest, PayCompleteOnlyForAPageThatStartedAPayment) {
    auto page = make<BaseWebViewController>();
    // Neither value is set for this call and the next one has the purchase id alone, so neither
    // may send.
    page->sendPayComplete();
    page->purchaseId = "p";
    page->sendPayComplete();
    EXPECT_TRUE(page->sentScriptEvents().empty());
    page->timestamp = "t";
    page->sendPayComplete();
    // One event from three calls.
    ASSERT_EQ(page->sentScriptEvents().size(), 1u);
    EXPECT_EQ(page->sentScriptEvents()[0].data, (Json{{"purchaseId", "p"}, {"timeStamp", "t"}}));
    page->setName("标题");
    EXPECT_EQ(page->name(), "标题");
}

}  // namespace
