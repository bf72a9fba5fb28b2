/*
 * Tests the subjects tab in two layers: first the grid cell on its own with made-up subjects, then
 * the whole page against the sandbox server. The page shows a cached category tree if there is one
 * and otherwise the first reply, with top subjects in the left table and their children in the
 * right one. Banners arrive by separate requests per top subject, so those checks wait for the
 * table header and not just for the tree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "home/CategoriesViewController.h"
#include "home/View/categories/CategoriesRightTableViewCell.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/KeyValueCache.h"
#include "home/tests/HomeSandboxTest.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/LoadFailedView.h"

namespace {
// Ids count from 1 but names from 0, so the twelfth subject has id 12 and is named 科目11.
std::vector<Ref<SubjectModel>> subjects(int n) {
    std::vector<Ref<SubjectModel>> out;
    for (int i = 0; i < n; ++i)
        out.push_back(SubjectModel::initWithDic(Json{{"id", i + 1}, {"name", "科目" + std::to_string(i)}}));
    return out;
}

class SubjectsGridTest : public UIKitTest {};

TEST_F(SubjectsGridTest, CollapsedGridShowsElevenAndTheArrowThatExpandsIt) {
    auto cell = make<CategoriesRightTableViewCell>(UITableViewCellStyleDefault, std::string("rightCell"));
    std::vector<std::string> sent;
    int expands = 0;
    cell->sendDataBlock = [&](const Ref<SubjectModel>& s) { sent.push_back(*s->name); };
    cell->reloadMoreBlock = [&] { ++expands; };
    // Lines are places divided by three, rounded up. Twenty subjects collapsed show twelve places
    // in 4 lines; expanded they need 7. The arrow takes the twelfth place only when collapsed with
    // at least twelve subjects, so eleven show without it.
    struct Case {
        int count;
        bool expanded;
        long lines;
        bool arrow;
    } cases[] = {{11, false, 4, false}, {12, false, 4, true}, {20, false, 4, true}, {20, true, 7, false}, {3, false, 1, false}};
    // One cell serves all cases, as in a table that reuses its cells. The arrow shown by the third
    // case must therefore be gone from the same button in the fourth.
    for (const auto& c : cases) {
        cell->setIsSelect(c.expanded);
        cell->setDataArray(subjects(c.count));
        const long shown = c.expanded ? c.count : std::min(c.count, 12);
        EXPECT_EQ(CategoriesRightTableViewCell::cellNumberForHeight(shown), c.lines) << c.count;
        // Button tags start at 100, so the twelfth place has tag 111.
        auto twelfth = std::dynamic_pointer_cast<UIButton>(cell->contentView()->viewWithTag(111));
        // With fewer than twelve places the button may still exist in the pool from an earlier
        // case, so nothing is asserted about it.
        if (shown >= 12) {
            ASSERT_TRUE(twelfth) << c.count;
            EXPECT_EQ(twelfth->currentImage() != nullptr, c.arrow) << c.count;
        }
    }
    EXPECT_GE(cell->btnArray.size(), 20u);  // the pool keeps the largest list seen

    // Collapsed: the twelfth place only expands; expanded, it reports its subject, once.
    cell->setIsSelect(false);
    cell->setDataArray(subjects(12));
    auto twelfth = std::dynamic_pointer_cast<UIButton>(cell->contentView()->viewWithTag(111));
    twelfth->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Collapsed, the tap reaches reloadMoreBlock only, although the list does hold a twelfth
    // subject.
    EXPECT_EQ(expands, 1);
    EXPECT_TRUE(sent.empty());
    cell->setIsSelect(true);
    cell->setDataArray(subjects(12));
    // The button fetched before is used again: the pool updates its buttons in place. It must now
    // have a single effect, so a leftover expand action would show up in the counter below.
    twelfth->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(sent, std::vector<std::string>{"科目11"});
    EXPECT_EQ(expands, 1);
    // 375-pt screen: (375 − 95) / 3 wide, from x 10.
    EXPECT_NEAR(twelfth->frame().size.width, 93.33, 0.01);
    EXPECT_EQ(cell->contentView()->viewWithTag(100)->frame().origin.x, 10);
}

class SubjectsTabTest : public HomeSandboxTest {
protected:
    // Returns without waiting for the server, which lets a test look at the page while only cached
    // data can be there.
    Ref<CategoriesViewController> showTab() {
        auto page = make<CategoriesViewController>();
        showWindow(make<BaseNavigationController>(page));
        layout();
        return page;
    }
};

TEST_F(SubjectsTabTest, FirstReplyShowsExpandedFirstSubjectAndIsCachedWithItsMarks) {
    auto page = showTab();
    ASSERT_TRUE(runUntil([&] { return !page->subjectDataArray.empty(); }));
    EXPECT_EQ(page->subjectDataArray.size(), 6u);
    EXPECT_EQ(page->leftTableView->indexPathForSelectedRow()->row, 0);
    auto math = page->subjectDataArray[0]->child[0];
    EXPECT_TRUE(math->isExpanded());
    EXPECT_EQ(CategoriesViewController::cellNumberForHeight(math), 4);  // 12 subjects, all shown
    // The cache is read back separately from the page, to show that the expanded mark of the first
    // top subject is stored along with the tree.
    auto cached = CategoriesViewController::cachedTree();
    ASSERT_EQ(cached.size(), 6u);
    EXPECT_TRUE(cached[0]->child[0]->isExpanded());
    EXPECT_FALSE(cached[3]->child[0]->isExpanded());
    EXPECT_EQ(cached[0]->child[0]->child.size(), 12u);
    EXPECT_EQ(cached[0]->subject_id, 1);
    // The banner of the first subject comes as the right list's header.
    ASSERT_TRUE(runUntil([&] { return page->rightTableView->tableHeaderView() == page->bannerView; }));
    // The first top subject has id 1, and its banner is requested without a tap on the left table.
    EXPECT_EQ(server.requests("/search/getcategorybanner").back().field("subjectid"), "1");
}

TEST_F(SubjectsTabTest, CachedTreeShowsFirstAndTheServersWaitsForTheNextStart) {
    Json stale =
        Json::array({Json{{"id", 9}, {"name", "旧科目"}, {"child", Json::array({Json{{"id", 91}, {"name", "旧分类"}}})}}});
    // Has to be stored before the page is created, since the page is expected to show it at once.
    KeyValueCache::sharedCache()->setObject(stale, CategoriesViewController::kCacheKey);
    auto page = showTab();
    ASSERT_EQ(page->subjectDataArray.size(), 1u);
    EXPECT_EQ(page->subjectDataArray[0]->name, "旧科目");
    // The reply replaces the stored tree, six subjects for one, while the visible page keeps the
    // old one. The lists thus do not change under the user's finger.
    ASSERT_TRUE(runUntil([] { return CategoriesViewController::cachedTree().size() == 6; }));
    EXPECT_EQ(page->subjectDataArray.size(), 1u);

    // A failure covers the cached tree with the failure view.
    SandboxFault down;
    down.status = 500;
    server.setFault("POST", "/search/category", down);
    page->requestServer1();
    // The failure view lies over the page, but the tree beneath it is kept.
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->view()).empty(); }));
    EXPECT_EQ(page->subjectDataArray.size(), 1u);
}

TEST_F(SubjectsTabTest, ChoosingAnotherTopSubjectCollapsesAllButTheFirsts) {
    auto page = showTab();
    ASSERT_TRUE(runUntil([&] { return !page->subjectDataArray.empty(); }));
    auto piano = page->subjectDataArray[3]->child[0];  // 15 instruments
    // Marked expanded by hand, so that the collapse checked below has something to undo.
    piano->isSelected = 1;
    // In UIKit, selecting a row from code does not call the delegate, so the delegate method is
    // called explicitly afterwards.
    page->leftTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(3, 0), false, UITableViewScrollPositionNone);
    page->tableView_didSelectRowAtIndexPath(page->leftTableView, NSIndexPath::indexPathForRow(3, 0));
    EXPECT_FALSE(piano->isExpanded());
    // Fifteen instruments collapse to twelve places and so to 4 lines; expanded they would take 5.
    EXPECT_EQ(CategoriesViewController::cellNumberForHeight(piano), 4);
    EXPECT_TRUE(page->subjectDataArray[0]->child[0]->isExpanded());
    EXPECT_EQ(page->numberOfSectionsInTableView(page->rightTableView), 2);
}
// Each top subject has its own banner, asked for when it is chosen; a subject without one shows none.
TEST_F(SubjectsTabTest, EachTopSubjectShowsItsOwnBanner) {
    auto page = showTab();
    ASSERT_TRUE(runUntil([&] { return page->rightTableView->tableHeaderView() == page->bannerView; }));
    // The order matters: row 5, without a banner, follows rows that have one, so the old header
    // must be taken off, and row 0 must then bring it back.
    struct Case {
        long row;
        const char* picture;  // nullptr: no banner
    } cases[] = {{3, "/pictures/banner/piano-teacher.png"},
                 {1, "/pictures/banner/exam-sprint.png"},
                 {5, nullptr},
                 {0, "/pictures/banner/spring-math.png"}};
    for (const auto& c : cases) {
        // Taken before the choice, so that the wait below looks for one request more than were
        // already made.
        const size_t asked = server.requests("/search/getcategorybanner").size();
        page->leftTableView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(c.row, 0), false, UITableViewScrollPositionNone);
        page->tableView_didSelectRowAtIndexPath(page->leftTableView, NSIndexPath::indexPathForRow(c.row, 0));
        const int64_t id = page->subjectDataArray[static_cast<size_t>(c.row)]->subject_id;
        // Banners are kept per subject id. One that is already held, as for row 0 after the start,
        // may be shown without a new request, so waiting for one could hang.
        if (!page->banners.count(id)) {
            ASSERT_TRUE(waitForRequests("/search/getcategorybanner", asked + 1)) << c.row;
            EXPECT_EQ(server.requests("/search/getcategorybanner").back().field("subjectid"), std::to_string(id));
        }
        if (!c.picture) {
            // Lets the reply arrive first; otherwise the missing header would only show that the
            // page was still waiting.
            runUntilIdle();
            EXPECT_NE(page->rightTableView->tableHeaderView(), page->bannerView) << c.row;
            continue;
        }
        ASSERT_TRUE(runUntil([&] {
            runUntilIdle();
            return page->banners.count(id) && page->rightTableView->tableHeaderView() == page->bannerView;
        })) << c.row;
        const std::string thumb = page->banners[id][0]["thumb"].get<std::string>();
        // Looks for the path inside the address, because the server puts its own prefix in front.
        EXPECT_NE(thumb.find(c.picture), std::string::npos) << c.row << " " << thumb;
    }
}
}  // namespace
