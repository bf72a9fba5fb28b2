/*
 * Exercises the search entry screen from its cells up to the page. The cell tests feed JSON or
 * models straight into the hot word grid, the history row and the organization card, and check
 * sizes, texts and link targets. The page tests run SearchHistoryViewController against a local
 * sandbox server: text goes in through setSearchKey, the page shows either history or suggestions
 * fetched from /app, and taps come out at a recording delegate. The sandbox must be started before
 * the host setting is written, because that setting is taken from its base URL.
 */
#include <gtest/gtest.h>

#include "app/Base/Model/CityModel.h"
#include "app/Base/Model/OrganizationModel.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "search/entry/HistoryTableViewCell.h"
#include "search/entry/HotSearchKeyTableViewCell.h"
#include "search/entry/SearchHistoryManager.h"
#include "search/entry/SearchHistoryViewController.h"
#include "search/entry/SearchListOrganizationView.h"

namespace {

Json hotWords(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i) list.push_back({{"name", "热词" + std::to_string(i)}, {"flag", i == 1}, {"source", "ops"}});
    return list;
}

class SearchCellsTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    // The screen has to be reloaded after the setting changes and before a cell is measured, since
    // the grid's sizes follow the screen width.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
};

TEST_F(SearchCellsTest, HotWordGridHeightsAndButtons) {
    useScreen("320x568@2");
    // Words stand three to a row, and at width 320 each row takes 44 on top of a fixed 5. Seven
    // words need 3 rows: 3 * 44 + 5 = 137; six need 2: 2 * 44 + 5 = 93; null data leaves just the
    // 5.
    EXPECT_DOUBLE_EQ(HotSearchKeyTableViewCell::cellHeight(hotWords(7)), 137);
    EXPECT_DOUBLE_EQ(HotSearchKeyTableViewCell::cellHeight(hotWords(6)), 93);
    EXPECT_DOUBLE_EQ(HotSearchKeyTableViewCell::cellHeight(Json()), 5);

    useScreen("375x667@2");
    auto cell = make<HotSearchKeyTableViewCell>(UITableViewCellStyleDefault, std::string("HotCityTableViewCell"));
    cell->setFrame(CGRectMake(0, 0, 375, HotSearchKeyTableViewCell::cellHeight(hotWords(7))));
    cell->setData(hotWords(7));
    cell->layoutIfNeeded();
    cell->setData(Json("not a list"));  // ignored, laid out again
    cell->layoutIfNeeded();
    auto& buttons = cell->containerView->subviews();
    ASSERT_EQ(buttons.size(), 7u);  // no duplicates from the second pass
    CGRect first = buttons[0]->frame();
    EXPECT_NEAR(first.size.width, 113.67, 0.01);
    // A row of 44 at width 320 is a button of 39 and a gap of 5. Only the button's height grows
    // with the screen: 39 * 375 / 320 = 45.703125.
    EXPECT_NEAR(first.size.height, 45.70, 0.01);
    EXPECT_NEAR(buttons[6]->frame().origin.y, 2 * (45.703125 + 5), 0.01);
    EXPECT_TRUE(cast<UIButton>(buttons[1])->isSelected());
    EXPECT_FALSE(cast<UIButton>(buttons[0])->isSelected());
}

TEST_F(SearchCellsTest, HistoryRowLineAndDirectCard) {
    auto cell = make<HistoryTableViewCell>(UITableViewCellStyleDefault, std::string("HistoryTableViewCell"));
    auto entry = make<SearchHistoryModel>();
    entry->setName("数学");
    cell->setData(entry);
    cell->setData(nullptr);
    EXPECT_EQ(cell->nameLabel->text(), "数学");
    cell->setCellStyle(3);
    EXPECT_TRUE(cell->lineView->isHidden());
    // The line stays hidden after 9 and comes back with style 1, so a row does not keep the look
    // of its last style.
    cell->setCellStyle(9);
    EXPECT_TRUE(cell->lineView->isHidden());
    cell->setCellStyle(1);
    EXPECT_FALSE(cell->lineView->isHidden());
    cell->setFrame(CGRectMake(0, 0, 375, 44));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->contentView()->frame(), CGRectMake(10, 0, 355, 44));

    auto card = make<SearchListOrganizationView>(CGRectMake(0, 0, 375, 80));
    // With type 4 the detail and the target come from org_count_info and org_url, and the tag and
    // url given beside them lose. Type 2 reads tag and url instead, and the type is accepted as a
    // number or as a string.
    card->setOrganizationInfo(Json{{"type", 4},
                                   {"title", "学而优教育"},
                                   {"org_count_info", "12位老师"},
                                   {"org_url", "quorvel://org?id=8"},
                                   {"tag", "x"},
                                   {"url", "quorvel://other"}});
    EXPECT_EQ(card->detailLabel->text(), "12位老师");
    EXPECT_EQ(card->targetURL, "quorvel://org?id=8");
    EXPECT_TRUE(card->vipView->isHidden());
    card->setOrganizationInfo(Json{{"type", "2"},
                                   {"title", "王老师"},
                                   {"tag", "数学 | 8年教龄"},
                                   {"url", "quorvel://t?n=1"},
                                   {"vip_url", "javascript:alert(1)"}});
    EXPECT_EQ(card->detailLabel->text(), "数学 | 8年教龄");
    EXPECT_EQ(card->targetURL, "quorvel://t?n=1");
    EXPECT_FALSE(card->vipView->isHidden());
}

class OrganizationCardRecorder : public SearchListOrganizationViewDelegate {
public:
    void didSelectOrganizationAction_withUrl(const Ref<SearchListOrganizationView>&, const std::string& url) override {
        urls.push_back(url);
    }
    std::vector<std::string> urls;
};

// The card made from an institution's model: its name, description, tips and page; the VIP icon
// of an earlier fill stays as it was; a tap hands the page on.
TEST_F(SearchCellsTest, DirectCardFromAnInstitutionModel) {
    auto page = make<UIViewController>();
    showWindow(page);
    auto card = make<SearchListOrganizationView>(CGRectMake(0, 100, 375, 80));
    page->view()->addSubview(card);
    auto recorder = std::make_shared<OrganizationCardRecorder>();
    card->setDelegate(recorder);
    // The teacher fill comes first so that the model fill has something to replace: the type has
    // to change to 4 and no teacher number may be left.
    card->setOrganizationInfo(Json{{"type", "2"}, {"title", "王老师"}, {"number", "80001"}, {"vip_url", "https://x/v.png"}});
    card->setOrganizationInfo(OrganizationModel::initWithDic(
        Json{{"name", "学而优教育"}, {"description", "专注小升初"}, {"tips", "12位老师"}, {"url", "quorvel://org?id=8"}}));
    ASSERT_TRUE(card->organizationModel());
    EXPECT_EQ(card->type, 4);
    EXPECT_EQ(card->titleLabel->text(), "学而优教育");
    EXPECT_EQ(card->sloganLabel->text(), "专注小升初");
    EXPECT_EQ(card->detailLabel->text(), "12位老师");
    EXPECT_EQ(card->targetURL, "quorvel://org?id=8");
    EXPECT_TRUE(card->teacherNumber.empty());
    EXPECT_FALSE(card->vipView->isHidden());
    card->setOrganizationInfo(Ref<OrganizationModel>());  // none: the card stays
    EXPECT_EQ(card->titleLabel->text(), "学而优教育");
    layout();
    ASSERT_TRUE(tapText("学而优教育"));
    EXPECT_EQ(recorder->urls, std::vector<std::string>{"quorvel://org?id=8"});
}

class Recorder : public SearchHistoryViewControllerDelegate {
public:
    // Chooses which of the two selection callbacks takes the pick. While false, the two-argument
    // one declines by returning false and the page goes on to call the one with a type; when true
    // it takes the pick, recorded with -1 because it gets no type.
    bool twoArgument = false;
    std::vector<std::pair<std::string, long>> picks;
    int cancels = 0;
    std::vector<std::string> urls;
    bool searchHistoryVC_didSelected(const Ref<SearchHistoryViewController>&, const std::string& word) override {
        if (twoArgument) picks.emplace_back(word, -1);
        return twoArgument;
    }
    void searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>&, const std::string& word, long type) override {
        picks.emplace_back(word, type);
    }
    void cancelSearchHistoryVC(const Ref<SearchHistoryViewController>&) override { ++cancels; }
    void didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>&, const std::string& url) override {
        urls.push_back(url);
    }
};

class SearchHistoryListTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        ASSERT_GT(sandbox.start(), 0);
        Settings::shared()->set("network.searchSuggestHost", sandbox.baseURL());
        // Answers with two suggestions built from the key, so 英 gives 英老师 and 英辅导, plus an
        // organization in direct. The key 无 gets an empty list without direct, for the case of no
        // result.
        sandbox.route("GET", "/app", [](const SandboxRequest& r) {
            std::string key;
            for (auto& [k, v] : r.query)
                if (k == "key") key = v;
            if (key == "无") return SandboxReply::json(R"({"code":1,"result":{"r":[]}})");
            return SandboxReply::json(
                std::string(R"({"code":1,"result":{"r":[")") + key + R"(老师",")" + key +
                R"(辅导"],"direct":{"type":4,"title":"学而优教育","org_count_info":"12位老师","org_url":"quorvel://org"}}})");
        });
        UserDefaultTool::shareInstance()->setAuth_token("tok");
        UserDefaultTool::shareInstance()->setCity(CityModel::initWithCity_id(110, "", "北京"));
        UserDefaultTool::shareInstance()->setOnLineParam(Json{{"hot_words", {{"list", hotWords(4)}}}});
        page = make<SearchHistoryViewController>();
        page->setDelegate(recorder);
        showWindow(page);
        runUntilIdle();
    }
    void TearDown() override {
        page = nullptr;
        // SetUp writes the city, the hot words and the host into shared objects, so they are reset
        // here, after the page reference is dropped.
        Singletons::resetAll();
        sandbox.stop();
        UIKitTest::TearDown();
    }
    std::string query(const SandboxRequest& r, const std::string& name) {
        for (auto& [k, v] : r.query)
            if (k == name) return v;
        // A marker instead of an empty string, so that a parameter left out can be told from one
        // sent empty.
        return "<none>";
    }
    bool suggestionsArrived(size_t count) {
        return runUntil([&] {
            runUntilIdle();
            return !page->isHistory && page->hisKeyArray.size() == count;
        });
    }
    SandboxServer sandbox;
    Ref<SearchHistoryViewController> page;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(SearchHistoryListTest, HistoryModeHotWordsClearAndTaps) {
    auto store = SearchHistoryManager::shareInstance();
    // The word inserted last comes first in the list, so 数学 is row 0 of the history section.
    for (auto word : {"英语", "数学"}) {
        auto e = make<SearchHistoryModel>();
        e->setName(std::string(word));
        store->insertSearchHistory(e, 0);
    }
    // Spaces alone count as no text: the page stays in history mode and sends no request.
    page->setSearchKey("   ");
    runUntilIdle();
    EXPECT_TRUE(page->isHistory);
    EXPECT_TRUE(sandbox.requests("/app").empty());
    // The four hot words share one grid cell in section 0; section 1 has a row for each history
    // entry.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 1);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 2);
    EXPECT_FALSE(page->clearBtn->isHidden());
    EXPECT_NE(findViewByText("数学"), nullptr);

    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(0, 1));
    auto hot = cast<HotSearchKeyTableViewCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(hot);
    page->hotSearchKeyTableViewCell_didSelectData(hot, hot->data()[0]);
    // The type tells the delegate where a word came from: 2 for a history row, 1 for a hot word,
    // and 0 for a suggestion, as the next test shows.
    ASSERT_EQ(recorder->picks.size(), 2u);
    EXPECT_EQ(recorder->picks[0], (std::pair<std::string, long>{"数学", 2}));
    EXPECT_EQ(recorder->picks[1].second, 1);
    recorder->twoArgument = true;
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(recorder->picks.back(), (std::pair<std::string, long>{"数学", -1}));

    ASSERT_NE(tap(page->clearBtn), nullptr);
    runUntilIdle();
    EXPECT_TRUE(store->getSearchHistoryWithStyle(0).empty());
    EXPECT_TRUE(page->clearBtn->isHidden());
    EXPECT_EQ(page->tableView->numberOfRowsInSection(1), 0);
}

TEST_F(SearchHistoryListTest, SuggestionsByStyleCardAndEmptyReply) {
    page->setType(1);
    // The text is trimmed for searchKey() but sent to the server with its spaces. The sandbox
    // therefore answers with a leading space too, " 数 老师", and the pick expected below has lost
    // it.
    page->setSearchKey(" 数 ");
    EXPECT_EQ(page->searchKey(), "数");
    ASSERT_TRUE(suggestionsArrived(2));
    auto requests = sandbox.requests("/app");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(query(requests[0], "key"), " 数 ");  // as typed
    EXPECT_EQ(query(requests[0], "city"), "110");
    EXPECT_EQ(query(requests[0], "type"), "class");
    // Suggestions leave the hot word section without rows but use section 1 as history does, so
    // row 1 of that section is the last of two and has no line.
    EXPECT_EQ(page->tableView->numberOfRowsInSection(0), 0);
    EXPECT_EQ(page->tableView->tableHeaderView(), page->organizationView);
    auto last = cast<HistoryTableViewCell>(page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1)));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->lineView->isHidden());
    page->tableView_didSelectRowAtIndexPath(page->tableView, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(recorder->picks.back(), (std::pair<std::string, long>{"数 老师", 0}));
    page->organizationView->tapped();
    EXPECT_EQ(recorder->urls, std::vector<std::string>{"quorvel://org"});

    page->setType(0);
    page->setSearchKey("无");
    ASSERT_TRUE(suggestionsArrived(0));
    EXPECT_EQ(query(sandbox.requests("/app").back(), "type"), "<none>");
    // The first reply had brought a direct organization; it must not outlive a reply without one.
    EXPECT_FALSE(page->directDic.is_object());
    EXPECT_TRUE(page->clearBtn->isHidden());
}

TEST_F(SearchHistoryListTest, ANewTextCancelsTheRunningSuggestion) {
    // The fault applies once, so only the first request is held back for 1.5 seconds and the
    // second is answered without that delay.
    SandboxFault slow;
    slow.delaySeconds = 1.5;
    slow.times = 1;
    sandbox.setFault("GET", "/app", slow);
    page->setSearchKey("数");
    auto first = page->operation;
    page->setSearchKey("英");
    EXPECT_TRUE(first->isCancelled());
    ASSERT_TRUE(suggestionsArrived(2));
    EXPECT_EQ(page->hisKeyArray[0]->name(), "英老师");
    // The late answer to the first text never replaces the newer one.
    runUntil([] { return false; }, 1.8);
    // The predicate above is never true, so the wait runs its full 1.8 seconds, longer than the
    // delay of 1.5, and the first answer has had time to come in.
    runUntilIdle();
    EXPECT_EQ(page->hisKeyArray[0]->name(), "英老师");
}

}  // namespace
