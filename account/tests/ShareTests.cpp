/*
 * Checks sharing from the raw dictionary to the report sent to the server. Links are filtered, a
 * content object is built with entries for the destinations, the share SDK receives it, and a
 * successful share is reported to /stat/share. The app's own panel, its layout and entrance, and
 * the invitation page are covered as ways into that path. Outcomes are queued with deliverOutcome
 * before a share begins. The SDK's share list and the server's request list grow during a test, so
 * loops compare them with a count taken beforehand.
 */
#include "account/share/ShareTool.h"
#include "account/share/ShareViewController.h"
#include "account/share/VXShareController.h"
#include "account/share/VXShareItemCell.h"
#include "account/share/VXSharePanelViewController.h"
#include "account/tests/AccountTest.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/editing/UIPasteboard.h"
#include "platform/uikit/UIScreen.h"
#include "routing/bridge/WebPageServices.h"

namespace {

// The filter takes the query apart and puts it together again, so what survives can come back
// encoded differently. Filtering away the last parameter removes the question mark as well.
TEST(ShareUrlFilter, DropsTheClientsTrackingParametersAndKeepsTheRest) {
    // In these rows id and q stay, while sw, pw, net, d and category_id go. "flag", with no equals
    // sign, stays as it is, but "x=a=b", with two, is dropped. A plus sign returns as %2B, and %2C
    // stays encoded. After "#" a question mark begins no query that is kept: "#x?id=3" ends as
    // "#x". A raw space or unescaped Chinese text makes the whole link unusable and gives nullopt.
    struct Case {
        const char* in;
        std::optional<std::string> out;
    } cases[] = {
        {"http://m.quorvel.com/a?id=3&sw=375&pw=750&net=wifi&d=s", "http://m.quorvel.com/a?id=3"},
        {"http://m.quorvel.com/a?sw=375&category_id=9", "http://m.quorvel.com/a"},
        {"http://m.quorvel.com/a#top", "http://m.quorvel.com/a#top"},
        {"http://m.quorvel.com/a?id=3#top", "http://m.quorvel.com/a?id=3"},
        {"http://m.quorvel.com/a#x?id=3", "http://m.quorvel.com/a#x"},
        {"http://m.quorvel.com/a?q=%E6%95%B0%E5%AD%A6&flag", "http://m.quorvel.com/a?q=%E6%95%B0%E5%AD%A6&flag"},
        {"http://m.quorvel.com/a?x=a=b&id=1", "http://m.quorvel.com/a?id=1"},
        {"http://m.quorvel.com/a?t=a%2Cb+c", "http://m.quorvel.com/a?t=a%2Cb%2Bc"},
        {"http://m.quorvel.com/a b?id=1", std::nullopt},
        {"http://m.quorvel.com/数学", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(ShareTool::filterUrl(std::string(c.in)), c.out) << c.in;
    // A missing link stays missing and does not become an empty string.
    EXPECT_EQ(ShareTool::filterUrl(std::nullopt), std::nullopt);
}

// The dictionary has common values and optional share_ entries for some destinations. An entry
// that lacks a value can take one already in force, so the order in which entries are built
// affects the result.
TEST(ShareContentBuilding, EachDestinationTakesItsEntryAndAPictureStaysInForce) {
    Json dic{{"title", "好老师"},
             {"content", "一对一辅导"},
             {"url", "http://m.quorvel.com/t?id=7&sw=375"},
             {"img", "http://img.quorvel.com/a.png"},
             {"share_sms", {{"title", "短信标题"}, {"content", "短信正文"}}},
             {"share_weibo", {{"content", "微博"}, {"img", "http://img.quorvel.com/wb.png"}}},
             {"share_weixin", {{"title", "微信"}, {"content", "微信正文"}, {"url", "http://m.quorvel.com/w?d=1"}}},
             {"share_qzone", {{"title", "空间"}, {"content", "空间摘要"}, {"url", "http://m.quorvel.com/q"}}}};
    auto content = ShareTool::buildContent(dic);
    EXPECT_EQ(content->common.url, "http://m.quorvel.com/t?id=7");
    // Copying puts the filtered link in the text, not the common content.
    EXPECT_EQ(content->entryFor(SharePlatformTypeCopy).text, "http://m.quorvel.com/t?id=7");
    // Mail has no entry of its own in the dictionary and uses the one for text messages.
    auto& mail = content->entryFor(SharePlatformTypeMail);
    EXPECT_EQ(mail.title, "短信标题");
    EXPECT_EQ(mail.text, "短信正文");
    EXPECT_EQ(content->entryFor(SharePlatformTypeSMS).text, "短信正文");
    auto& weixin = content->entryFor(SharePlatformTypeWechatFriend);
    // The link in the entry is filtered too; d was its only parameter, so the question mark goes
    // with it.
    EXPECT_EQ(weixin.url, "http://m.quorvel.com/w");
    // The WeChat entry names no picture. It gets the one from the Weibo entry, not the common
    // a.png, because the Weibo picture replaced the common one before WeChat was built.
    ASSERT_EQ(weixin.images.size(), 1u);
    EXPECT_EQ(weixin.images[0]->location, "http://img.quorvel.com/wb.png");  // the Weibo picture in force
    auto& qzone = content->entryFor(SharePlatformTypeQZone);
    // For QZone the entry's content becomes the description.
    EXPECT_EQ(qzone.description, "空间摘要");
    EXPECT_EQ(jsonLong(qzone.extra, "qzoneType"), 4);
    EXPECT_FALSE(content->hasEntry(SharePlatformTypeQQFriend));  // shares the common entry
}

// Adds helpers for the share panel to the account fixture. The small screen must be in place
// before a panel loads its view, since the sizes checked later belong to a width of 320.
class ShareServiceTest : public AccountTest {
protected:
    // A sheet panel, its view loaded, on a 320 × 568 screen; and `count` plain items.
    static Ref<VXSharePanelViewController> sheetOnSmallScreen() {
        Settings::shared()->set("device.screen", "320x568@2");
        // Changing the setting alone is not enough; the main screen is told to read its profile
        // again.
        UIScreen::mainScreen()->reloadProfile();
        auto panel = make<VXSharePanelViewController>();
        // Asking for the view loads it, which creates the collection view and cancel button the
        // tests use.
        panel->view();
        return panel;
    }
    static std::vector<Ref<VXShareItem>> items(int count) {
        std::vector<Ref<VXShareItem>> list;
        for (int i = 0; i < count; ++i) list.push_back(make<VXShareItem>());
        return list;
    }
    // Sheet and alert use the same frame class, so this finds either; the style tells them apart.
    Ref<CustomAlertView> shownFrame() { return findViewOfClass<CustomAlertView>(); }
};

// Each row queues an outcome, shares to one destination and checks the toast and the report. A
// success is reported, a failure only shows its toast, and a cancel shows none.
TEST_F(ShareServiceTest, SuccessesAreReportedWithTheirChannelCopyWithoutFailuresNot) {
    struct Case {
        long platform;
        ShareResponseState state;
        const char* toast;
        std::optional<std::string> channel;  // nullopt with reported: no channel field
        bool reported;
    } cases[] = {
        {SharePlatformTypeSMS, ShareResponseStateSuccess, "分享成功", "Qzone", true},
        {SharePlatformTypeWechatMoments, ShareResponseStateSuccess, "分享成功", "weixiTimeline", true},
        {SharePlatformTypeCopy, ShareResponseStateSuccess, "拷贝成功", std::nullopt, true},
        {SharePlatformTypeQQFriend, ShareResponseStateFail, "分享失败", std::nullopt, false},
        {SharePlatformTypeSinaWeibo, ShareResponseStateCancel, nullptr, std::nullopt, false},
    };
    Json dic{{"content", "来 Quorvel 找老师"}, {"url", "http://m.quorvel.com/t?id=3&net=wifi"}};
    for (auto& c : cases) {
        // Earlier rows have left their reports behind, so each row looks for exactly one more or
        // for no change.
        size_t before = server.requests("/stat/share").size();
        // Queued before the share, because the SDK answers with the outcome it already holds.
        ShareSDK::shared()->deliverOutcome(c.state, "网络错误");
        ShareTool::shareContent(dic, c.platform, nullptr);
        runUntilIdle();
        if (c.toast) {
            EXPECT_TRUE(findViewByText(c.toast)) << c.platform;
        }
        if (c.reported) {
            ASSERT_TRUE(waitRequests("/stat/share", before + 1)) << c.platform;
            auto r = last("/stat/share");
            EXPECT_EQ(r.field("url"), "http://m.quorvel.com/t?id=3");
            // For a copy the channel field must be absent altogether, not present and empty.
            EXPECT_EQ(has(r, "share_channel"), c.channel.has_value()) << c.platform;
            if (c.channel) {
                EXPECT_EQ(r.field("share_channel"), *c.channel);
            }
        } else {
            // The condition is never true, so this simply runs the loop for 0.2 seconds and gives
            // an unwanted report time to arrive before the count is compared.
            runUntil([] { return false; }, 0.2);
            EXPECT_EQ(server.requests("/stat/share").size(), before) << c.platform;
        }
        advance(3);  // the toast goes
    }
    // Only the copy row writes here, and it leaves the filtered link without the content text.
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string().value_or(""), "http://m.quorvel.com/t?id=3");
}

TEST_F(ShareServiceTest, WebPagesAndTheCoursePageShareOnOneChannelThroughTheShareService) {
    // What "doShare" and the course page's Moments button call, as registered at start-up.
    auto& oneChannel = WebPageServices::shareInstance()->shareContent;
    // The callable is set at start-up and may be empty, so it is checked before the call.
    ASSERT_TRUE(oneChannel);
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    // The dictionary has only a Moments entry and no common values. Its link still carries d=s,
    // which the share service has to remove.
    oneChannel(Json{{"share_pyq", {{"content", "朋友圈的话"}, {"url", "http://m.quorvel.com/c?id=7&d=s"}}}},
               SharePlatformTypeWechatMoments, root);
    runUntilIdle();
    ASSERT_EQ(ShareSDK::shared()->shares().size(), 1u);
    auto& shared = ShareSDK::shared()->shares()[0];
    EXPECT_EQ(shared.platform, SharePlatformTypeWechatMoments);
    EXPECT_EQ(shared.content->entryFor(SharePlatformTypeWechatMoments).url, "http://m.quorvel.com/c?id=7");
    ASSERT_TRUE(waitRequests("/stat/share"));
    EXPECT_EQ(last("/stat/share").field("share_channel"), "weixiTimeline");
}

TEST_F(ShareServiceTest, TheSdksOwnSheetNeedsAContentRunsTextAndLinkTogetherAndReportsItsOwnChannels) {
    // A title and a link are not enough for this sheet; without content the call ends before the
    // SDK is reached.
    ShareTool::shareContent(Json{{"title", "只有标题"}, {"url", "http://m.quorvel.com/a"}}, root);
    runUntilIdle();
    EXPECT_TRUE(ShareSDK::shared()->shares().empty());  // no content, no sheet

    Json dic{{"title", "标题"}, {"content", "来上课"}, {"url", "http://m.quorvel.com/a?id=2&pw=750"}};
    struct Case {
        long choice;  // 0: the sheet's first destination
        long platform;
        const char* channel;
    } cases[] = {{0, SharePlatformTypeSinaWeibo, "weibo"}, {SharePlatformTypeSMS, SharePlatformTypeSMS, "SMS"}};
    for (auto& c : cases) {
        // One number serves for both lists: each earlier pass made one share and one report, so
        // before + 1 fits the share list and the request count alike.
        size_t before = ShareSDK::shared()->shares().size();
        // Zero sets no choice, which leaves the sheet on its first destination, Weibo.
        if (c.choice) ShareSDK::shared()->setSheetChoice(c.choice);
        ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
        ShareTool::shareContent(dic, root);
        runUntilIdle();
        ASSERT_EQ(ShareSDK::shared()->shares().size(), before + 1);
        auto& shared = ShareSDK::shared()->shares().back();
        EXPECT_EQ(shared.platform, c.platform);
        // The link follows the content with no space between them, after pw has been filtered out.
        EXPECT_EQ(shared.content->entryFor(c.platform).text, "来上课http://m.quorvel.com/a?id=2");
        // Moments takes the content as its title, not the dictionary's own title.
        EXPECT_EQ(shared.content->entryFor(SharePlatformTypeWechatMoments).title, "来上课");
        EXPECT_TRUE(shared.content->common.description.empty());
        ASSERT_TRUE(waitRequests("/stat/share", before + 1));
        EXPECT_EQ(last("/stat/share").field("share_channel"), c.channel);
        advance(3);
    }
}

TEST_F(ShareServiceTest, ThePanelOpensTheTappedDestinationAfterClosingAndReportsACancelOnce) {
    std::vector<std::pair<long, long>> results;
    auto content = ShareTool::buildContent(Json{{"content", "内容"}});
    // The callback writes to a local vector by reference, so both sheets have to finish within
    // this test.
    auto record = [&](long platform, ShareResponseState state, const Json&, const Ref<NSError>&, bool) {
        results.push_back({platform, state});
    };
    VXShareController::showShareActionSheet(nullptr, ShareTool::panelPlatforms(), content, false, nullptr, Json(), record);
    runUntilIdle();
    auto sheet = shownFrame();
    ASSERT_TRUE(sheet);
    auto panel = std::dynamic_pointer_cast<VXSharePanelViewController>(sheet->contentController);
    ASSERT_TRUE(panel);
    // The order of the destinations is part of what is checked: Moments first, WeChat friends
    // second, copying the link last. The tap on row 1 below depends on it.
    ASSERT_EQ(panel->items().size(), 8u);
    EXPECT_EQ(panel->items()[0]->title, "朋友圈");
    EXPECT_EQ(panel->items()[7]->title, "复制链接");
    tap(panel->cancelBtn);
    EXPECT_FALSE(sheet->isVisible());
    // Cancelling uses the same callback with -1 in place of a platform, and the single pair shows
    // that closing the sheet does not report it again.
    EXPECT_EQ(results, (std::vector<std::pair<long, long>>{{-1, 3}}));

    results.clear();
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    VXShareController::showShareActionSheet(nullptr, ShareTool::panelPlatforms(), content, false, nullptr, Json(), record);
    runUntilIdle();
    panel = std::dynamic_pointer_cast<VXSharePanelViewController>(shownFrame()->contentController);
    panel->collectionView->userTapItemAtIndexPath(NSIndexPath::indexPathForRow(1, 0));  // 微信好友
    runUntilIdle();
    EXPECT_TRUE(ShareSDK::shared()->shares().empty());  // not before the sheet has closed
    // The share starts when the closing animation has ended, so the clock goes just past its
    // length; the extra 0.01 keeps the check off the exact boundary.
    advance(CustomAlertView::kDismissDuration + 0.01);
    runUntilIdle();
    ASSERT_EQ(ShareSDK::shared()->shares().size(), 1u);
    EXPECT_EQ(ShareSDK::shared()->shares()[0].platform, SharePlatformTypeWechatFriend);
    EXPECT_EQ(results, (std::vector<std::pair<long, long>>{{SharePlatformTypeWechatFriend, ShareResponseStateSuccess}}));
}

// Heights are compared with a small tolerance because they come from fractional sums, while the
// frames checked here must match exactly.
TEST_F(ShareServiceTest, GridGeometryOfTheSheetAndTheAlert) {
    auto sheetPanel = sheetOnSmallScreen();
    auto eight = items(8);
    // Eight items make two rows of four. The figures agree with rows of 65, a gap of 12.8 above
    // and after each row, and 64 for the cancel area: 12.8 + 2 × (65 + 12.8) + 64 = 232.4. With no
    // items the first gap and the cancel area remain.
    EXPECT_NEAR(sheetPanel->heightForItems(eight), 232.4, 1e-9);
    EXPECT_NEAR(sheetPanel->heightForItems({}), 12.8 + 64, 1e-9);
    sheetPanel->setItems(eight);
    // Cells exist only after a layout pass, and the lookups below would find none without it.
    sheetPanel->collectionView->layoutIfNeeded();
    auto first = sheetPanel->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    auto fifth = sheetPanel->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(4, 0));
    ASSERT_TRUE(first && fifth);
    EXPECT_DOUBLE_EQ(first->frame().origin.x, 12);
    EXPECT_DOUBLE_EQ(first->frame().origin.y, 12);
    // Item 4 opens the second row: 12 above, 65 for the first row and 12 between gives 89. The
    // frames use 12 where the height counts 12.8.
    EXPECT_DOUBLE_EQ(fifth->frame().origin.y, 12 + 65 + 12);
    CGRect cancel = sheetPanel->cancelBtn->frame();
    EXPECT_DOUBLE_EQ(cancel.origin.x, 10);
    // The cancel button keeps 10 points from the left edge and from the bottom.
    EXPECT_DOUBLE_EQ(cancel.origin.y + cancel.size.height, sheetPanel->view()->bounds().size.height - 10);

    auto alertPanel = make<VXSharePanelViewController>();
    // Style, width and items per row are set before the view is loaded. At three per row eight
    // items need three rows, and the total is 263.
    alertPanel->style = 1;
    alertPanel->contentWidth = 250;
    alertPanel->countPerRow = 3;
    alertPanel->view();
    EXPECT_NEAR(alertPanel->heightForItems(eight), 263, 1e-9);
    // The alert frame brings its own cancel button, so the panel makes none in this style.
    EXPECT_FALSE(alertPanel->cancelBtn);
}

TEST_F(ShareServiceTest, TheEntranceFadesItemsInByTheirPlaceInTheGridThenBobsThem) {
    auto panel = sheetOnSmallScreen();
    // Six items give a full row of four and a second row of two, so items 4 and 5 stand below
    // items 0 and 1.
    panel->setItems(items(6));
    panel->collectionView->layoutIfNeeded();
    auto cell = [&](long i) { return panel->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(i, 0)); };
    for (long i = 0; i < 6; ++i) ASSERT_TRUE(cell(i)) << i;
    panel->jumpToShow();
    // Fade ends: 0.1 + 0.2 for the first; the second of a row and the first of the next
    // row wait 0.1 longer; the second of the second row 0.2 longer.
    auto bobbing = [&](long i) { return cell(i)->layer()->animationForKey("jump") != nullptr; };
    // The checks fall between the fade ends. Item 0 ends at 0.3 and is bobbing at 0.35; items 1
    // and 4 end at 0.4 and have joined by 0.45; item 5 ends at 0.5 and is bobbing by 0.55.
    struct Step {
        double until;
        std::vector<bool> bobbing;  // items 0, 1, 4, 5
    } steps[] = {{0.35, {true, false, false, false}}, {0.45, {true, true, true, false}}, {0.55, {true, true, true, true}}};
    double now = 0;
    for (auto& step : steps) {
        // The clock moves by a difference, so the steps advance it by 0.35, then 0.1 and 0.1
        // again.
        advance(step.until - now);
        now = step.until;
        runUntilIdle();
        const long items[] = {0, 1, 4, 5};
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(bobbing(items[k]), step.bobbing[k]) << "item " << items[k] << " at " << now;
    }
    EXPECT_DOUBLE_EQ(cell(5)->alpha(), 1);  // faded back in
    auto bob = std::dynamic_pointer_cast<CAKeyframeAnimation>(cell(5)->layer()->animationForKey("jump"));
    ASSERT_TRUE(bob);
    double y = cell(5)->layer()->position().y;
    std::vector<double> values;
    // Anything that is not a double becomes -1, so a value of the wrong type fails the comparison
    // below instead of throwing.
    for (auto& v : bob->values) values.push_back(std::holds_alternative<double>(v) ? std::get<double>(v) : -1);
    // The bob goes 4 points up and back twice and ends where it began, so the item does not drift.
    EXPECT_EQ(values, (std::vector<double>{y, y - 4, y, y - 4, y}));
    EXPECT_DOUBLE_EQ(bob->duration, 0.4);
}

TEST_F(ShareServiceTest, LandscapeShowsTheCentredAlertWithItsOwnCancel) {
    // The orientation is set before sharing starts, since it decides whether a sheet or a centred
    // alert appears.
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
    std::vector<long> states;
    ShareTool::shareMultContent(Json{{"content", "内容"}}, nullptr);
    runUntilIdle();
    auto alert = shownFrame();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->style, CustomAlertStyleAlert);
    EXPECT_EQ(alert->buttonAtIndex(0)->titleForState(UIControlStateNormal).value_or(""), "取    消");
    tap(alert->buttonAtIndex(0));
    EXPECT_FALSE(alert->isVisible());
    // Cancelling from the alert sends no report, as with a cancelled share.
    EXPECT_TRUE(server.requests("/stat/share").empty());
}

}  // namespace

namespace {

TEST_F(ShareServiceTest, TheRecommendPageSharesTheInvitationAndReportsTheDestination) {
    // Stored before the page is made. It gives a title and a link but no content, so the page has
    // to use its own invitation text.
    UserDefaultTool::shareInstance()->setOnLineParam(
        Json{{"share_dict", {{"title", "来 Quorvel"}, {"url", "http://m.quorvel.com/dl?sw=1"}}}});
    auto page = make<ShareViewController>();
    auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(root));
    showWindow(nav);
    nav->pushViewController(page, false);
    settle();
    ASSERT_EQ(page->shareButtons.size(), 3u);
    EXPECT_EQ(page->shareButtons[0]->tag, 666);

    // Queued before the tap, which starts the share at once with no panel in between.
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    tap(page->shareButtons[0]);  // 微信朋友圈
    ASSERT_EQ(ShareSDK::shared()->shares().size(), 1u);
    auto& shared = ShareSDK::shared()->shares()[0];
    EXPECT_EQ(shared.platform, SharePlatformTypeWechatMoments);
    auto& moments = shared.content->entryFor(SharePlatformTypeWechatMoments);
    EXPECT_EQ(moments.title, moments.text);                      // Moments shows the title alone
    EXPECT_NE(moments.text.find("Quorvel"), std::string::npos);  // the default invitation text
    // This page passes the link on as it is, so sw=1 stays, unlike in shares made through
    // buildContent.
    EXPECT_EQ(moments.url, "http://m.quorvel.com/dl?sw=1");      // not filtered here
    ASSERT_TRUE(waitRequests("/stat/share"));
    EXPECT_EQ(last("/stat/share").field("share_channel"), "weixiTimeline");
    ASSERT_TRUE(page->resultAlert && page->resultAlert->isVisible());
    EXPECT_TRUE(findViewByText("分享成功"));
    // Only the newest event is read, so an event logged after this one would make the check fail.
    EXPECT_EQ(AnalyticsSDK::shared()->events().back().eventId, "PageInvitationWeChatMoment");
}

}  // namespace
