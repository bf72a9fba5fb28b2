/*
 * Drives the entry to search in two layers. The bar tests put single bars in a host controller's
 * view and read back delegate calls, frames and alphas, with small recorder classes logging what
 * they are told and handing out the answers a test has set. The flow tests open whole screens
 * against a sandbox server: they act on the UI, wait until a path has been requested, then read
 * the form fields of the last request and the stored history. Each bar test keeps its delegate in
 * a local shared pointer, because the bars hold delegates weakly.
 */
#include <gtest/gtest.h>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"
#include "search/entry/CourseSearchBar.h"
#include "search/bar/CustomSearchBar.h"
#include "search/entry/SearchBar.h"
#include "search/results/SearchCourseViewController.h"
#include "search/entry/SearchDisplayController.h"
#include "search/entry/SearchHistoryManager.h"
#include "search/SearchScreens.h"
#include "search/results/SearchTeacherViewController.h"
#include "search/entry/SearchTipViewController.h"
#include "search/results/SearchViewController.h"
#include "search/tests/SearchTestSupport.h"

namespace {

// Keeps the callbacks' arguments in arrival order, so a test can tell one report with the full
// text from several partial ones. The return key gets searchAnswer back unchanged.
class BarRecorder : public SearchBarDelegate {
public:
    std::vector<std::string> changes;
    std::vector<long> scopes;
    int cancels = 0;
    bool searchAnswer = true;
    void searchBar_textDidChange(const Ref<SearchBar>&, const std::string& text) override { changes.push_back(text); }
    void searchBar_selectedScopeDidChange(const Ref<SearchBar>&, long scope) override { scopes.push_back(scope); }
    void searchBarCancelButtonClicked(const Ref<SearchBar>&) override { ++cancels; }
    bool searchBarSearchButtonClicked(const Ref<SearchBar>&) override { return searchAnswer; }
};

class DisplayRecorder : public SearchDisplayDelegate {
public:
    // Empty until a test fills it, which is a third state beside accept (true) and refuse (false).
    std::optional<bool> searchAnswer;
    std::vector<std::string> events;
    void searchDisplayControllerWillBeginSearch(const DC&) override { events.push_back("will-begin"); }
    void searchDisplayControllerDidBeginSearch(const DC&) override { events.push_back("did-begin"); }
    std::optional<bool> searchDisplayControllerDidSearch(const DC&) override { return searchAnswer; }
};

class SearchBarTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // With a fixed advance per glyph, widths can be worked out by hand: two 14-point glyphs
        // take 28 points.
        useFixedAdvanceText();
        host = make<BaseViewController>();
        showWindow(make<UINavigationController>(host));
        runUntilIdle();
        host->customNavBar->setHidden(true);  // the search bar stands in its place, as on the search screens
    }
    // The insets are taken off the given frame by the bar itself: a left inset of 30 turns {0, 20,
    // 375, 44} into {30, 20, 345, 44}.
    Ref<SearchBar> addBar(UIEdgeInsets insets = UIEdgeInsetsZero) {
        auto bar = make<SearchBar>(CGRect{0, 20, 375, 44}, insets);
        host->view()->addSubview(bar);
        return bar;
    }
    Ref<BaseViewController> host;
};

TEST_F(SearchBarTest, TypingIsReportedSetTextIsNotAndCancelTakesBackAPickedCategory) {
    auto bar = addBar();
    auto recorder = std::make_shared<BarRecorder>();
    bar->delegate = recorder;
    bar->setSearchStyle(2);
    // Text set from code must stay silent; the list of changes is checked before any typing, so a
    // report from here could not hide behind the later one.
    bar->setText("钢琴");
    EXPECT_TRUE(recorder->changes.empty());
    ASSERT_TRUE(bar->becomeFirstResponder());
    // Goes the way of a real keystroke at the end of the text. The delegate gets the whole new
    // text, 钢琴 plus 课, and not just the added glyph.
    bar->textField->insertText("课");
    EXPECT_EQ(recorder->changes, std::vector<std::string>{"钢琴课"});
    // While the user edits, the clear button takes the place of the chat button, so the two alphas
    // are opposite.
    EXPECT_DOUBLE_EQ(bar->clearButton->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar->chatBtn->alpha(), 0);

    bar->selectSearchCategory();
    ASSERT_TRUE(bar->listView);
    EXPECT_EQ(bar->listView->dataArray().size(), 3u);
    // Row 1 is reported as scope 1 and becomes searchStyle, while categoryStyle stays at the 2 set
    // above. That remembered value is what cancelling goes back to.
    bar->listView->tableView_didSelectRowAtIndexPath(bar->listView->tableView, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(recorder->scopes, std::vector<long>{1});
    EXPECT_EQ(bar->searchStyle, 1u);
    EXPECT_EQ(bar->categoryStyle, 2u);
    EXPECT_EQ(bar->locateView->titleForState(UIControlStateNormal), "课程");

    advance(ShowDataListStyleView::kRemoveDelay);  // the closing list covers the window until it is gone
    ASSERT_NE(tap(bar->clearButton), nullptr);
    // One tap gives one cancel report and also undoes the pick: the style returns from 1 to 2 and
    // the button title from 课程 to 机构.
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_EQ(bar->searchStyle, 2u);
    EXPECT_EQ(bar->locateView->titleForState(UIControlStateNormal), "机构");
}

TEST_F(SearchBarTest, AnInsetBarSpansItsWholeFrameOnlyWhileEditing) {
    auto plain = addBar();
    // Both bars are given the same frame and lie on top of each other, so this test calls them
    // directly instead of tapping.
    auto inset = addBar(UIEdgeInsets{0, 30, 0, 0});
    EXPECT_EQ(inset->frame(), (CGRect{30, 20, 345, 44}));
    ASSERT_TRUE(inset->becomeFirstResponder());
    EXPECT_EQ(inset->frame(), (CGRect{0, 20, 375, 44}));
    inset->resignFirstResponder();
    EXPECT_EQ(inset->frame(), (CGRect{30, 20, 345, 44}));
    // The condition is never true, so this simply lets 0.3 seconds pass. The frame is right as
    // soon as editing ends, but the alphas are read only after this wait.
    runUntil([] { return false; }, 0.3);
    EXPECT_DOUBLE_EQ(inset->clearButton->alpha(), 0);
    EXPECT_DOUBLE_EQ(inset->chatBtn->alpha(), 1);

    // With zero insets the editing frame and the resting frame are the same, so nothing may move
    // here.
    ASSERT_TRUE(plain->becomeFirstResponder());
    EXPECT_EQ(plain->frame(), (CGRect{0, 20, 375, 44}));
    // Without a delegate the return key is refused.
    EXPECT_FALSE(plain->textFieldShouldReturn(plain->textField));
}

TEST_F(SearchBarTest, DisplayControllerLimitsTheTextAndShowsThePageOnce) {
    auto bar = addBar();
    auto page = make<SearchHistoryViewController>();
    // The constructor makes the display controller the bar's delegate, so from here on the bar's
    // callbacks reach the recorder only through it.
    auto display = make<SearchDisplayController>(bar, host, std::static_pointer_cast<BaseViewController>(page));
    auto recorder = std::make_shared<DisplayRecorder>();
    display->delegate = recorder;
    EXPECT_EQ(bar->delegate.lock(), display);

    // UTF-16 units: an emoji counts 2.
    const std::string thirtyEight(38, 'a');
    // Each case holds the text already in the bar, what is typed at its end, and whether that may
    // go in. The limit is 40 units: 38 letters and an emoji make 40 and pass, 39 and an emoji make
    // 41 and fail.
    struct Case {
        std::string text;
        std::string replacement;
        bool allowed;
    } cases[] = {
        {thirtyEight, "😀", true},            // 40
        {thirtyEight + "a", "😀", false},     // 41
        {std::string(40, 'a'), "\n", true},  // the search key passes at 40
        {std::string(40, 'a'), "b", false},
    };
    for (const auto& c : cases) {
        bar->setText(c.text);
        // An empty range at the end means pure insertion, with nothing replaced. Its position is
        // in NSString units and not in bytes, the same measure the limit uses.
        NSRange end{NSString_length(c.text), 0};
        EXPECT_EQ(display->searchBar_shouldChangeTextInRange_replacementText(bar, end, c.replacement), c.allowed)
            << c.text.size() << " + " << c.replacement;
    }
    // The last case leaves 40 letters in the bar; they go before editing starts.
    bar->setText("");

    // Focus alone activates the controller: both begin events arrive in order, and the page
    // becomes a child of the host with its view inside the host's view.
    ASSERT_TRUE(bar->becomeFirstResponder());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"will-begin", "did-begin"}));
    ASSERT_TRUE(display->isActive());
    EXPECT_EQ(page->view()->superview(), host->view());
    EXPECT_EQ(page->parentViewController(), host);
    // Kept for comparison after the later activations, which must not add to the inset again.
    const CGFloat top = page->tableView->contentInset().top;
    EXPECT_GE(top, 64);  // below the host's 64-pt bar

    // A search the delegate refuses keeps the page and the keyboard.
    recorder->searchAnswer = false;
    EXPECT_FALSE(display->searchBarSearchButtonClicked(bar));
    EXPECT_TRUE(display->isActive());
    EXPECT_TRUE(bar->textField->isFirstResponder());
    recorder->searchAnswer = true;
    // An accepted search undoes the activation in full: the controller is inactive, the page's
    // view has left the host and the keyboard is gone.
    EXPECT_TRUE(display->searchBarSearchButtonClicked(bar));
    EXPECT_FALSE(display->isActive());
    EXPECT_EQ(page->view()->superview(), nullptr);
    EXPECT_FALSE(bar->textField->isFirstResponder());

    display->setActive(true);
    // Together with the focus above this is the third activating call, one of them made while
    // already active. An inset that grew per call would no longer equal the stored top.
    display->setActive(true);
    EXPECT_DOUBLE_EQ(page->tableView->contentInset().top, top);  // grown only on the first activation
    ASSERT_TRUE(bar->becomeFirstResponder());
    display->setActive(true);
    EXPECT_TRUE(bar->textField->isFirstResponder());  // no change, the keyboard stays
}

// Overrides nothing but the style button's action, so a cancel tap meets the base class's default
// answer.
class PlainOwner : public CustomSearchBarDelegate {
public:
    void styleBtnAction(const Ref<UIButton>&) override {}
};

TEST_F(SearchBarTest, PlainBarIconAndCancelButtonRoundTrip) {
    auto owner = std::make_shared<PlainOwner>();
    auto withIcon = make<CustomSearchBar>(CGRect{10, 10, 300, 33});
    // Passing a delegate changes the bar's make-up: it starts without a search icon, and the
    // delegate also becomes the text field's delegate.
    auto withDelegate = make<CustomSearchBar>(CGRect{10, 50, 300, 33}, Weak<CustomSearchBarDelegate>(owner));
    host->view()->addSubview(withIcon);
    host->view()->addSubview(withDelegate);
    EXPECT_EQ(withIcon->searchIconImage()->name(), "ic_search_gray_n");
    EXPECT_EQ(withDelegate->searchIconImage(), nullptr);
    EXPECT_EQ(withDelegate->textField->delegate.lock(), owner);
    withDelegate->setSearchIconImage(nullptr);
    EXPECT_EQ(withDelegate->searchIconImage(), nullptr);

    // The resting frames are saved for the way back. At rest the 45-point cancel button starts at
    // x 300, just past the right edge of the 300-point bar.
    const CGRect field = withDelegate->textField->frame(), cancel = withDelegate->clearButton->frame();
    EXPECT_EQ(cancel, (CGRect{300, 0, 45, 33}));
    // The button slides in and the field gives up its width: 300 - 45 = 255 is both the field's
    // new width and the button's new x. The frames are read at once, without a wait.
    withDelegate->setShowsCancelButton(true, true);
    EXPECT_EQ(withDelegate->textField->frame().size.width, 255);
    EXPECT_EQ(withDelegate->clearButton->frame().origin.x, 255);
    EXPECT_DOUBLE_EQ(withDelegate->clearButton->alpha(), 1);
    withDelegate->cancelAction();  // the owner does not take the tap: nothing happens
    withDelegate->setShowsCancelButton(false, false);
    EXPECT_EQ(withDelegate->textField->frame(), field);
    EXPECT_EQ(withDelegate->clearButton->frame(), cancel);
    EXPECT_DOUBLE_EQ(withDelegate->clearButton->alpha(), 0);
}

// Stores the buttons themselves and not a count, so the test can check which one was passed on.
class StyleOwner : public CustomSearchBarDelegate {
public:
    std::vector<Ref<UIButton>> taps;
    void styleBtnAction(const Ref<UIButton>& button) override { taps.push_back(button); }
};

TEST_F(SearchBarTest, CourseBarShowsItsCategorySwitchAsWideAsItsContentAndReportsItsTaps) {
    auto owner = std::make_shared<StyleOwner>();
    auto bar = make<CourseSearchBar>(CGRect{10, 10, 300, 33}, Weak<CustomSearchBarDelegate>(owner));
    host->view()->addSubview(bar);
    // The switch sizes itself to its content, so its frames are read only after a layout pass.
    layout();
    auto style = bar->styleView;
    EXPECT_EQ(bar->textField->leftView, style);
    EXPECT_EQ(style->nameLabel->text(), "课程");
    // The parts follow from the title's width: 28 for the glyphs plus 32 gives a 60-point button,
    // the triangle ends at 50, the line starts at 67, and the whole view ends where the search
    // icon ends.
    EXPECT_EQ(style->locateBtn->frame(), (CGRect{0, 0, 2 * 14 + 32, 33}));  // two 14-point glyphs
    EXPECT_EQ(CGRectGetMaxX(style->triangleView->frame()), 60 - 10);
    EXPECT_EQ(style->lineView->frame().origin.x, 60 + 7);
    EXPECT_EQ(style->frame().size.width, CGRectGetMaxX(style->searchIconView->frame()));
    tap(style->locateBtn);
    ASSERT_EQ(owner->taps.size(), 1u);
    EXPECT_EQ(owner->taps[0], style->locateBtn);
}

class SearchFlowTest : public SearchScreenTest {
protected:
    void SetUp() override {
        SearchScreenTest::SetUp();
        // Has to come before a test makes a screen through its key, as openFromTab does.
        registerSearchScreens();
    }
    // An opener inside a tab: its stack sits in the tab bar, which sits in the outer stack.
    void openFromTab(unsigned long style, const Json& conditions = Json()) {
        // Builds a new set of stacks on every call, so a test can call it in a loop and start each
        // round from a fresh opener.
        opener = make<BaseViewController>();
        inner = make<UINavigationController>(opener);
        tabs = make<UITabBarController>();
        tabs->setViewControllers({inner});
        outer = make<UINavigationController>(tabs);
        showWindow(outer);
        runUntilIdle();
        entry = kSearchTipViewController.makeAs<SearchTipViewController>(inner, style);
        ASSERT_TRUE(entry);
        // The conditions are handed over before the entry is shown, and travel with it to the
        // search it opens.
        entry->setDefaultFilterConditions(conditions);
        entry->show();
        runUntilIdle();
    }
    // Looks at the outer stack, since that is where the search goes, above the tab bar. Callers
    // check the result before use, as the top screen may be another one.
    Ref<SearchViewController> pushedSearch() const { return cast<SearchViewController>(outer->topViewController()); }

    Ref<BaseViewController> opener;
    Ref<UINavigationController> inner, outer;
    Ref<UITabBarController> tabs;
    Ref<SearchTipViewController> entry;
};

TEST_F(SearchFlowTest, EntryOpensTheSearchAboveTheTabsWithTheWordsOrigin) {
    openFromTab(1, Json{{"course_type", 3}});
    ASSERT_EQ(inner->topViewController(), entry);
    EXPECT_TRUE(entry->searchBar->textField->isFirstResponder());

    // Three spaces trim down to nothing. The return key is still accepted, but no search is
    // opened.
    entry->searchBar->textField->insertText("   ");
    EXPECT_TRUE(entry->searchBar->textField->userPressReturn());
    runUntilIdle();
    EXPECT_EQ(inner->topViewController(), entry);  // a blank word keeps the entry open
    EXPECT_TRUE(entry->searchBar->textField->isFirstResponder());

    // The user leaves 老师 on the bar: the teacher page searches with the opener's conditions.
    entry->searchBar->setSearchStyle(0);
    // The blanks around the word are there to be trimmed: the keyword, the request and the history
    // must all hold the bare 数学.
    entry->searchBar->setText(" 数学 ");
    entry->searchBar->textField->userPressReturn();
    runUntilIdle();
    auto search = pushedSearch();
    ASSERT_TRUE(search);
    // The entry removes itself from the inner stack while the search lands on the outer one, so
    // going back from the search shows the opener.
    EXPECT_EQ(inner->topViewController(), opener);
    EXPECT_EQ(search->keyword(), "数学");
    EXPECT_EQ(search->source, "search");
    EXPECT_EQ(search->searchStyle, 0u);
    // The request is sent asynchronously, and last() gives an empty request when the path has
    // none, so the wait has to come first.
    ASSERT_TRUE(waitForRequests("/search/teacher2"));
    auto request = last("/search/teacher2");
    EXPECT_EQ(request.field("q"), "数学");
    EXPECT_EQ(request.field("source"), "search");
    // The opener's number 3 arrives as form text. The city 110 below comes from the fixture's
    // set-up.
    EXPECT_EQ(request.field("course_type"), "3");
    EXPECT_EQ(request.field("city_id"), "110");
    // The list is read under style 0, the one left on the bar, and not under style 1, with which
    // the entry was opened.
    auto history = SearchHistoryManager::shareInstance()->getSearchHistoryWithStyle(0);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history[0]->name(), "数学");
}

TEST_F(SearchFlowTest, PickedWordsCarryTheirOriginAndAStackWithoutOuterOneStillSearches) {
    // Pairs the origin code passed by the word list with the source text the search must carry.
    struct Case {
        long origin;
        const char* source;
    } cases[] = {{0, "sug"}, {1, "hot"}, {2, "history"}};
    for (const auto& c : cases) {
        openFromTab(0);
        entry->searchHistoryVC_didSelected_type(entry->historyViewController, "英语", c.origin);
        runUntilIdle();
        auto search = pushedSearch();
        ASSERT_TRUE(search) << c.source;
        EXPECT_EQ(search->source, c.source);
    }

    // Opened right on the outermost stack: the search goes on that stack and the entry leaves it.
    opener = make<BaseViewController>();
    // Only opener, outer and entry are replaced here; inner and tabs still hold the last round's
    // objects and play no part below.
    outer = make<UINavigationController>(opener);
    showWindow(outer);
    runUntilIdle();
    entry = make<SearchTipViewController>(outer);
    entry->show();
    runUntilIdle();
    entry->searchHistoryVC_didSelected_type(entry->historyViewController, "钢琴", 1);
    runUntilIdle();
    // Two controllers means opener and search. Had the entry stayed, there would be three.
    ASSERT_EQ(outer->viewControllers().size(), 2u);
    EXPECT_EQ(outer->viewControllers()[0], opener);
    ASSERT_TRUE(pushedSearch());
    EXPECT_EQ(pushedSearch()->keyword(), "钢琴");
}

TEST_F(SearchFlowTest, SearchScreenSubmitsCancelsAndSwitchesCategory) {
    auto subject = SubjectModel::initWithDic(Json{{"id", 11}, {"name", "小学数学"}});
    // Opens on style 1 with a word, a subject and a filter already set, so the first request must
    // carry all three without any key press.
    auto screen = cast<SearchViewController>(
        kSearchViewController.make(1, std::string("数学"), std::nullopt, subject, Json{{"sort", "price_asc"}}));
    ASSERT_TRUE(screen);
    auto nav = make<UINavigationController>(make<BaseViewController>());
    showWindow(nav);
    runUntilIdle();
    nav->pushViewController(screen, false);
    ASSERT_TRUE(waitForRequests("/search/course3"));
    auto first = last("/search/course3");
    EXPECT_EQ(first.field("q"), "数学");
    EXPECT_EQ(first.field("sort"), "price_asc");
    EXPECT_EQ(first.field("subject_id"), "11");
    // A word the screen was opened with enters the history just like a typed one.
    EXPECT_EQ(SearchHistoryManager::shareInstance()->getSearchHistoryWithStyle(1)[0]->name(), "数学");

    // Typing then cancelling puts the word back.
    ASSERT_TRUE(screen->searchBar->becomeFirstResponder());
    EXPECT_TRUE(screen->displayController->isActive());
    screen->searchBar->textField->insertText("英");
    screen->searchBar->clearBtnAction();
    EXPECT_EQ(screen->searchBar->text(), "数学");
    EXPECT_FALSE(screen->displayController->isActive());

    // A new word from the search key drops the subject and the filters, with the source "search".
    ASSERT_TRUE(screen->searchBar->becomeFirstResponder());
    screen->searchBar->setText("英语");
    screen->searchBar->textField->userPressReturn();
    // The opening search counts as the first request on this path. Waiting for fewer than two
    // would be met at once, and last() could still return the old word.
    ASSERT_TRUE(waitForRequests("/search/course3", 2));
    auto typed = last("/search/course3");
    EXPECT_EQ(typed.field("q"), "英语");
    EXPECT_EQ(typed.field("source"), "search");
    EXPECT_EQ(typed.field("subject_id"), "");
    // The subject model is not dropped but stays in place with id 0, and the request's subject_id
    // reads as empty.
    EXPECT_EQ(screen->subjectModel->subject_id, 0);
    EXPECT_FALSE(screen->displayController->isActive());

    // A category picked while not editing searches the same word on that page.
    screen->searchDisplayController_shouldReloadTableForSearchScope(screen->displayController, 2);
    ASSERT_TRUE(waitForRequests("/search/organization"));
    EXPECT_EQ(last("/search/organization").field("q"), "英语");
    EXPECT_EQ(screen->currentSelectIndex(), 2);
    EXPECT_EQ(SearchHistoryManager::shareInstance()->getSearchHistoryWithStyle(2)[0]->name(), "英语");
}

TEST_F(SearchFlowTest, APickedWordCancelsTheOldWordsOptionRequestsAndAsksForItsOwn) {
    auto screen = cast<SearchViewController>(
        kSearchViewController.make(1, std::string("数学"), std::nullopt, nullptr, Json{{"course_type", 2}}));
    ASSERT_TRUE(screen);
    // The old word's subject list is slow to come.
    SandboxFault slow;
    slow.holdBody = true;
    // Only the first request is held back. The one for the new word is answered normally, so the
    // two can be told apart.
    slow.times = 1;
    server.setFault("POST", "/search/courseSubjects", slow);
    auto nav = make<UINavigationController>(make<BaseViewController>());
    showWindow(nav);
    runUntilIdle();
    nav->pushViewController(screen, false);
    // The old request must have reached the server before the new word is picked; otherwise there
    // would be nothing under way to cancel.
    ASSERT_TRUE(waitForRequests("/search/courseSubjects"));
    EXPECT_EQ(last("/search/courseSubjects").field("q"), "数学");

    screen->searchHistoryVC_didSelected_type(screen->historyViewController, "英语", 1);
    ASSERT_TRUE(waitForRequests("/search/courseSubjects", 2));
    EXPECT_EQ(last("/search/courseSubjects").field("q"), "英语");
    auto* page = dynamic_cast<SearchCourseViewController*>(screen->page(1));
    ASSERT_TRUE(page);
    // The options become an array once a reply has been taken in. With the old word's reply held,
    // it is the new word's reply that ends this wait.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->subjectOptions.is_array();
    }));
    EXPECT_EQ(page->preKeyword, std::optional<std::string>("英语"));
}

}  // namespace
