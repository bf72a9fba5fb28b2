/*
 * Plays both sides of the share service: the tests start authorisations and shares as the app
 * would, then deliver outcomes as the other app would, before or after the request. Because
 * answers are queued on the main queue, each check of a result comes after runUntilIdle(). The
 * remaining tests cover the scripted installed state and the URLs handed back by other apps.
 */
#include <gtest/gtest.h>

#include "platform/sdk/journal/SDKJournal.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/editing/UIPasteboard.h"

class ShareSDKTest : public PlatformTest {
protected:
    Ref<ShareSDK> sdk = ShareSDK::shared();
    // What one share callback reported. The starting platform -1 and zero calls tell a callback
    // that never ran from one that did.
    struct Answer {
        long platform = -1;
        ShareResponseState state = ShareResponseStateBegin;
        std::string error;
        int calls = 0;
    };
    // The callback writes through a raw pointer, so the Answer must outlive the run of the queue
    // that delivers the outcome.
    ShareSDK::ShareResult collect(Answer* a) {
        return [a](long platform, ShareResponseState state, const Json&, const Ref<NSError>& error, bool end) {
            EXPECT_TRUE(end);
            a->platform = platform, a->state = state, a->error = error ? error->localizedDescription : "";
            ++a->calls;
        };
    }
};

TEST_F(ShareSDKTest, AuthorisationWaitsForItsOutcomeStoresTheCredentialAndCancelForgetsIt) {
    auto scripted = make<ShareCredential>();
    scripted->uid = "o-123";
    scripted->token = "tk";
    scripted->extInfo = Json{{"unionid", "u-9"}};
    // Sets the credential that the success below must store unchanged, in place of a made one.
    sdk->setNextCredential(SharePlatformTypeWechatFriend, scripted);

    ShareResponseState got = ShareResponseStateBegin;
    sdk->authorize(SharePlatformTypeWechatFriend, make<ShareAuthOptions>(), [&](ShareResponseState s, const Ref<NSError>& e) {
        got = s;
        EXPECT_EQ(e, nullptr);
    });
    // Draining the queue first shows that the request really waits for an outcome and is not just
    // late.
    runUntilIdle();
    EXPECT_EQ(got, ShareResponseStateBegin);  // the other app has not answered yet
    EXPECT_FALSE(sdk->hasAuthorized(SharePlatformTypeWechatFriend));
    sdk->deliverOutcome(ShareResponseStateSuccess);
    runUntilIdle();
    EXPECT_EQ(got, ShareResponseStateSuccess);
    auto credential = sdk->getCredential(SharePlatformTypeWechatFriend);
    ASSERT_NE(credential, nullptr);
    EXPECT_EQ(credential->uid, "o-123");
    EXPECT_EQ(jsonString(credential->extInfo, "unionid"), "u-9");

    // Scripted ahead: the outcome answers the next request. A made credential expires later.
    sdk->deliverOutcome(ShareResponseStateSuccess);
    // Null options and a null callback are accepted, and the credential is still stored. The
    // success delivered just before was kept, so this request never waits.
    sdk->authorize(SharePlatformTypeSinaWeibo, nullptr, nullptr);
    runUntilIdle();
    auto weibo = sdk->getCredential(SharePlatformTypeSinaWeibo);
    ASSERT_NE(weibo, nullptr);
    // The scripted credential was used up by WeChat and belonged to another platform, so this one
    // is made by the SDK, with a uid built from the platform number and a counter.
    EXPECT_FALSE(weibo->uid.empty());
    EXPECT_GT(weibo->expired.timeIntervalSinceNow(), 0);

    sdk->cancelAuthorize(SharePlatformTypeWechatFriend);
    EXPECT_FALSE(sdk->hasAuthorized(SharePlatformTypeWechatFriend));
    // Cancelling one platform must leave the credentials of the others alone.
    EXPECT_TRUE(sdk->hasAuthorized(SharePlatformTypeSinaWeibo));

    auto journal = SDKJournal::shared();
    EXPECT_LT(journal->indexOf("share.authorize"), journal->indexOf("share.authorizeOutcome"));
    EXPECT_GE(journal->indexOf("share.cancelAuthorize"), 0);
}

TEST_F(ShareSDKTest, FailedOrCancelledAuthorisationStoresNothingAndAFailureCarriesItsDescription) {
    // The three cases cover a failure with its own text, a failure without one, which gets the
    // SDK's default text, and a cancel, which carries no error at all and so reads as an empty
    // string.
    struct Case {
        ShareResponseState state;
        std::string description, expected;
    } cases[] = {
        {ShareResponseStateFail, "用户未授权", "用户未授权"},
        {ShareResponseStateFail, "", "操作失败"},
        {ShareResponseStateCancel, "", ""},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a callback that never ran cannot pass for a
        // cancel with no error.
        std::string error = "none";
        ShareResponseState got = ShareResponseStateBegin;
        sdk->authorize(SharePlatformTypeQZone, nullptr, [&](ShareResponseState s, const Ref<NSError>& e) {
            got = s;
            error = e ? e->localizedDescription : "";
        });
        sdk->deliverOutcome(c.state, c.description);
        // The callback captures this pass's locals by reference, so it has to run before the pass
        // ends.
        runUntilIdle();
        EXPECT_EQ(got, c.state);
        EXPECT_EQ(error, c.expected);
        EXPECT_FALSE(sdk->hasAuthorized(SharePlatformTypeQZone));
    }
}

TEST_F(ShareSDKTest, ShareFlowsAnswerOncePerOutcomeInOrderAndACopyFillsThePasteboard) {
    auto content = make<ShareContent>();
    content->common.text = "common";
    content->common.images = {ShareImage::imageWithURL("http://img.example/a.png")};
    ShareEntry copy;
    // The copy entry's text differs from the common one, so the pasteboard check below shows which
    // entry was used.
    copy.text = "http://m.example/course/3";
    content->addEntry(SharePlatformTypeCopy, copy);
    // Sina Weibo has no entry of its own and falls back to the common one.
    EXPECT_EQ(content->entryFor(SharePlatformTypeSinaWeibo).text, "common");

    Answer first, second;
    sdk->shareContent(SharePlatformTypeSinaWeibo, content, false, nullptr, Json::object(), collect(&first));
    sdk->shareContent(SharePlatformTypeCopy, content, false, nullptr, Json::object(), collect(&second));
    EXPECT_EQ(sdk->waitingRequests(), 2u);
    // Outcomes go to the oldest waiting request first: the failure reaches Sina Weibo, the success
    // reaches the copy.
    sdk->deliverOutcome(ShareResponseStateFail, "网络错误");
    sdk->deliverOutcome(ShareResponseStateSuccess);
    runUntilIdle();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.state, ShareResponseStateFail);
    EXPECT_EQ(first.error, "网络错误");
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.platform, SharePlatformTypeCopy);
    EXPECT_EQ(second.state, ShareResponseStateSuccess);
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), "http://m.example/course/3");
    ASSERT_EQ(sdk->shares().size(), 2u);
    EXPECT_EQ(sdk->shares()[0].state, ShareResponseStateFail);

    // The SDK's own sheet shares to the scripted choice.
    Answer third;
    sdk->setSheetChoice(SharePlatformTypeMail);
    // Delivered while nothing waits, so it is kept and answers the share that the sheet opens
    // next.
    sdk->deliverOutcome(ShareResponseStateCancel);
    sdk->showShareActionSheet({SharePlatformTypeSinaWeibo, SharePlatformTypeMail}, content, false, nullptr, Json::object(),
                              collect(&third));
    runUntilIdle();
    // Sina Weibo comes first in the list, so getting Mail shows that the scripted choice won.
    EXPECT_EQ(third.platform, SharePlatformTypeMail);
    EXPECT_EQ(third.state, ShareResponseStateCancel);
    EXPECT_EQ(SDKJournal::shared()->entries().back(), "share.shareOutcome");
}

TEST_F(ShareSDKTest, AppInstalledChecksAreScripted) {
    EXPECT_FALSE(sdk->isClientInstalled(SharePlatformTypeWechatFriend));
    // Goes through to the WeChat SDK's app state, while QZone is looked up in the SDK's own set
    // and stays absent.
    sdk->setClientInstalled(SharePlatformTypeWechatFriend, true);
    EXPECT_TRUE(sdk->isClientInstalled(SharePlatformTypeWechatFriend));
    EXPECT_FALSE(sdk->isClientInstalled(SharePlatformTypeQZone));
}

namespace {
TEST_F(ShareSDKTest, ReturnedURLsAreKeptAndTakenOnlyWithAPlatformConnected) {
    // Refused because no platform is connected yet, but the URL is recorded all the same, as the
    // list below shows.
    EXPECT_FALSE(sdk->handleOpenURL("wx123://oauth?code=1"));
    sdk->connectPlatform("wechat", "wx123", "key");
    // The return value depends only on some platform being connected: with just "wechat"
    // connected, a URL of another scheme is taken too.
    EXPECT_TRUE(sdk->handleOpenURL("tencent456://qzapp/share"));
    EXPECT_EQ(sdk->openedURLs, (std::vector<std::string>{"wx123://oauth?code=1", "tencent456://qzapp/share"}));
    EXPECT_EQ(SDKJournal::shared()->entries().back(), "share.handleOpenURL");
}
}  // namespace
