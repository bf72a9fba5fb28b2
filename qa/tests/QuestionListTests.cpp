// The question list against the sandbox: its cards and their states and heights, paging, the
// reload rules on appearance, a superseded reply, the empty state and the ask bar.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "qa/Ask/AskQuestionViewController.h"
#include "qa/Detail/QuestionWebViewController.h"
#include "qa/List/MyQuestionViewController.h"
#include "qa/List/NoQuestionRecordView.h"
#include "qa/tests/QaTestSupport.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

using namespace UIColor_VXCommon;

// Drives the student's question list against the loopback sandbox and checks both what the screen
// shows and which requests it sends. The paging and superseded-reply tests start from openList,
// then count the sandbox's logged requests and read their cursors to tell one load from another.
// The empty-state test puts a route of its own in place before the list opens. The card and
// empty-view tests build their views directly and wait for no reply. Replies come asynchronously,
// so expectations about them follow a wait, and the exact request count is taken only after the
// clock has moved on and the loop is idle.
class QuestionListTest : public QaTest {
protected:
    // The wait ends on either outcome, a filled list or the empty view. The checks are non-fatal
    // because ASSERT macros need a void function, so a failed wait still hands back the list and
    // the caller has to assert what it relies on.
    Ref<MyQuestionViewController> openList() {
        auto list = kMyQuestionViewController.makeAs<MyQuestionViewController>();
        EXPECT_TRUE(list);
        push(list);
        EXPECT_TRUE(runUntil([&] { return !list->questionList.empty() || findViewOfClass<NoQuestionRecordView>(); }));
        runUntilIdle();
        return list;
    }
};

// One cell takes all the rows in turn, so their order matters: "50" has no text and leaves the
// colour alone, grey from the " 40" row before it. Right behind the unread "10" row it would be
// red. The rows also fix how a status is read: 10 counts as a number or a string, "30x" as 30, "
// 40" as 40, and "abc" or a missing status as 0. Under 10, read_status chooses between the red
// text and the number of answers.
TEST_F(QuestionListTest, ACardShowsTheStateTheServerSends) {
    // status, read_status, answer_users → state text, colour (nil text keeps the old colour)
    const std::tuple<Json, bool, const char*, std::optional<std::string>, Ref<UIColor>> cases[] = {
        {Json(), false, "3", "待抢答", vx_grey_400()},
        {"0", true, "3", "待抢答", vx_grey_400()},
        {"10", false, "3", "有新回答", vx_red()},
        {10, true, "3", "3人回答", vx_grey_400()},
        {"20", false, "3", "已解答", vx_grey_400()},
        {"30x", false, "3", "已失效", vx_grey_400()},
        {" 40", false, "3", "已取消", vx_grey_400()},
        {"50", false, "3", std::nullopt, vx_grey_400()},  // the colour of the question before
        {"abc", false, "3", "待抢答", vx_grey_400()},
    };
    auto cell = make<MyQuestionTableViewCell>(UITableViewCellStyleDefault, std::string("cellIde"));
    cell->setData(QuestionModel::initWithDic({{"status", "10"}, {"read_status", false}}));
    // The result is dropped; the call is here for the red it leaves on the label. The first row's
    // grey then has to be set by the card and cannot be a fresh label's default.
    cell->getStatusText();  // red, as a reused card might be
    for (const auto& [status, read, users, text, colour] : cases) {
        SCOPED_TRACE(status.dump());
        Json q{{"read_status", read}, {"answer_users", users}};
        // Null in the table means that the question has no status key at all, not that the key
        // holds null.
        if (!status.is_null()) q["status"] = status;
        auto model = QuestionModel::initWithDic(q);
        ASSERT_TRUE(model);
        cell->setData(model);
        EXPECT_EQ(cell->getStatusText(), text);
        EXPECT_TRUE(cell->statusLabel->textColor->isEqual(colour));
    }
    auto shown = cell->data();
    cell->setData(nullptr);
    EXPECT_EQ(cell->data(), shown) << "a nil question keeps the card's question";
}

// A photo fixes the height at 168, however long or empty the text is. Without one the height is
// the measured text plus 93, so the expected values come from measuring the same string with the
// same font and width.
TEST_F(QuestionListTest, CardHeightsFollowThePhotoOrTheText) {
    useFixedAdvanceText();
    // This has to equal the width the card wraps its text in. Otherwise the 600-character question
    // would break into another number of lines and the heights would differ.
    CGFloat width = UIScreen::mainScreen()->bounds().size.width - 30;
    auto textHeight = [&](const std::string& text) {
        TextAttributes a;
        a.font = UIFont::systemFontOfSize(14);
        // The height of 1e7 leaves the text practically unbounded. Narrowing to float before
        // rounding up drops tiny excesses: 34.00000001 gives 34, not 35.
        return std::ceil(float(
            NSString_Drawing::boundingRectWithSize(text, {width, 1e7}, NSStringDrawingUsesLineFragmentOrigin, a).size.height));
    };
    std::string longText(600, 'x');
    const std::tuple<Json, CGFloat> cases[] = {
        {{{"content", longText}, {"pic_url", "http://x/p.png"}}, 168},
        {{{"content", ""}, {"pic_url", "http://x/p.png"}}, 168},
        {{{"content", "短"}}, textHeight("短") + 93},
        {{{"content", longText}}, textHeight(longText) + 93},
    };
    for (const auto& [q, height] : cases)
        EXPECT_EQ(MyQuestionTableViewCell::heightWithData(QuestionModel::initWithDic(q)), height);
    // Guards the cases above: if both texts measured alike, the long one would prove nothing about
    // wrapping.
    EXPECT_GT(textHeight(longText), textHeight("短"));

    // Laid out: the photo on the left, the state right under the text, 15 from the right edge.
    auto cell = make<MyQuestionTableViewCell>(UITableViewCellStyleDefault, std::string("cellIde"));
    cell->setFrame({{0, 0}, {375, 168}});
    cell->setData(
        QuestionModel::initWithDic({{"content", "题"}, {"pic_url", "http://x/p.png"}, {"status", "20"}, {"integral", "50"}}));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->photoQuestionImgView->frame(), (CGRect{{15, 48.5}, {84, 84}}));
    // The text starts 15 past the photo, 15 + 84 + 15 = 114, and with a width of 375 - 124 = 251
    // it ends at 365.
    EXPECT_EQ(cell->questionLabel->frame(), (CGRect{{114, 53.5}, {375 - 124, 74}}));
    CGRect status = cell->statusLabel->frame();
    EXPECT_EQ(status.origin.y, 53.5 + 74);
    // Checked by the right edge, since the label's x moves with the width of its text.
    EXPECT_EQ(status.origin.x + status.size.width, 375 - 15);
    EXPECT_EQ(cell->integralLabel->text(), "50学分");
}

// The second page is loaded before leaving the list on purpose: six rows falling back to five
// shows that the reload replaced the rows and did not append to them.
TEST_F(QuestionListTest, PagesLoadOnScrollAndEveryAppearanceReloadsButTheOneAfterTheBrowser) {
    auto list = openList();
    ASSERT_EQ(list->questionList.size(), 5u);
    // The cursor is the page to ask for next, so it is 2 once page 1 is in, and the load-more
    // below must send "2".
    EXPECT_EQ(list->cursor(), 2);
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    // Calls the table's load-more callback directly, so the test does not hang on a scroll
    // position.
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->questionList.size() == 6; }));
    EXPECT_EQ(server.requests("/wenda/studentQuestionList").back().field("next_cursor"), "2");
    EXPECT_FALSE(list->tableView->canEnableLoadMore()) << "the last page switches load-more off";

    // Back from a question's page: the first page again.
    tapText("二次函数 y = x² − 4x + 3 在区间 [0, 3] 上的最大值和最小值怎么求？");
    runUntilIdle();
    auto page = cast<QuestionWebViewController>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->name(), std::optional<std::string>("问题详情"));
    EXPECT_TRUE(page->isNeedAppearRefresh);
    // Counted before the pop, because the reload may go out while the pop is still running.
    size_t before = server.requests("/wenda/studentQuestionList").size();
    nav->popViewControllerAnimated(false);
    ASSERT_TRUE(waitForRequests("/wenda/studentQuestionList", before + 1));
    ASSERT_TRUE(runUntil([&] { return list->questionList.size() == 5; }));
    EXPECT_EQ(server.requests("/wenda/studentQuestionList").back().field("next_cursor"), "1");
    // The page heard it was hidden.
    ASSERT_FALSE(page->sentScriptEvents().empty());
    EXPECT_EQ(page->sentScriptEvents().back().name, "onPageVisibility");
    EXPECT_EQ(page->sentScriptEvents().back().data, (Json{{"isHidden", true}}));

    // A card's photo opens the browser; coming back from it keeps the list: the one appearance
    // after the browser does not reload, the next one does.
    auto cells = findViewsOfClass<MyQuestionTableViewCell>();
    Ref<MyQuestionTableViewCell> withPhoto;
    // Without a break the last card with a photo wins; any of them would do.
    for (auto& c : cells)
        if (c->data() && c->data()->pic_url) withPhoto = c;
    ASSERT_TRUE(withPhoto);
    tap(withPhoto->photoQuestionImgView);
    ASSERT_EQ(list->photos.size(), 1u);
    // Opening the browser clears the flag. The appearance that follows uses it up and sets it
    // again without loading, which is why it is true further down.
    EXPECT_FALSE(list->isRefresh);
    // The browser is fully on screen (the list has disappeared) before it is closed; its picture
    // loads on another thread, its transition runs on the clock.
    ASSERT_TRUE(runUntil([&] {
        // The clock moves a little on each poll, so the transition goes on whenever the picture
        // arrives. A single step taken beforehand could be spent before the transition has begun.
        advance(0.1);
        auto browser = list->presentedViewController();
        return browser && !browser->isBeingPresented() && list->appearanceState() == UIViewController::Disappeared;
    }));
    before = server.requests("/wenda/studentQuestionList").size();
    list->dismissViewControllerAnimated(false);
    ASSERT_TRUE(runUntil([&] { return list->appearanceState() == UIViewController::Appeared; }));
    EXPECT_TRUE(list->isRefresh);
    // The next appearance reloads: one request in all, so the one after the browser sent none.
    list->viewWillAppear(false);
    ASSERT_TRUE(waitForRequests("/wenda/studentQuestionList", before + 1));
    ASSERT_TRUE(runUntil([&] { return list->questionList.size() == 5; }));
    // Gives a surplus request time to reach the sandbox; an exact count taken at once could pass
    // too early.
    advance(1);
    runUntilIdle();
    EXPECT_EQ(server.requests("/wenda/studentQuestionList").size(), before + 1);
}

// The two replies differ in everything the list keeps. If the stale page got through, it would
// show in the number of rows, in a cursor of 3 or in load-more being enabled, so each of these is
// checked.
TEST_F(QuestionListTest, AReplyToASupersededLoadIsDropped) {
    // The list opens on the sandbox's usual route, and the handler is swapped afterwards, so only
    // the two competing loads meet it.
    auto list = openList();
    // Load-more goes out, then an appearance reload before its reply.
    server.route("POST", "/wenda/studentQuestionList", [](const SandboxRequest& r) {
        if (r.field("next_cursor") == "2")
            return SandboxReply::json(
                R"({"code":1,"result":{"question_list":[{"content":"旧的第二页","status":"0"}],"next_cursor":3,"has_more":1}})");
        return SandboxReply::json(
            R"({"code":1,"result":{"question_list":[{"content":"新的第一页","status":"0"}],"next_cursor":2,"has_more":0}})");
    });
    list->refreshViewViewDidStartLoading(list->tableView);
    list->reloadFirstPage();
    // Three requests: the opening load, the load-more and the reload.
    ASSERT_TRUE(waitForRequests("/wenda/studentQuestionList", 3));
    // The result is not asserted here, because one row now does not rule out a stale reply still
    // on its way. The assertions come after a further second.
    runUntil([&] { return list->questionList.size() == 1; });
    advance(1);
    runUntilIdle();
    ASSERT_EQ(list->questionList.size(), 1u);
    EXPECT_EQ(list->questionList[0]->content, std::optional<std::string>("新的第一页"));
    EXPECT_EQ(list->cursor(), 2);
    EXPECT_FALSE(list->tableView->canEnableLoadMore());
}

TEST_F(QuestionListTest, AnEmptyListOffersToAskAndTheAskBarPopsOrPushes) {
    server.route("POST", "/wenda/studentQuestionList", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"result":{"question_list":[],"next_cursor":1,"has_more":0}})");
    });
    auto ask = kAskQuestionViewController.makeAs<AskQuestionViewController>();
    push(ask);
    auto kept = make<MyQuestionViewController>();
    // Has to be set before the push: the push loads the screen, and a list without this flag takes
    // the ask screen off the stack.
    kept->isKeepAskVCInStack = true;
    auto list = kept;
    push(list);
    ASSERT_TRUE(runUntil([&] { return findViewOfClass<NoQuestionRecordView>() != nullptr; }));
    runUntilIdle();
    EXPECT_FALSE(list->tableView->scrollEnabled);
    EXPECT_TRUE(findViewByText("还从未提过任何问题,难道你是学霸"));
    // The ask screen lies right below: the bar goes back to it.
    tap(list->questionButton);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), ask);

    // Without the ask screen kept, the list drops it and the bar pushes a new one.
    auto dropping = make<MyQuestionViewController>();
    push(dropping);
    // Two screens are left once the ask screen is gone: this list and the bottom of the stack.
    ASSERT_TRUE(runUntil([&] { return navigationStackClassNames().size() == 2; }));
    for (const auto& name : navigationStackClassNames()) EXPECT_NE(name, "AskQuestionViewController");
    // Searched inside this list's own table, so an empty view belonging to the earlier list cannot
    // end the wait.
    ASSERT_TRUE(runUntil([&] { return findViewOfClass<NoQuestionRecordView>(dropping->tableView) != nullptr; }));
    ASSERT_TRUE(tapText("马上提问"));
    runUntilIdle();
    EXPECT_EQ(navigationStackClassNames().back(), "AskQuestionViewController");
}

TEST_F(QuestionListTest, TheNoQuestionViewPlacesItsPartsAndRunsItsAction) {
    auto host = make<UIView>(CGRect{{0, 0}, {375, 667}});
    int runs = 0;
    auto view = NoQuestionRecordView::showRecordViewAddedTo(host, "ic_mascot", std::string("没有"), nullptr,
                                                            std::string("马上提问"), vx_orange(), [&] { ++runs; });
    // A second view joins the first instead of replacing it, and the single hide call below has to
    // remove both.
    NoQuestionRecordView::showRecordViewAddedTo(host, "没有问题");
    EXPECT_EQ(NoQuestionRecordView::allHUDsForView(host).size(), 2u);
    EXPECT_DOUBLE_EQ(NoQuestionRecordView::pictureFactor(), 375.0 / 320);
    auto button = findViewOfClass<UIButton>(view);
    ASSERT_TRUE(button);
    // The factor is 375 / 320 = 1.171875, so the button's top lies 160 × 1.171875 = 187.5 above
    // the bottom edge, at 479.5.
    EXPECT_DOUBLE_EQ(button->frame().origin.y, 667 - 160 * 375.0 / 320);
    cast<UIButton>(button)->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(runs, 1);
    NoQuestionRecordView::hideRecordViewForView(host);
    EXPECT_TRUE(NoQuestionRecordView::allHUDsForView(host).empty());
    auto plain = NoQuestionRecordView::showRecordViewAddedTo(host, "ic_mascot", std::string("没有"), nullptr, std::nullopt,
                                                             vx_orange(), [&] { ++runs; });
    EXPECT_FALSE(findViewOfClass<UIButton>(plain)) << "no title, no button";
}

}  // namespace
