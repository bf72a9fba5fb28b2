/*
 * Puts the share sheet on simulated screens of several sizes and checks its scale factor, the
 * frames and tags of its buttons, the rendered pixels and what its delegate is told. The screen
 * profile is chosen first, because the scale and every expected frame depend on it; then a sheet
 * is built and shown over a fresh root controller. Clock steps of 0.3 s after showing and after
 * each tap let the sheet settle or leave before the checks read its state.
 */
#include <gtest/gtest.h>

#include "account/share/LXActivity.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Keeps the reported indexes in order and counts cancels separately, so an empty list together
// with a zero count shows that a sheet closed without telling its delegate anything.
class RecordingDelegate : public LXActivityDelegate {
public:
    std::vector<long> indexes;
    int cancels = 0;
    void didClickOnImageIndex(long index) override { indexes.push_back(index); }
    void didClickOnCancelButton() override { ++cancels; }
};

class ActivitySheetTest : public UIKitTest {
protected:
    void useScreen(const char* profile) {
        // The setting has to be stored before the reload, which makes the main screen take up the
        // named size.
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    // Titles repeat after six items, so a seventh would carry the first name again. Each item has
    // the same opaque green icon, whose low 24 bits, 1AAD19, are looked up in the render.
    static std::vector<Ref<VXShareItem>> items(int n) {
        std::vector<Ref<VXShareItem>> out;
        const char* names[] = {"微信好友", "朋友圈", "QQ", "QQ空间", "新浪微博", "短信"};
        for (int i = 0; i < n; ++i) {
            auto item = make<VXShareItem>();
            item->title = names[i % 6];
            item->icon = UIImage::imageWithSize(CGSize{40, 40}, 2, 0xFF1AAD19);
            out.push_back(item);
        }
        return out;
    }
    Ref<LXActivity> show(const Ref<LXActivity>& sheet) {
        root = make<UIViewController>();
        showWindow(root);
        // No host view is passed, so the window with its root has to be up before this call.
        sheet->showInView(nullptr);
        advance(0.3);
        return sheet;
    }
    Ref<UIViewController> root;
};

// The factor is the width over 320, as in 375 / 320 = 1.171875, except on the 480-point-high
// screen, which gets 0.8 although its width alone would give 1.
TEST_F(ActivitySheetTest, ScaleOfTitleAndCancelPerScreen) {
    const std::pair<const char*, CGFloat> screens[] = {
        {"320x480@2", 0.8}, {"320x568@2", 1}, {"375x667@2", 1.171875}, {"414x736@3", 414.0 / 320}};
    for (auto [profile, r] : screens) {
        useScreen(profile);
        EXPECT_DOUBLE_EQ(LXActivity::ratio(), r) << profile;
    }
}

TEST_F(ActivitySheetTest, GridGeometryProbedInTheRender) {
    useScreen("375x667@2");
    CGFloat r = 375.0 / 320;
    auto delegate = std::make_shared<RecordingDelegate>();
    auto sheet = make<LXActivity>(std::nullopt, "取消", items(5));
    sheet->delegate = delegate;
    show(sheet);

    // Four to a row, then one; tags 0..4; the cancel button takes tag 5 below the grid.
    ASSERT_EQ(sheet->shareButtons().size(), 5u);
    // Columns are 72.5 apart (32.5, 105, 177.5, 250) and rows 70 apart (20, 90). The icons stay 40
    // points square, unscaled, while the cancel button below is multiplied by r.
    const CGRect expected[] = {{32.5, 20, 40, 40}, {105, 20, 40, 40}, {177.5, 20, 40, 40}, {250, 20, 40, 40}, {32.5, 90, 40, 40}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet->shareButtons()[i]->frame(), expected[i]) << i;
        EXPECT_EQ(sheet->shareButtons()[i]->tag, static_cast<long>(i));
    }
    ASSERT_TRUE(sheet->cancelButton());
    EXPECT_EQ(sheet->cancelButton()->tag, 5);
    EXPECT_EQ(sheet->cancelButton()->frame(), (CGRect{25 * r, 170, 375 - 50 * r, 40 * r}));
    // With r = 1.171875 the button is 46.875 high, so the panel measures 170 + 46.875 + 20 =
    // 236.875 and its top lies at 667 - 236.875 = 430.125.
    EXPECT_DOUBLE_EQ(sheet->LXActivityHeight, 170 + 40 * r + 20);
    EXPECT_EQ(sheet->backGroundView->frame(), (CGRect{0, 667 - sheet->LXActivityHeight, 375, sheet->LXActivityHeight}));

    // The render: dimmed above the panel, white panel, the first icon's green at its place.
    auto picture = ViewRenderer::renderScreen(1);
    ASSERT_TRUE(picture);
    CGFloat top = 667 - sheet->LXActivityHeight;
    auto red = [](uint32_t argb) { return (argb >> 16) & 0xFF; };
    // White would give a red of FF, so a value below F0 tells the dimmed area from the panel that
    // starts 20 points lower.
    EXPECT_LT(red(picture->pixelAt(5, static_cast<int>(top) - 20)), 0xF0u);
    EXPECT_EQ(picture->pixelAt(5, static_cast<int>(top) + 5) & 0xFFFFFF, 0xFFFFFFu);
    // The first icon spans x 32.5 to 72.5 and begins 20 below the panel's top, so x 52 and 40 down
    // land near its centre, clear of the edges.
    EXPECT_EQ(picture->pixelAt(52, static_cast<int>(top) + 40) & 0xFFFFFF, 0x1AAD19u);

    // A tap on the panel between buttons does nothing; the cancel button reports and closes.
    tapAt(CGPoint{350, top + 60});
    advance(0.3);
    EXPECT_TRUE(sheet->superview());
    tap(sheet->cancelButton());
    advance(0.3);
    EXPECT_EQ(delegate->cancels, 1);
    EXPECT_TRUE(delegate->indexes.empty());
    EXPECT_FALSE(sheet->superview());
}

// Each way of closing removes the sheet, but a tap on the dimmed area reports neither an index nor
// a cancel, unlike the cancel button. The delegate goes in through the constructor here instead of
// being assigned afterwards.
TEST_F(ActivitySheetTest, TapsReportTheIndexOrCloseSilently) {
    useScreen("320x568@2");
    struct Case {
        const char* name;
        std::optional<std::string> title, cancel;
        int tapped;  // a share button, or -1 for the dimmed area
        std::vector<long> indexes;
    };
    const Case cases[] = {
        {"last button without cancel", std::nullopt, std::nullopt, 2, {2}},
        {"first button with a title", std::string("分享到"), std::string("取消"), 0, {0}},
        {"the dimmed area", std::nullopt, std::string("取消"), -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto delegate = std::make_shared<RecordingDelegate>();
        auto sheet = make<LXActivity>(c.title, delegate, c.cancel, std::vector<std::string>{"微信", "QQ", "微博"},
                                      std::vector<std::string>{"ic_weixin", "ic_qq", "ic_weibo"});
        show(sheet);
        if (c.title) {
            // Under a title the buttons start below it and the labels 40 points lower.
            EXPECT_DOUBLE_EQ(sheet->shareButtons()[0]->frame().origin.y, 65);
        }
        if (c.tapped >= 0) tap(sheet->shareButtons()[c.tapped]);
        else tapAt(CGPoint{160, 40});
        advance(0.3);
        EXPECT_EQ(delegate->indexes, c.indexes);
        EXPECT_EQ(delegate->cancels, 0);
        EXPECT_FALSE(sheet->superview());
    }
    // Only a cancel title: the panel is 40r + 40 high and the button 20 below its top.
    auto only = make<LXActivity>(std::nullopt, "取消", std::vector<Ref<VXShareItem>>{});
    show(only);
    // This screen has r = 1, so the height is 40 + 40 = 80: 20 above the button, 40 for it and 20
    // below.
    EXPECT_DOUBLE_EQ(only->LXActivityHeight, 80);
    EXPECT_DOUBLE_EQ(only->cancelButton()->frame().origin.y, 20);
}

}  // namespace
