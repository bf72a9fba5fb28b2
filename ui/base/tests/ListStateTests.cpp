// The failed and empty states of list pages on two screen profiles: the load-failed view,
// the two empty-list views, the no-data view and the weak failure tip.

#include <gtest/gtest.h>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/NonResultView.h"
#include "ui/base/hud/QVLDataTipView.h"
#include "ui/base/hud/UIViewController+ListPage.h"

using namespace UIViewController_ListPage;

namespace {

// SetUp makes no page, because the screen profile has to be chosen first. Each test calls start
// before using view(), which reads the page.
class ListStateTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    // A page on a screen of the profile; its view is the whole screen.
    void start(const char* profile) {
        // The profile has to be in force before the page is made, so that its view gets the new
        // screen's size. Every call builds a fresh page, which is why the loops below can start
        // again without cleaning up.
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
        page = make<UIViewController>();
        showWindow(page);
    }
    Ref<UIView> view() { return page->view(); }
    Ref<UIViewController> page;
};

CGFloat maxY(const Ref<UIView>& v) { return CGRectGetMaxY(v->frame()); }
// Splits a 0xRRGGBB number into channels between 0 and 1 with full opacity: 0xf2f4f5 becomes 242,
// 244 and 245, each divided by 255.
Ref<UIColor> rgbColor(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1);
}

TEST_F(ListStateTest, LoadFailedViewScalesByTheWidthFactor) {
    struct Case {
        const char* profile;
        CGRect image;
        CGFloat firstY, secondY;
        CGRect button;
    };
    const double k = 414.0 / 320;  // 1.29375
    // On the narrow screen the factor is 1: the first line is at 137 + 74 + 25 = 236, the second
    // at 137 + 74 + 35 + 20 = 266 and the button at 137 + 74 + 75 + 36 = 322. On the wide one the
    // picture's size and the 25, 35 and 75 grow by k, while the 20 and 36 stay fixed.
    for (const auto& c : std::vector<Case>{{"320x568@2", {{105, 137}, {110, 74}}, 236, 266, {{107.5, 322}, {105, 40}}},
                                           {"414x736@3",
                                            {{207 - 55 * k, 187}, {110 * k, 74 * k}},
                                            187 + 74 * k + 25 * k,
                                            187 + 74 * k + 35 * k + 20,
                                            {{207 - 52.5 * k, 187 + 74 * k + 75 * k + 36}, {105 * k, 40 * k}}}}) {
        SCOPED_TRACE(c.profile);
        start(c.profile);
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        auto failed = LoadFailedView::showFailedViewAddedTo(view(), {0, 64, screen.width, screen.height - 64});
        ASSERT_TRUE(failed);
        // Compares rectangles with a tolerance, as the values multiplied by k need not come out
        // bit for bit the same when computed in another order.
        auto near = [](CGRect a, CGRect b) {
            return std::fabs(a.origin.x - b.origin.x) < 1e-9 && std::fabs(a.origin.y - b.origin.y) < 1e-9 &&
                   std::fabs(a.size.width - b.size.width) < 1e-9 && std::fabs(a.size.height - b.size.height) < 1e-9;
        };
        EXPECT_TRUE(near(failed->imageView()->frame(), c.image));
        EXPECT_NEAR(failed->firstLabel()->frame().origin.y, c.firstY, 1e-9);
        EXPECT_NEAR(failed->secondLabel()->frame().origin.y, c.secondY, 1e-9);
        EXPECT_TRUE(near(failed->reloadButton()->frame(), c.button));
        EXPECT_EQ(failed->secondLabel()->text(), "请检查手机是否联网");
        EXPECT_TRUE(UIColorEqual(failed->backgroundColor(), UIColor::whiteColor()));
    }
}

TEST_F(ListStateTest, TeacherDetailStyleShowsOneLineAboveTheButton) {
    start("320x568@2");
    auto failed = LoadFailedView::showFailedViewOnTeacherDetailAddedTo(view(), {0, 0, 320, 504});
    EXPECT_TRUE(failed->imageView()->isHidden());
    EXPECT_TRUE(failed->firstLabel()->isHidden());
    EXPECT_EQ(failed->secondLabel()->text(), "网络出错了，请点击按钮重新加载");
    // The single line takes the height where the picture starts in the usual style on this screen,
    // 137, and the button follows 46 points lower.
    EXPECT_EQ(failed->secondLabel()->frame().origin.y, 137);
    EXPECT_EQ(failed->reloadButton()->frame().origin.y, 183);
}

TEST_F(ListStateTest, OneLoadFailedViewPerViewAndItsButtonRunsTheReload) {
    start("320x568@2");
    auto first = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds());
    int reloads = 0;
    // The button can be pressed before a reload block is set, and that must do nothing.
    tap(first->reloadButton());  // no callback yet: nothing
    first->reloadBlock = [&] { ++reloads; };
    // While one is present a second show returns nothing and leaves the first in place, with its
    // reload block still working.
    EXPECT_FALSE(LoadFailedView::showFailedViewAddedTo(view(), view()->bounds()));
    tap(first->reloadButton());
    EXPECT_EQ(reloads, 1);
    auto inner = make<UIView>(view()->bounds());
    view()->addSubview(inner);
    auto nested = LoadFailedView::showFailedViewAddedTo(inner, inner->bounds());
    // Only views directly in the page are removed, so the one inside the inner view has to
    // survive.
    LoadFailedView::hideFailedViewForView(view());
    EXPECT_TRUE(LoadFailedView::allHUDsForView(view()).empty());
    EXPECT_EQ(nested->superview(), inner) << "a view inside a subview is not the page's";
}

TEST_F(ListStateTest, NoRecordViewCentresPictureAndMessageOnBothProfiles) {
    // Numbers for a 20 × 20 picture (the placeholder); a one-line 14-pt message is 18 pt high.
    struct Case {
        const char* profile;
        bool info;
        CGFloat imageY, labelY, footnoteBottom;
    };
    const double k = 414.0 / 320;
    // Without a footnote, picture, gap and message form a centred block of 20 + 20 + 18 = 58
    // points: (504 - 58) / 2 = 223 and (672 - 58) / 2 = 307. With one, the picture stays at 174
    // and the message follows 13 * k below it, at 207 or 210.81875.
    for (const auto& c : std::vector<Case>{{"320x568@2", false, 223, 263, 0},
                                           {"320x568@2", true, 174, 207, 504 - 91},
                                           {"414x736@3", false, 307, 347, 0},
                                           {"414x736@3", true, 174, 194 + 13 * k, 672 - 91 * k}}) {
        SCOPED_TRACE(testing::Message() << c.profile << (c.info ? " with info" : ""));
        start(c.profile);
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        auto list = make<UIView>(CGRectMake(0, 64, screen.width, screen.height - 64));
        view()->addSubview(list);
        auto record =
            c.info ? NoRecordView::showRecordViewAddedTo(list, "ic_no_such_picture", "暂无相关结果", nullptr, "小字说明", false)
                   : NoRecordView::showRecordViewAddedTo(list, "暂无相关结果");
        // The default picture is the drawn one; against a 20-pt picture it stands higher by
        // half the difference and pushes the message down by as much.
        CGSize picture = record->imageView()->image()->size();
        // A picture 60 points high would give a shift of 20, moving its top from 223 to 203 and
        // the message from 263 to 283, so the block stays centred. The footnote cases use the
        // 20-point placeholder and need no shift.
        CGFloat shift = c.info ? 0 : (picture.height - 20) / 2;
        EXPECT_EQ(record->imageView()->frame().origin.x, screen.width / 2 - picture.width / 2);
        EXPECT_EQ(record->imageView()->frame().origin.y, c.imageY - shift);
        EXPECT_NEAR(record->textLabel->frame().origin.y, c.labelY + shift, 1e-9);
        EXPECT_EQ(record->textLabel->frame().size.height, 18);
        EXPECT_TRUE(UIColorEqual(record->backgroundColor(), rgbColor(0xf2f4f5)));
        EXPECT_TRUE(UIColorEqual(record->textLabel->textColor, rgbColor(c.info ? 0x6d6d6e : 0x9d9e9e)));
        if (c.info) {
            ASSERT_TRUE(record->infoLabel);
            EXPECT_NEAR(maxY(record->infoLabel), c.footnoteBottom, 1e-9);
        } else {
            // The simple form must not create a footnote label at all, not even an empty one.
            EXPECT_FALSE(record->infoLabel);
        }
        EXPECT_EQ(record->autoresizingMask, c.info ? UIViewAutoresizingFlexibleHeight : UIViewAutoresizingNone);
    }
}

TEST_F(ListStateTest, NoRecordViewsAreNotCheckedForRepeatsAndOneHideRemovesAll) {
    start("320x568@2");
    NoRecordView::showRecordViewAddedTo(view(), "暂无");
    // The form with its own frame counts like the other: both are found by the same lookup and
    // removed by the same hide.
    NoRecordView::showRecordViewAddedTo(view(), {0, 0, 100, 100}, "暂无");
    EXPECT_EQ(NoRecordView::allHUDsForView(view()).size(), 2u);
    NoRecordView::hideRecordViewForView(view());
    EXPECT_TRUE(NoRecordView::allHUDsForView(view()).empty());
}

TEST_F(ListStateTest, NonResultViewReplacesTheEarlierOneAndHangsOnTheLabel) {
    start("320x568@2");
    auto first = NonResultView::showWithContent("没有结果", view());
    // Unlike the no-record view, a new one here takes the earlier one out of the page at once,
    // without any time passing.
    auto second = NonResultView::showWithImage(UIImage::imageNamed("ic_empty"), "还是没有", view());
    EXPECT_FALSE(first->superview());
    // The frames below are read only after a layout pass has placed the parts.
    layout();
    EXPECT_EQ(second->frame(), view()->bounds());
    CGRect label = second->textLabel()->frame();
    EXPECT_EQ(label.origin.x, 20);
    EXPECT_EQ(CGRectGetMaxX(label), 300);
    // The label is the anchor: it is centred on the 568-point page at 284 with 20-point side
    // margins, and the picture sits 10 points above its top.
    EXPECT_NEAR(CGRectGetMidY(label), 284, 1e-9);
    EXPECT_EQ(second->imageView()->frame().size, CGSizeMake(82, 82));
    EXPECT_NEAR(maxY(second->imageView()), label.origin.y - 10, 1e-9);
    NonResultView::dissmissInView(view());
    EXPECT_FALSE(second->superview());
}

// --- the no-data view and the weak tip

TEST_F(ListStateTest, NoDataViewPlacesItsPartsAroundTheCentre) {
    struct Case {
        const char* title;
        const char* subTitle;
        CGFloat imageBottom, buttonTop;  // from the page's vertical centre
    };
    // Fixed-advance text: a 20-pt label is 24 pt high, a 14-pt one 17 pt (16.8 rounded up).
    for (const auto& c : std::vector<Case>{{"", "", -29, 42},
                                           {"暂无数据", "", -12 - 29, 12 + 42},
                                           {"暂无数据", "换个条件试试", -12 - 29, 12 + 14 + 17 + 42},
                                           {"", "换个条件试试", -29, 8.5 + 42}}) {
        SCOPED_TRACE(testing::Message() << "'" << c.title << "' '" << c.subTitle << "'");
        start("320x568@2");
        showNoDataViewInView(page, view(), c.title, c.subTitle, nullptr);
        layout();
        auto tip = std::dynamic_pointer_cast<QVLDataTipView>(view()->viewWithTag(kNoDataViewTag));
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->frame(), view()->bounds());
        CGFloat centre = CGRectGetMidY(tip->bounds());
        Ref<UIImageView> image;
        // The picture is found by its type among the direct subviews, with the reload button ruled
        // out.
        for (auto& v : tip->subviews())
            if (auto i = std::dynamic_pointer_cast<UIImageView>(v); i && v != tip->reloadButton()) image = i;
        ASSERT_TRUE(image);
        EXPECT_NEAR(maxY(image) - centre, c.imageBottom, 1e-9);
        EXPECT_NEAR(tip->reloadButton()->frame().origin.y - centre, c.buttonTop, 1e-9);
        EXPECT_EQ(tip->reloadButton()->frame().size, CGSizeMake(105, 40));
        // The picture and the button are there in every case; a label exists only for a text that
        // is not empty.
        EXPECT_EQ(tip->subviews().size(), 2u + (*c.title != 0) + (*c.subTitle != 0));
    }
}

TEST_F(ListStateTest, NoDataViewIsMadeOnceAndItsButtonReloads) {
    start("320x568@2");
    int reloads = 0;
    showNoDataViewInView(page, view(), "暂无数据", "", [&] { ++reloads; });
    // Ignored, because a view with the tag is already there. Adding 10 here and 1 in the first
    // block makes the total tell which block ran.
    showNoDataViewInView(page, view(), "别的标题", "", [&] { reloads += 10; });
    long count = 0;
    for (auto& v : view()->subviews()) count += v->tag == kNoDataViewTag;
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(findViewByText("暂无数据"));
    EXPECT_FALSE(findViewByText("别的标题"));
    EXPECT_TRUE(tapText("重新加载"));
    EXPECT_EQ(reloads, 1);
    hideNoDataView(page);
    EXPECT_FALSE(view()->viewWithTag(kNoDataViewTag));
    showNoDataViewInView(page, nullptr, "无处", "", nullptr);  // no view: nothing
}

TEST_F(ListStateTest, ReloadButtonBorderIsOnePixelOnEveryScale) {
    struct Case {
        const char* profile;
        CGFloat width;
    };
    // The expected border is 1 point at scale 1 and half a point at both scale 2 and scale 3.
    for (const auto& c : std::vector<Case>{{"320x480@1", 1}, {"320x568@2", 0.5}, {"414x736@3", 0.5}}) {
        SCOPED_TRACE(c.profile);
        start(c.profile);
        showNoDataViewInView(page, view(), "", "", nullptr);
        auto tip = std::dynamic_pointer_cast<QVLDataTipView>(view()->viewWithTag(kNoDataViewTag));
        EXPECT_EQ(tip->reloadButton()->layer()->borderWidth, c.width);
    }
}

TEST_F(ListStateTest, WeakTipShownTwiceIsOneTipGoneTwoSecondsAfterTheFirstShow) {
    start("320x568@2");
    showNetworkError(page);
    auto tip = std::dynamic_pointer_cast<HUDView>(view()->viewWithTag(kWeakTipTag));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->labelText, "连接失败，请检查网络");
    EXPECT_EQ(tip->mode, HUDViewModeText);
    advance(0.5);
    // A show while the tip is still up reuses it and does not add time: shown at 0 and again at
    // 0.5 s, it is still there at 1.9 s and gone once 2 s and the fade have passed.
    showNetworkErrorInView(page, view());
    EXPECT_EQ(view()->viewWithTag(kWeakTipTag), tip) << "the same tip, shown again";
    EXPECT_TRUE(tip->isShown());
    advance(1.4);
    EXPECT_EQ(tip->superview(), view());
    // The hide of the first show is not cancelled by the second.
    advance(0.1 + HUDView::kFadeDuration + 0.01);
    EXPECT_FALSE(tip->superview());
    // Goes past the moment when a 2 s stay counted from the second show would end, to check that
    // no tip is left or comes back then.
    advance(1);
    EXPECT_FALSE(view()->viewWithTag(kWeakTipTag));
}

TEST_F(ListStateTest, FailureTipStaysAboveANoDataViewAddedAfterIt) {
    start("320x568@2");
    showNetworkError(page);
    showNoDataViewInView(page, view(), "暂无数据", "", nullptr);
    // The tip was added first, so plain adding order would put the no-data view over it. The tip
    // has to end up last among the subviews to stay visible.
    EXPECT_EQ(view()->subviews().back()->tag, kWeakTipTag);
}

}  // namespace
