// The forum's shared views: one load-more per push past a list's end, the carousel's loop and
// auto-play, the tab strip's selection, marker and scroll targets, the draggable button's clamp
// and docking, the error view and the upload veil.

#include <gtest/gtest.h>

#include "forum/core/BBSFramework.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/tests/ForumTestHost.h"
#include "forum/ui/BBSDraggableButton.h"
#include "forum/ui/BBSErrorView.h"
#include "forum/ui/BBSImageProgressView.h"
#include "forum/ui/BBSSlideView.h"
#include "forum/ui/SVScrollToolbar.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "forum/tests/ForumSandboxTest.h"

namespace {

// Drives forum widgets with scrolls, drags, taps and elapsed time, then checks their geometry and
// what they tell their delegates and blocks. The list test runs a hot-threads page against a
// sandbox route that answers with page after page; the other tests show a widget or picker in a
// window without fetching a list. Recorders collect the delegate calls as strings, so order and
// number are checked together. Within a test each step starts from the state the previous one
// left, so a step added in the middle can change what later expectations see.
class ForumListBounceTest : public ForumSandboxTest {
protected:
    void SetUp() override {
        ForumSandboxTest::SetUp();
        // Pages of twelve hot threads, always with more to come.
        server.route("POST", "/forum/hotThread", [](const SandboxRequest& r) {
            nlohmann::json list = nlohmann::json::array();
            // Every page carries the ids 1 to 12 again, so the 24 rows expected after the second
            // page depend on the list keeping entries with equal ids.
            for (int i = 0; i < 12; ++i)
                list.push_back({{"thread_id", i + 1}, {"name", "帖子 " + r.field("page") + "-" + std::to_string(i)}});
            // The next page is worked out from the request: page 1 is answered with next_page 2. A
            // request without a numeric page field would make stol throw.
            return SandboxReply::json(nlohmann::json{
                {"code", 1}, {"result", {{"thread_list", list}, {"has_more", 1}, {"next_page", std::stol(r.field("page")) + 1}}}}
                                          .dump());
        });
    }
    // First the network requests have to end, then the work their answers queued has to run. A
    // failed assertion leaves only this helper, not the test that called it.
    void settle() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }
};

TEST_F(ForumListBounceTest, OnePushPastTheEndLoadsOnePageAndTheInsetComesBack) {
    auto list = make<BBSHotPostsTableViewController>();
    navigation = make<UINavigationController>(list);
    showWindow(navigation);
    settle();
    ASSERT_EQ(list->hotThreadArray.size(), 12u);
    auto table = list->tableView;
    layout();
    // The offset at which the content's end meets the bottom of the visible area: content 1000,
    // table 600 and bottom inset 50 give 450. It holds for the first page's content.
    const CGFloat end = table->contentSize().height - table->frame().size.height + table->contentInset().bottom;
    const UIEdgeInsets before = table->contentInset();

    table->setContentOffset({0, end + 30});
    EXPECT_TRUE(table->isLoadingMore());
    // The indicator starts 5 below the content and the inset grows by its height plus 10, which
    // leaves 5 below it as well: an indicator 40 high adds 50.
    const CGFloat h = table->loadingMoreView->frame().size.height;
    EXPECT_EQ(table->loadingMoreView->superview(), table);
    EXPECT_EQ(table->loadingMoreView->frame().origin.y, table->contentSize().height + 5);
    EXPECT_EQ(table->contentInset().bottom, before.bottom + h + 10);
    // The one request so far is the list's first load.
    EXPECT_EQ(server.requests("/forum/hotThread").size(), 1u) << "the callback waits for the next turn";
    // A further move while loading must not start a second load: after settling there are two
    // requests, not three.
    table->setContentOffset({0, end + 40});  // the finger stays past the end
    settle();
    EXPECT_EQ(server.requests("/forum/hotThread").size(), 2u);
    EXPECT_EQ(list->hotThreadArray.size(), 24u);
    EXPECT_FALSE(table->isLoadingMore());
    EXPECT_EQ(table->contentInset(), before);
    table->setContentOffset({0, end + 50});
    settle();
    EXPECT_EQ(server.requests("/forum/hotThread").size(), 2u) << "one load-more per push";
    table->setContentOffset({0, 10});  // back inside; the next push loads again
    // The end is worked out from the present content size, because the second page has made the
    // list taller.
    table->setContentOffset({0, table->contentSize().height - table->frame().size.height + 20});
    settle();
    EXPECT_EQ(server.requests("/forum/hotThread").size(), 3u);

    // YES while load-more is off changes nothing.
    table->scrollUpToLoadMoreEnabled = false;
    // With the switch off, even a direct call to start loading is ignored.
    table->setLoadingMore(true);
    EXPECT_FALSE(table->isLoadingMore());
}

class ForumWidgetTest : public UIKitTest {};

TEST_F(ForumWidgetTest, TheCarouselLoopsOnCopiesWhenDraggedAndWhenPlaying) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto slides = make<BBSSlideView>(CGRect{0, 100, 300, 150});
    root->view()->addSubview(slides);
    std::vector<Ref<UIView>> pages;
    for (double shade : {0.2, 0.5, 0.8}) {
        auto page = make<UIView>();
        page->setBackgroundColor(UIColor::colorWithRed(shade, 0.3, 0.3, 1));
        pages.push_back(page);
    }
    slides->setupSlideViews(pages);
    slides->setupPageControlWithDotSize(4, 3, UIImage::imageNamed("dot"), UIImage::imageNamed("dot_h"));
    // Three pages need five containers: a copy of the last, the three pages and a copy of the
    // first. At 300 wide that is 1500, and the first real page sits at offset 300.
    EXPECT_EQ(slides->scrollView->contentSize().width, 5 * 300);
    EXPECT_EQ(slides->scrollView->contentOffset().x, 300);
    EXPECT_EQ(slides->currentPage(), 0);
    EXPECT_EQ(slides->pageControl->currentPage(), 0);
    EXPECT_EQ(slides->pageControl->subviews().size(), 3u);
    EXPECT_FALSE(slides->containerViews.front()->subviews().empty()) << "the copy of the last page";

    // Dragging right from the first page lands on the real last page.
    ScrollDriving::drag(slides->scrollView, {310, 0});
    // From offset 300 a drag of 310 to the right reaches the leading copy at 0. Once the scrolling
    // has come to rest, the page must count as the real one, index 2, and not as a page before the
    // first.
    ScrollDriving::settle(slides->scrollView);
    EXPECT_EQ(slides->currentPage(), 2);

    // An interval below one second is accepted but raised to 1, which the waits below depend on.
    EXPECT_TRUE(slides->enableAutoPlayingWithTimeInterval(0.5));
    EXPECT_EQ(slides->autoPlayingTimeInterval, 1);
    // One turn falls due at 1 second, and the remaining half second lets its scrolling end. The
    // next wait reaches 2.5 seconds and so takes in exactly one more turn.
    advance(1.5);  // past the last page: the copy before the first, then the first
    EXPECT_EQ(slides->currentPage(), 0);
    EXPECT_EQ(slides->pageControl->currentPage(), 0);
    advance(1);
    EXPECT_EQ(slides->currentPage(), 1);
    // Three dots allow the indexes 0 to 2; 3 is ignored, not clamped to the last dot.
    slides->pageControl->setCurrentPage(3);
    EXPECT_EQ(slides->pageControl->currentPage(), 1);

    // One page: no scrolling and no auto-play.
    slides->setupSlideViews({pages[0]});
    EXPECT_FALSE(slides->scrollView->scrollEnabled);
    EXPECT_FALSE(slides->enableAutoPlayingWithTimeInterval(5));
}

class ToolbarRecorder : public SVScrollToolbarDelegate {
public:
    // The answer to every question whether a tab may be selected; set to false it vetoes them all.
    bool allow = true;
    std::vector<std::string> heard;
    std::optional<bool> scrollToolbar_shouldSelectItemWithTag(const Ref<SVScrollToolbar>&, long) override { return allow; }
    void scrollToolbar_willSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) override {
        heard.push_back("will " + std::to_string(tag));
    }
    void scrollToolbar_didSelectItemWithTag(const Ref<SVScrollToolbar>&, long tag) override {
        heard.push_back("did " + std::to_string(tag));
    }
};

TEST_F(ForumWidgetTest, TheTabStripSelectsMarksAndScrollsItsTabsIntoView) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto recorder = std::make_shared<ToolbarRecorder>();
    auto toolbar = make<SVScrollToolbar>(CGRect{0, 100, 120, 40}, recorder);
    root->view()->addSubview(toolbar);
    toolbar->setSelectedButtonBackgroundImage(UIImage::imageNamed("bbs_tab_marker"));
    toolbar->isSelectedButtonBackgroundImageResizable = true;
    toolbar->setItemsWithTitles({"话题小组", "热门帖子", "精华", "问答", "活动"});
    ASSERT_EQ(toolbar->buttons.size(), 5u);
    // The running right edge proves that the tabs lie side by side without gaps or overlap, and
    // its last value has to be the content width.
    CGFloat right = 0;
    for (size_t i = 0; i < 5; ++i) {
        const auto& b = toolbar->buttons[i];
        EXPECT_EQ(b->tag, static_cast<long>(i));
        EXPECT_EQ(b->frame().origin.x, right);
        right = CGRectGetMaxX(b->frame());
    }
    EXPECT_EQ(toolbar->contentSize().width, right);
    EXPECT_EQ(toolbar->selectedTag(), 0);
    EXPECT_EQ(toolbar->selectedTitle(), "话题小组");
    auto marker = toolbar->selectedButtonBackgroundView;
    EXPECT_EQ(CGRectGetMidX(marker->frame()), CGRectGetMidX(toolbar->buttons[0]->frame()));
    EXPECT_EQ(CGRectGetMaxY(marker->frame()), 40);

    // A veto keeps the tab; a tap moves the marker.
    recorder->allow = false;
    tap(toolbar->buttons[1]);
    EXPECT_EQ(toolbar->selectedTag(), 0);
    // The recorder has been attached since the toolbar was made, so this also shows that the
    // selection of the first tab by setItemsWithTitles is not reported.
    EXPECT_TRUE(recorder->heard.empty());
    recorder->allow = true;
    toolbar->didTouchButton(toolbar->buttons[1]);
    // The marker needs this time to reach the new tab; its middle is compared below.
    advance(0.3);
    EXPECT_EQ(toolbar->selectedTag(), 1);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"will 1", "did 1"}));
    EXPECT_EQ(CGRectGetMidX(marker->frame()), CGRectGetMidX(toolbar->buttons[1]->frame()));

    // Scroll targets: a tab to the right goes to its right edge plus half its width.
    const CGRect third = toolbar->buttons[3]->frame();
    toolbar->scrollItemToVisibleWithTag(3, false);
    // For a tab 60 wide at 180 in content 300 wide, the target's right side is min(240 + 30, 300)
    // = 270, and with the strip 120 wide the offset is 150. The content width limits it near the
    // end.
    EXPECT_EQ(toolbar->contentOffset().x,
              std::min(CGRectGetMaxX(third) + third.size.width / 2, toolbar->contentSize().width) - 1 + 1 - 120);
    toolbar->scrollItemToVisibleWithTag(1, false);  // to the left: its left edge less half its width
    // A tab 60 wide at 60 gives 60 - 30 = 30. For the first tab the result would be negative, so
    // it is held at 0.
    EXPECT_EQ(toolbar->contentOffset().x,
              std::max<CGFloat>(0, toolbar->buttons[1]->frame().origin.x - toolbar->buttons[1]->frame().size.width / 2));
    toolbar->scrollItemToVisibleWithTag(0, false);
    EXPECT_EQ(toolbar->contentOffset().x, 0);

    // The tags run from 0 to 4. An unknown one clears the selection and hides the marker instead
    // of leaving the old tab selected.
    toolbar->setSelectedTag(9);
    EXPECT_EQ(toolbar->selectedTag(), SVScrollToolbar::kNoTag);
    EXPECT_TRUE(marker->isHidden());
    toolbar->setItemsWithTitles({});
    EXPECT_FALSE(toolbar->selectedTitle());
}

TEST_F(ForumWidgetTest, TheDraggableButtonStaysBelowTheBarAndDocksToTheNearerSide) {
    auto root = make<UIViewController>();
    showWindow(root);
    const CGSize area = root->view()->bounds().size;
    auto button = BBSDraggableButton::initBBSDraggableButtonInView(root->view(), {100, 300, 50, 50});
    int taps = 0, drags = 0, docked = 0;
    button->setBbsDraggableButtonTapBlock([&](const Ref<BBSDraggableButton>&) { ++taps; });
    button->bbsDraggableButtonDragDoneBlock = [&](const Ref<BBSDraggableButton>&) { ++drags; };
    button->bbsDraggableButtonAutoDockingDoneBlock = [&](const Ref<BBSDraggableButton>&) { ++docked; };

    // The drag starts at the button's middle, 125 and 325. Its end at y 10 is too high: the middle
    // may not go above 64 plus half the height, which is 89. At x 130 the left side is nearer, so
    // the middle docks at half the width, 25.
    drag({125, 325}, {130, 10}, 10);
    advance(0.5);
    EXPECT_EQ(button->center().y, 25 + 64) << "never into the band under the bar";
    EXPECT_EQ(button->center().x, 25) << "docked left";
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(taps, 0) << "the touch-up of a drag is no tap";

    const CGPoint from = button->center();
    // Ends 5 to the right of the middle, just enough to dock on the other side; the height of 400
    // is within bounds and is kept.
    drag(from, {area.width / 2 + 5, 400}, 10);
    advance(0.5);
    EXPECT_EQ(button->center().x, area.width - 25);
    EXPECT_EQ(button->center().y, 400);

    tap(button);
    advance(0.1);
    EXPECT_EQ(taps, 1);

    // A plain button neither drags nor presses long.
    auto plain = make<BBSDraggableButton>(CGRect{100, 500, 50, 50});
    // Made directly and not through initBBSDraggableButtonInView, this button keeps its place when
    // dragged, yet the removal below takes it away with the other one.
    root->view()->addSubview(plain);
    drag({125, 525}, {200, 600}, 10);
    EXPECT_EQ(plain->center().x, 125);
    BBSDraggableButton::bbsDraggableButtonRemoveAllFromView(root->view());
    EXPECT_FALSE(button->superview());
    EXPECT_FALSE(plain->superview());
}

TEST_F(ForumWidgetTest, TheErrorViewAndTheUploadVeil) {
    auto root = make<UIViewController>();
    showWindow(root);
    int reloads = 0;
    auto error =
        BBSErrorView::showErrorViewInViewController(root, BBSErrorView::kEmptyData, [&](const Ref<BBSErrorView>&) { ++reloads; });
    ASSERT_TRUE(error);
    layout();
    EXPECT_TRUE(findViewByText("暂无数据"));
    tap(error);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(BBSErrorView::errorViewOfType(2, nullptr));
    // Only direct subviews go.
    auto holder = make<UIView>(root->view()->bounds());
    // The second error view sits one level deeper, inside holder, so removing error views from the
    // root view has to leave it alone.
    root->view()->addSubview(holder);
    auto inner = BBSErrorView::showErrorViewInView(holder, {}, BBSErrorView::kEmptyData, nullptr);
    BBSErrorView::removeErrorViewFromView(root->view());
    EXPECT_FALSE(error->superview());
    EXPECT_EQ(inner->superview(), holder);

    auto veil = make<BBSImageProgressView>(CGRect{0, 0, 80, 80});
    EXPECT_TRUE(veil->isCompleted());
    // Progress is held between 0 and 1 and the percentage is cut, not rounded: 0.999 gives 99, so
    // 100 is not shown before the upload is full. The leading space belongs to the text. The last
    // value, 0.25, is the one the frame check below starts from.
    const std::pair<double, const char*> cases[] = {{-0.5, " 0%"}, {1.7, " 100%"}, {0.999, " 99%"}, {0.25, " 25%"}};
    for (const auto& [value, text] : cases) {
        veil->setProgress(value);
        EXPECT_EQ(veil->progressLabel->text(), text);
    }
    veil->layoutSubviews();
    // The veil covers what is still to be uploaded, from the bottom up: at 0.25 that is 0.75 of
    // 80, so 60 high starting at 20.
    EXPECT_EQ(veil->progressView->frame(), (CGRect{0, 20, 80, 60}));
    // A new veil counts as completed until progress is set, so the state has changed here.
    EXPECT_FALSE(veil->isCompleted());
    holder->addSubview(veil);
    veil->removeFromSuperViewOnCompleted = true;
    // Completing removes the veil from holder, as the flag asks, and puts the text back to 0 so it
    // can be used again.
    veil->setCompleted(true);
    EXPECT_FALSE(veil->superview());
    EXPECT_EQ(veil->progressLabel->text(), " 0%");
}

}  // namespace

#include "forum/post/BBSValidityViewController.h"

namespace {

class ValidityRecorder : public BBSValidityViewControllerDelegate {
public:
    std::vector<std::string> heard;
    void validityViewController_dateString(const Ref<BBSValidityViewController>&, const std::string& text) override {
        heard.push_back(text);
    }
};

TEST_F(ForumWidgetTest, TheValidityPickerKeepsOneChoiceAndTellsEachAtOnce) {
    auto recorder = std::make_shared<ValidityRecorder>();
    // The current choice is set before the push, so the picker has it when its view loads. Both
    // pickers report to the same recorder, whose list therefore runs on through the whole test.
    auto open = [&](const std::string& current) {
        auto picker = make<BBSValidityViewController>();
        picker->validityViewControllerDelegate = recorder;
        picker->timeString = current;
        auto navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(picker, false);
        runUntilIdle();
        return picker;
    };
    // Writes the choices on one line with brackets round each selected one, so a second selection
    // would show up as well. Every entry ends with a space, the last included.
    auto selected = [](const Ref<BBSValidityViewController>& p) {
        std::string out;
        for (const auto& c : p->validityArray) out += (c->isSelected ? "[" : "") + c->content + (c->isSelected ? "]" : "") + " ";
        return out;
    };
    auto picker = open("一个月");
    EXPECT_EQ(selected(picker), "一周 [一个月] 半年 一年 暂无 ");
    picker = open("5天");
    // A value that is none of the fixed choices takes the place of the last entry and is selected
    // there. Choosing a fixed one below turns that entry back into 暂无.
    EXPECT_EQ(selected(picker), "一周 一个月 半年 一年 [5天] ");
    layout();
    ASSERT_TRUE(tapText("半年"));
    EXPECT_EQ(selected(picker), "一周 一个月 [半年] 一年 暂无 ");
    // Opening the two pickers reported nothing; the one entry comes from the tap.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"半年"});

    // Custom days through the alert: two digits at most, zero refused.
    ASSERT_TRUE(tapText("自定义"));
    advance(0.5);
    ASSERT_TRUE(picker->dateTextField);
    picker->dateTextField->becomeFirstResponder();
    // The digits are typed one at a time so that the limit acts on each: the third is refused and
    // the text stays "12".
    for (const char* digit : {"1", "2", "3"}) picker->dateTextField->insertText(digit);
    EXPECT_EQ(picker->dateTextField->text(), "12");
    EXPECT_TRUE(findViewByText("最多输入两位"));
    // Two digits pass the length limit, so "00" is refused for its value. The earlier choice
    // stays, and the list compared at the end shows that nothing was reported.
    picker->dateTextField->setText("00");
    ASSERT_TRUE(pressAlertButton("确定"));
    advance(0.5);
    EXPECT_TRUE(findViewByText("请输入天数"));
    EXPECT_EQ(selected(picker), "一周 一个月 [半年] 一年 暂无 ");
    advance(2.5);
    ASSERT_TRUE(tapText("自定义"));
    advance(0.5);
    picker->dateTextField->setText("7");
    ASSERT_TRUE(pressAlertButton("确定"));
    advance(0.5);
    // The unit is added to the number: "7" becomes 7天, both in the last entry and in what the
    // delegate hears.
    EXPECT_EQ(selected(picker), "一周 一个月 半年 一年 [7天] ");
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"半年", "7天"}));
}

}  // namespace
