// The favourites, credits, help and about pages as a user reaches them: from the personal tab's
// rows, the settings page and the discovery tab's sign-in row, through the app's registrations,
// against the sandbox's kept favourites, credit ledger and feedback; rows, swipes, tiles and the
// filter pressed by touches.

#include <algorithm>

#include "home/DiscoverViewController.h"
#include "me/credits/CreditTableViewCell.h"
#include "me/credits/MyIntegarelListViewController.h"
#include "me/favourites/CollectionTypeTableViewCell.h"
#include "me/favourites/MyCollectionTableViewCell.h"
#include "me/favourites/MyCollectionViewController.h"
#include "me/feedback/FeedBackViewController.h"
#include "me/settings/AboutViewController.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/uikit/editing/UITextInput.h"
#include "sandbox/api/account/PersonalCentreRoutes.h"
#include "ui/base/ScreenKeys.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "me/tests/MeScenarioTest.h"

namespace {

// Drives the favourites, credits, feedback and about pages by touches and compares what each page
// shows with the requests the sandbox server logged. Two fixtures share the work: one signs in as
// the student before each test, the other stays a visitor. A test usually taps a row, lets the app
// settle, casts the visible controller to the page it expects and then reads the page's own views
// and lists. The server's log grows through a test, so back() means the latest request and a count
// includes the earlier steps. Checks of a state before a reply must come before the next settle.
class PersonalListsTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchOnPersonalTab();
        signInAsStudent();
    }
    // Null means either that no such text could be tapped or that the tap led to a controller of
    // another type, so callers assert the result before using it.
    template <class T> Ref<T> openRow(const std::string& title) {
        if (!tapText(title)) return nullptr;
        settle();
        return std::dynamic_pointer_cast<T>(visibleController());
    }
    // The favourites' rows as drawn, top to bottom.
    std::vector<std::string> titles(const Ref<MyCollectionViewController>& page) {
        // The cells come from a search of the view tree, whose order need not be the row order,
        // hence the sort by vertical position. A favourite with no cell at the moment is not in
        // the result.
        auto cells = findViewsOfClass<MyCollectionTableViewCell>(page->tableView);
        std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a->frame().origin.y < b->frame().origin.y; });
        std::vector<std::string> out;
        for (auto& c : cells) out.push_back(c->teacherNameLabel->text());
        return out;
    }
    // Looks in the page's loaded list, not at the drawn cells, so a favourite on a page not yet
    // loaded gives -1. The result serves as the row of section 0 in the swipes below, and with
    // equal titles the first one wins.
    long rowOf(const Ref<MyCollectionViewController>& page, const std::string& title) {
        for (size_t i = 0; i < page->favList.size(); ++i)
            if (page->favList[i]->title == title) return long(i);
        return -1;
    }
};

TEST_F(PersonalListsTest, FavouritesPageByCursorFilterByKindAndOpenAnArticle) {
    auto page = openRow<MyCollectionViewController>("我的收藏");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "我的收藏");
    auto first = server.requests("/student_center/getFavoriteList");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].field("next_cursor"), "1");
    EXPECT_TRUE(std::none_of(first[0].fields.begin(), first[0].fields.end(),
                             [](const auto& field) { return field.first == "type"; }));  // all kinds: no field
    // The student has twelve favourites and a page holds ten: the first load leaves the footer on,
    // the second brings 10 + 2 = 12 and turns it off.
    ASSERT_EQ(page->favList.size(), 10u);
    EXPECT_EQ(titles(page).front(), "期末复习时间怎么安排");  // newest first
    EXPECT_TRUE(page->tableView->canEnableLoadMore());

    // Calls the table's footer action directly in place of a drag; the cursor it sends must have
    // moved from "1" to "2".
    page->tableView->footerRereshing();
    settle();
    EXPECT_EQ(server.requests("/student_center/getFavoriteList").back().field("next_cursor"), "2");
    EXPECT_EQ(page->favList.size(), 12u);
    EXPECT_FALSE(page->tableView->canEnableLoadMore());

    // The bar opens the drop-down: "全部" and the four kinds, 45 points each, "全部" marked.
    tap(page->headerView);
    // Time has to pass for the drop-down to reach its full height, 5 * 45 = 225, before the frame
    // is read.
    advance(0.3);
    runUntilIdle();
    ASSERT_FALSE(page->headerTableView->isHidden());
    EXPECT_DOUBLE_EQ(page->headerTableView->frame().size.height, 5 * 45);
    auto kinds = findViewsOfClass<CollectionTypeTableViewCell>(page->headerTableView);
    ASSERT_EQ(kinds.size(), 5u);
    // Both sides are booleans: for "全部" the label test is false, so the mark must not be hidden;
    // for "文章" it is true, so the mark must be hidden.
    for (auto& kind : kinds)
        EXPECT_EQ(kind->selectedImageView->isHidden(), kind->typeLabel->text() != "全部") << kind->typeLabel->text();
    ASSERT_TRUE(tapText("文章"));
    settle();
    EXPECT_TRUE(page->headerTableView->isHidden());
    EXPECT_EQ(page->headerLabel->text(), "筛选类别：文章");
    EXPECT_EQ(server.requests("/student_center/getFavoriteList").back().field("type"), "5");
    // Comparing the whole list checks two things at once: that the other kinds are gone and that
    // the order is kept.
    EXPECT_EQ(titles(page),
              (std::vector<std::string>{"期末复习时间怎么安排", "如何帮孩子养成错题本习惯", "中考冲刺：三个月提分计划"}));

    // An article opens on the article page with its address.
    ASSERT_TRUE(tapText("如何帮孩子养成错题本习惯"));
    settle();
    EXPECT_EQ(visibleControllerClassName(), "NewsDetailViewController");
    meTab()->popViewControllerAnimated(false);
    settle();
    // Coming back reloads the same kind's first page.
    EXPECT_EQ(server.requests("/student_center/getFavoriteList").back().field("type"), "5");
    EXPECT_EQ(server.requests("/student_center/getFavoriteList").back().field("next_cursor"), "1");
}

// Deleting is optimistic: the row leaves the list on confirmation, and the server's reply then
// either leaves it so or puts the row back. Both outcomes are played on one page, the accepted one
// first.
TEST_F(PersonalListsTest, ARemovedFavouriteGoesAtOnceAndARefusedOneComesBack) {
    auto page = openRow<MyCollectionViewController>("我的收藏");
    ASSERT_TRUE(page);
    const long course = rowOf(page, "高一数学函数专题");
    // Keeps a row index of -1 out of the swipe below if the course is not among the loaded
    // favourites.
    ASSERT_GE(course, 0);
    // The swipe answers with the title of the delete button as an optional, so the comparison
    // fails both for a wrong title and for a row that offers no deletion.
    EXPECT_EQ(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(course, 0)), std::optional<std::string>("取消收藏"));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    // Must stay ahead of settle: once the reply is in, a row removed at once and a row removed by
    // the reply look the same.
    EXPECT_EQ(rowOf(page, "高一数学函数专题"), -1);  // before the server answers
    settle();
    auto removal = server.requests("/student_center/delFavorite");
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_EQ(removal[0].field("number"), "90009");
    EXPECT_EQ(removal[0].field("type"), "2");
    EXPECT_EQ(rowOf(page, "高一数学函数专题"), -1);
    EXPECT_TRUE(findViewByText("已取消收藏"));

    // The server keeps this one: the row returns to its place, and a reload agrees.
    const long kept = rowOf(page, "林晓雯老师");
    ASSERT_GE(kept, 0);
    ASSERT_TRUE(page->tableView->userSwipeToDeleteRowAtIndexPath(NSIndexPath(kept, 0)));
    ASSERT_TRUE(page->tableView->userTapDeleteConfirmation());
    EXPECT_EQ(rowOf(page, "林晓雯老师"), -1);
    settle();
    // Comparing with the old index checks the position too; a row put back at the end of the list
    // would fail here.
    EXPECT_EQ(rowOf(page, "林晓雯老师"), kept);
    EXPECT_TRUE(findViewByText("该收藏暂时不能取消"));
    // The reload replaces the page's own bookkeeping with the server's list, so the two checks
    // after it show which removal the server really took.
    page->refreshViewDidStartRefreshing(page->tableView);
    settle();
    EXPECT_EQ(rowOf(page, "林晓雯老师"), kept);
    EXPECT_EQ(rowOf(page, "高一数学函数专题"), -1);
}

// The signing in of the name is the daily "签到", not the login: SetUp has already logged the
// student in. Opened from the personal tab, the page must only list the credits.
TEST_F(PersonalListsTest, TheTabShowsCreditsWithoutSigningIn) {
    auto page = openRow<MyIntegarelListViewController>("我的学分");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "我的学分");
    EXPECT_FALSE(page->headerView->isHidden());
    ASSERT_TRUE(page->totalIntegralLabel->attributedText());
    EXPECT_EQ(page->totalIntegralLabel->attributedText()->string(), "98分");
    EXPECT_EQ(page->creditListArray.size(), 10u);
    EXPECT_TRUE(page->tableView->canEnableLoadMore());
    // Earning types in green, the others in orange, the amounts as the server wrote them.
    struct Row {
        const char* info;
        const char* amount;
        bool green;
    };
    auto cells = findViewsOfClass<CreditTableViewCell>(page->tableView);
    for (const Row& r : {Row{"首次预约成功", "+30", true}, Row{"兑换学习资料", "-5", false}, Row{"每日签到", "+5", true}}) {
        // Searches by the record's text, so the test does not depend on which row holds it. The
        // assertion after it must come before the iterator is dereferenced.
        auto cell = std::find_if(cells.begin(), cells.end(), [&](auto& c) { return c->styleLabel->text() == r.info; });
        ASSERT_NE(cell, cells.end()) << r.info;
        EXPECT_EQ((*cell)->creditLabel->text(), r.amount);
        EXPECT_EQ((*cell)->creditLabel->textColor->isEqual(UIColor::greenColor()), r.green) << r.info;
    }
    page->tableView->footerRereshing();
    settle();
    EXPECT_EQ(server.requests("/wenda/integralList").back().field("next_cursor"), "2");
    EXPECT_EQ(page->creditListArray.size(), 12u);
    // From the discovery tab the sign-in follows the list by half a second, so two seconds are
    // ample for an unwanted one to appear in the log.
    advance(2);
    runUntilIdle();
    EXPECT_TRUE(server.requests("/wenda/signin").empty());
}

// The order under test is list, half a second's pause, sign-in, reward overlay, list again. Each
// wait stops at one of these points, so that the state between two steps can be checked.
TEST_F(PersonalListsTest, TheDiscoverySignInSignsInOnceAndPlaysTheReward) {
    ASSERT_TRUE(tapText("发现"));
    settle();
    // The credits page is pushed on the discovery tab's stack, not on the personal tab's, and the
    // second half of the test has to pop it from there.
    auto discover = tabStack(2);
    ASSERT_TRUE(tapText("签到"));
    ASSERT_TRUE(runUntil([&] { return server.requests("/wenda/integralList").size() == 1; }));
    auto page = std::dynamic_pointer_cast<MyIntegarelListViewController>(visibleController());
    ASSERT_TRUE(page);
    // A logged request is not yet an answered one; the header showing is the sign that the list's
    // reply has been handled.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !page->headerView->isHidden();
    }));
    EXPECT_TRUE(server.requests("/wenda/signin").empty());  // half a second after the list
    advance(0.5);
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return !page->animationView->isHidden();
    }));
    ASSERT_TRUE(page->chickenLabel->attributedText());
    EXPECT_EQ(page->chickenLabel->attributedText()->string(), "+5学分");
    EXPECT_EQ(page->showLabel->text(), "连续签到7天，可额外获得20学分");
    // The history starts again with the new record and total.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return page->totalIntegralLabel->attributedText() && page->totalIntegralLabel->attributedText()->string() == "103分";
    }));
    EXPECT_EQ(page->creditListArray.front()->op_info, "每日签到");
    EXPECT_EQ(server.requests("/wenda/integralList").back().field("next_cursor"), "1");
    advance(3);
    runUntilIdle();
    EXPECT_TRUE(page->animationView->isHidden());

    // Opened again for the sign-in: the server refuses a second one; its message shows, no overlay.
    discover->popViewControllerAnimated(false);
    settle();
    ASSERT_TRUE(tapText("签到"));
    // Waits for the request to be logged and also for no request to be active; the count alone
    // would be reached before the reply is in.
    auto answered = [&](const char* path, size_t count) {
        return runUntil([&] {
            runUntilIdle();
            return server.requests(path).size() == count && HTTPClient::sharedClient()->activeCount() == 0;
        });
    };
    // The first visit asked for the list twice, on opening and after the reward, so this opening
    // makes the third. The sign-in count likewise goes from one to two.
    ASSERT_TRUE(answered("/wenda/integralList", 3));
    advance(0.5);
    ASSERT_TRUE(answered("/wenda/signin", 2));
    runUntilIdle();
    EXPECT_TRUE(findViewByText("今天已经签到过了，明天再来吧"));
    // A new page instance: the one held in page was popped, and its hidden overlay would say
    // nothing about this visit.
    auto again = std::dynamic_pointer_cast<MyIntegarelListViewController>(visibleController());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->animationView->isHidden());
}

}  // namespace

namespace {

class HelpAndAboutTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        launchApp();
        ASSERT_TRUE(tapText("我的"));
        settle();
    }
    // The text goes in at the caret and does not replace what the field holds, so a test that
    // wants a fresh text clears the field first. The field must be a UITextInput, as the cast is
    // not checked.
    void typeInto(const Ref<UIResponder>& field, const std::string& text) {
        field->becomeFirstResponder();
        std::dynamic_pointer_cast<UITextInput>(field)->insertText(text);
        runUntilIdle();
    }
    // Row 1 of section 2 is scrolled to the bottom edge first so that the feedback row is on
    // screen for the tap. Null when the row cannot be tapped or another page opens.
    Ref<FeedBackViewController> openFeedback() {
        auto root = meTab()->viewControllers().front();
        findViewOfClass<UITableView>(root->view())
            ->scrollToRowAtIndexPath(NSIndexPath(1, 2), UITableViewScrollPositionBottom, false);
        runUntilIdle();
        if (!tapText("帮助与反馈")) return nullptr;
        settle();
        return std::dynamic_pointer_cast<FeedBackViewController>(visibleController());
    }
};

TEST_F(HelpAndAboutTest, FeedbackNeedsBothTextsAndSendsThemAsTypedThenGoesBack) {
    auto page = openFeedback();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->titleLabel->text(), "帮助与反馈");
    for (const char* tile : {"常见问题", "在线客服", "电话咨询", "社区吐槽"}) EXPECT_TRUE(findViewByText(tile)) << tile;
    EXPECT_FALSE(page->sendButton->isEnabled());

    // Blanks count as text for the button, not for sending.
    typeInto(page->messageTextView->textView(), "   ");
    // Still disabled because the contact is empty; the blanks in the message already count, which
    // shows when the contact alone enables the button.
    EXPECT_FALSE(page->sendButton->isEnabled());
    typeInto(page->contantTextField, " 13800000000 ");
    ASSERT_TRUE(page->sendButton->isEnabled());
    tap(page->sendButton);
    settle();
    EXPECT_TRUE(findViewByText("请填写留言内容"));
    EXPECT_TRUE(server.requests("/message/feedback").empty());
    advance(2);  // the toast goes
    runUntilIdle();

    // Without this the new message would follow the three blanks typed before, and the content
    // compared below would not match.
    page->messageTextView->textView()->setText("");
    typeInto(page->messageTextView->textView(), "预约时间能不能再灵活一些");
    tap(page->sendButton);
    // The sandbox stores the feedback before the app has its reply, so the wait also asks for no
    // active request before the thanks are looked for.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return api->personalCentre().feedback().size() == 1 && HTTPClient::sharedClient()->activeCount() == 0;
    }));
    runUntilIdle();
    const auto sent = api->personalCentre().feedback().front();
    EXPECT_EQ(sent.content, "预约时间能不能再灵活一些");
    // Blanks around the contact are sent as typed; only a message made of nothing but blanks is
    // refused.
    EXPECT_EQ(sent.contact, " 13800000000 ");
    EXPECT_FALSE(sent.netType.empty());
    EXPECT_TRUE(findViewByText("感谢您的反馈，我们会尽快处理"));
    EXPECT_EQ(visibleController(), page);
    // The page stays up with the thanks at first and then goes back by itself; 2.1 seconds are
    // enough to see it gone, with only the tab's root left.
    advance(2.1);
    runUntilIdle();
    EXPECT_EQ(meTab()->viewControllers().size(), 1u);
}

TEST_F(HelpAndAboutTest, FeedbackGoingBackSkipsTheServicePagesAndEarlierFeedback) {
    auto first = openFeedback();
    ASSERT_TRUE(first);
    tap(first->scrollInnerView->viewWithTag(FeedBackViewController::kFirstTileTag));  // 常见问题
    settle();
    EXPECT_EQ(visibleControllerClassName(), "CustomerServiceViewController");
    // Pushed in code to build the stack root, feedback, service page, feedback. One back action
    // from the top must take off all three pages above the root.
    auto second = kFeedBackViewController.makeAs<FeedBackViewController>();
    meTab()->pushViewController(second, false);
    settle();
    second->backAction(nullptr);
    settle();
    EXPECT_EQ(meTab()->viewControllers().size(), 1u);
}

TEST_F(HelpAndAboutTest, TheAboutPageWritesTheVersionAndYearIntoTheLocalPage) {
    auto root = meTab()->viewControllers().front();
    findViewOfClass<UITableView>(root->view())->scrollToRowAtIndexPath(NSIndexPath(1, 2), UITableViewScrollPositionBottom, false);
    runUntilIdle();
    ASSERT_TRUE(tapText("设置"));
    settle();
    ASSERT_TRUE(tapText("关于我们"));
    settle();
    auto about = std::dynamic_pointer_cast<AboutViewController>(visibleController());
    ASSERT_TRUE(about);
    EXPECT_EQ(about->titleLabel->text(), "关于我们");
    ASSERT_TRUE(about->localUrl);
    // The page loads and is filled in asynchronously, and the year element is empty until then.
    // The version is read only after this wait.
    ASSERT_TRUE(runUntil([&] {
        runUntilIdle();
        return about->webView->stringByEvaluatingJavaScriptFromString("document.getElementById('copyRightYear').innerHTML") != "";
    }));
    // Taken from the bundle, as the year below is from the calendar, so neither a new release nor
    // a new year needs a change here.
    const std::string version = *jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString"));
    EXPECT_EQ(about->webView->stringByEvaluatingJavaScriptFromString("document.getElementById('version').innerHTML"), version);
    EXPECT_EQ(about->webView->stringByEvaluatingJavaScriptFromString("document.getElementById('copyRightYear').innerHTML"),
              std::to_string(NSCalendar::currentCalendar()->component(NSCalendarUnitYear, NSDate::date())));
    about->onClose(nullptr);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "MySettingViewController");
}

}  // namespace
