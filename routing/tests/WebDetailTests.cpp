#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/addressbook/ABAddressBook.h"
#include "platform/sdk/alertview/ContentAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/VXSaveCallNumberHelper.h"
#include "routing/WebDetailView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class SaveCallNumberTest : public UIKitTest {
protected:
    void environment(long mode) { NSUserDefaults::standardUserDefaults()->setInteger(mode, "TestSegment"); }
    std::vector<std::string> events(const std::string& prefix = "Contactsave") {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsSDK::shared()->events())
            if (e.eventId.rfind(prefix, 0) == 0) out.push_back(e.eventId + " " + e.attributes.dump());
        return out;
    }
    Ref<ContentAlertView> shownOffer() {
        auto alerts = shownAlerts();
        return alerts.empty() ? nullptr : std::dynamic_pointer_cast<ContentAlertView>(alerts.back());
    }
};

TEST_F(SaveCallNumberTest, OfferedOnceInProductionAndEveryTimeInTheTestEnvironments) {
    struct Case {
        long mode;
        bool offeredAgain;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{1, true}, Case{4, true}}) {
        SCOPED_TRACE(c.mode);
        NSUserDefaults::standardUserDefaults()->removeObjectForKey(VXSaveCallNumberHelper::kShownKey);
        Singletons::resetAll();  // the environment is read once per process
        environment(c.mode);
        VXSaveCallNumberHelper::saveCallNumber();
        ASSERT_TRUE(shownOffer());
        EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey(VXSaveCallNumberHelper::kShownKey));
        pressAlertButton("取消");
        VXSaveCallNumberHelper::saveCallNumber();
        EXPECT_EQ(shownOffer() != nullptr, c.offeredAgain);
        EXPECT_EQ(events().size(), c.offeredAgain ? 2u : 1u);
        if (shownOffer()) pressAlertButton("取消");
    }
}

TEST_F(SaveCallNumberTest, TheOfferSaysWhyAndCancelSavesNothing) {
    environment(0);
    VXSaveCallNumberHelper::saveCallNumber();
    auto offer = shownOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, "");
    EXPECT_EQ(offer->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(offer->buttonTitleAtIndex(1), "确定");
    EXPECT_EQ(offer->buttonTitleColor(0), UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_orange()));
    ASSERT_TRUE(offer->contentView);
    EXPECT_TRUE(findViewByText("温馨小提示", offer->contentView));
    auto reason = std::dynamic_pointer_cast<UILabel>(findViewByText(
        "为了保障您能获得Quorvel的服务，我们将把官方客服电话存入您的通讯录，同时避免您受到其他骚扰。", offer->contentView));
    ASSERT_TRUE(reason);
    EXPECT_GT(reason->frame().size.height, 14 * 2);  // wrapped at 230 points
    EXPECT_DOUBLE_EQ(offer->contentView->frame().size.height, CGRectGetMaxY(reason->frame()) + 20);
    ASSERT_TRUE(offer->backgroundView);
    EXPECT_DOUBLE_EQ(offer->backgroundView->frame().size.height, 250);

    pressAlertButton("取消");
    runUntil([] { return false; }, 0.2);
    EXPECT_EQ(events(), (std::vector<std::string>{"Contactsave_1 {}"}));  // anonymous: no attributes
    EXPECT_TRUE(ABAddressBook::create()->people().empty());
    EXPECT_TRUE(PermissionProvider::forKind(PermissionKindContacts)->requests.empty());
}

// The picture a user sees: the content between nothing and the buttons, over the background's
// orange band, the alert as high as the content and the button row, "取消" in the orange it was given.
TEST_F(SaveCallNumberTest, TheOfferDrawsItsContentOverItsBandWithAnOrangeCancel) {
    environment(0);
    VXSaveCallNumberHelper::saveCallNumber();
    auto offer = shownOffer();
    ASSERT_TRUE(offer);
    auto image = ViewRenderer::renderScreen();
    auto pixel = [&image](CGFloat x, CGFloat y) {
        const auto& bmp = *image->bitmap();
        int px = int(x * image->scale()), py = int(y * image->scale());
        return bmp.pixels[size_t(py) * size_t(bmp.width) + size_t(px)] & 0xFFFFFFu;
    };
    auto count = [&](CGRect r, auto keep) {
        int n = 0;
        for (CGFloat y = r.origin.y; y < CGRectGetMaxY(r); y += 0.5)
            for (CGFloat x = r.origin.x; x < CGRectGetMaxX(r); x += 0.5) n += keep(pixel(x, y)) ? 1 : 0;
        return n;
    };
    const CGRect content = offer->contentView->convertRectToView(offer->contentView->bounds(), nullptr);
    const CGRect panel = offer->contentView->superview()->convertRectToView(offer->contentView->superview()->bounds(), nullptr);
    EXPECT_EQ(panel.size.width, 270);
    EXPECT_EQ(panel.size.height, content.size.height + 44);
    EXPECT_EQ(content.origin.y, panel.origin.y);
    EXPECT_EQ(pixel(panel.origin.x + 20, panel.origin.y + 40), 0xFFCC80u);  // the band, beside the picture
    EXPECT_EQ(pixel(panel.origin.x + 20, panel.origin.y + 80), 0xFFFFFFu);  // the white below it
    auto grey = [](uint32_t p) { return p == 0x3C3D3Du; };
    auto label = [&](const std::string& text) {
        auto view = findViewByText(text, offer->contentView);
        return view ? view->convertRectToView(view->bounds(), nullptr) : CGRectZero;
    };
    EXPECT_GT(count(label("温馨小提示"), grey), 20);
    EXPECT_GT(count(label("为了保障您能获得Quorvel的服务，我们将把官方客服电话存入您的通讯录，同时避免您受到其他骚扰。"), grey),
              300);
    const CGRect buttons = CGRectMake(panel.origin.x, CGRectGetMaxY(panel) - 44, panel.size.width, 44);
    const CGRect left = CGRectMake(buttons.origin.x, buttons.origin.y, 135, 44), right = CGRectOffset(left, 135, 0);
    EXPECT_GT(count(left, [](uint32_t p) { return p == 0xFF9100u; }), 20);   // "取消" in vx_orange
    EXPECT_GT(count(right, [](uint32_t p) { return p == 0x007AFFu; }), 20);  // "确定" in the system's blue
    EXPECT_EQ(count(left, [](uint32_t p) { return p == 0x007AFFu; }), 0);
    pressAlertButton("取消");
}

TEST_F(SaveCallNumberTest, ConsentSavesOneContactWithTheServiceNumbersOnceAccessIsGranted) {
    environment(0);
    UserDefaultTool::shareInstance()->fillInfoToken("tok", "im", false, Json{{"number", "880"}});
    VXSaveCallNumberHelper::saveCallNumber();
    pressAlertButton("确定");
    ASSERT_TRUE(runUntil([] { return !ABAddressBook::create()->people().empty(); }));
    auto person = ABAddressBook::create()->people().front();
    EXPECT_EQ(person->firstName, "");
    EXPECT_EQ(person->lastName, "Quorvel");
    Json numbers = Settings::shared()->value("service.phoneNumbers");
    ASSERT_EQ(numbers.size(), 6u);
    ASSERT_EQ(person->phones->count(), 6);
    for (long i = 0; i < 6; ++i) {
        EXPECT_EQ(person->phones->entries[i].value, numbers[i]);
        EXPECT_EQ(person->phones->entries[i].label, "客户服务中心");
    }
    EXPECT_EQ(events(), (std::vector<std::string>{R"(Contactsave_1 {"number":"880"})", R"(Contactsave_2 {"number":"880"})",
                                                  R"(Contactsave_3 {"number":"880"})"}));
}

TEST_F(SaveCallNumberTest, RefusedAccessSavesAndLogsNothingMore) {
    environment(1);
    PermissionProvider::forKind(PermissionKindContacts)->grants = false;
    VXSaveCallNumberHelper::saveCallNumber();
    pressAlertButton("确定");
    ASSERT_TRUE(runUntil([] { return !PermissionProvider::forKind(PermissionKindContacts)->requests.empty(); }));
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(ABAddressBook::create()->people().empty());
    EXPECT_EQ(events(), (std::vector<std::string>{"Contactsave_1 {}", "Contactsave_2 {}"}));
}

class WebDetailViewTest : public UIKitTest {};

TEST_F(WebDetailViewTest, TheWheelTurnsWhileAnyLoadRunsAndAFailureStopsIt) {
    auto view = make<WebDetailView>(CGRectMake(0, 0, 320, 400));
    EXPECT_TRUE(view->scalesPageToFit);
    EXPECT_EQ(view->indicator->center().x, 160);
    EXPECT_EQ(view->indicator->center().y, 178);
    EXPECT_FALSE(view->indicator->isAnimating());
    view->webViewDidStartLoad(view);
    view->webViewDidStartLoad(view);
    EXPECT_TRUE(view->indicator->isAnimating());
    view->webViewDidFinishLoad(view);
    EXPECT_TRUE(view->indicator->isAnimating());  // one still runs
    view->webViewDidFinishLoad(view);
    EXPECT_FALSE(view->indicator->isAnimating());
    EXPECT_EQ(view->webViewLoads, 0);

    view->webViewDidStartLoad(view);
    view->webViewDidStartLoad(view);
    view->webView_didFailLoadWithError(view, NSError::errorWithDomain(NSURLErrorDomain, -1, "x"));
    EXPECT_FALSE(view->indicator->isAnimating());
    EXPECT_EQ(view->webViewLoads, 1);
}

TEST_F(WebDetailViewTest, PullingPastTheHeaderLeadsBackToTheContainingPage) {
    auto container = make<UIScrollView>(CGRectMake(0, 0, 320, 568));
    container->setContentInset(UIEdgeInsetsMake(300, 0, 0, 0));
    container->bounces = false;
    auto view = make<WebDetailView>(CGRectMake(0, 0, 320, 400));
    container->addSubview(view);
    auto header = view->pullFreshView;
    ASSERT_EQ(header->superview(), view->scrollView());
    EXPECT_EQ(header->frame(), CGRectMake(0, -44, 320, 44));

    auto pull = [&](double distance) {
        auto scroll = view->scrollView();
        view->scrollViewWillBeginDragging(scroll);
        scroll->setContentOffset(CGPointMake(0, -distance));
        view->scrollViewDidScroll(scroll);
        std::string shown = header->label->text();
        view->scrollViewDidEndDragging_willDecelerate(scroll, false);
        return shown;
    };
    // Released short of 44 points: nothing fires.
    EXPECT_EQ(pull(43), "下拉,返回老师详情");
    EXPECT_FALSE(header->isLoading());
    EXPECT_EQ(container->contentInset().top, 300);

    EXPECT_EQ(pull(44), "释放,返回老师详情");
    advance(0.5);
    EXPECT_FALSE(header->isLoading());  // stopped by the view at once
    EXPECT_EQ(header->label->text(), "下拉,返回老师详情");
    EXPECT_EQ(header->frame(), CGRectMake(0, -44, 320, 0));
    EXPECT_EQ(container->contentInset().top, 0);
    EXPECT_TRUE(container->bounces);
}

}  // namespace
