// The subject picker against the sandbox: the one-day cache on the manual clock, preselection on
// the three levels, and what "确定", "全部" and the lists hand back.
#include <memory>
#include <string>
#include <vector>

#include "course/picker/ClassCategoryTableViewCell.h"
#include "course/picker/ClassCategoryView.h"
#include "course/picker/ClassCategoryViewController.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/SandboxServer.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/hud/UIViewController+HUD.h"

namespace {

// The ids spell the path: 212 is the second child of 21, which is the first child of 2. Subjects
// 12 and 3 have no children, which gives the tests a childless subject on the second and on the
// first level.
const char* kTree = R"([
  {"id": 1, "name": "小学", "child": [
    {"id": 11, "name": "数学", "child": [{"id": 111, "name": "奥数"}, {"id": 112, "name": "口算"}]},
    {"id": 12, "name": "书法", "child": []}]},
  {"id": 2, "name": "初中", "child": [
    {"id": 21, "name": "物理", "child": [{"id": 211, "name": "力学"}, {"id": 212, "name": "电学"}]}]},
  {"id": 3, "name": "乐器", "child": []}
])";

// Keeps the choices in the order they arrive, so a test can check the latest one and also that no
// further one was made.
class Chooser : public ClassCategoryViewControllerDelegate {
public:
    std::vector<std::pair<int64_t, std::string>> chosen;
    void selectedCategory(const Ref<SubjectModel>& subject) override {
        chosen.emplace_back(subject->subject_id, subject->name.value_or(""));
    }
};

class ClassCategoryTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses the server.
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
        answerTree(kTree);
    }
    // Gives the same tree on the three paths, so a test can open the picker with whichever type it
    // needs. The text is pasted in unparsed and must be a complete JSON array.
    void answerTree(const std::string& tree) {
        for (const char* path : {"/subject/getAllList", "/seek_teacher/subjectList", "/teacher/courseSearchSubject"})
            server.routeJSON("POST", path, R"({"code":1,"message":"","result":{"subject_list":)" + tree + "}}");
    }
    // Counts the requests so far on a path; an unchanged count after an opening shows that the
    // tree came from the cache.
    size_t asked(const std::string& path) { return server.requests(path).size(); }

    // Pushes a picker over a root screen and waits for its tree (or its failure).
    Ref<ClassCategoryViewController> open(long type, int64_t subject_id = 0, bool onlyThird = false) {
        // Each call builds a new root and navigation controller, so one test can open several
        // pickers in turn, each on a fresh stack.
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        auto picker = make<ClassCategoryViewController>();
        // The fields are set before the push because viewDidLoad reads them to choose between
        // cache and request and to build the views.
        picker->type = type;
        picker->subject_id = subject_id;
        picker->isOnlySelectThirdCategory = onlyThird;
        picker->delegate = chooser;
        navigation->pushViewController(picker, false);
        layout();
        return picker;
    }
    // The reply has been handled once the picker's working HUD is gone.
    static bool replied(const Ref<ClassCategoryViewController>& picker) {
        // No HUD counts as not yet replied. A picker that shows its cached tree starts no request,
        // so tests of that path wait with runUntilIdle instead.
        auto hud = UIViewController_HUD::HUD(picker);
        return hud && (hud->isHidden() || hud->alpha() < 0.01 || !hud->superview());
    }
    bool waitForReply(const Ref<ClassCategoryViewController>& picker) {
        const bool done = runUntil([&] { return replied(picker); });
        // Lets the work that follows the reply finish before a test looks at the views.
        runUntilIdle();
        return done;
    }
    static std::vector<std::string> titles(const std::vector<Ref<UIButton>>& buttons) {
        std::vector<std::string> out;
        for (auto& b : buttons) out.push_back(b->titleForState(UIControlStateNormal).value_or(""));
        return out;
    }
    // Writes the tree and its date together, as a successful type 0 fetch does. A larger
    // ageSeconds puts the date further back, so 3600 means fetched an hour ago.
    void storeCache(const std::string& tree, double ageSeconds) {
        KeyValueCache::sharedCache()->setObject(Json::parse(tree), ClassCategoryViewController::kCacheKey);
        NSUserDefaults::standardUserDefaults()->setDate(NSDate::date().dateByAddingTimeInterval(-ageSeconds),
                                                        ClassCategoryViewController::kCacheDateKey);
    }

    // Owned by the fixture because the picker's delegate reference is weak; without this owner no
    // choice would be recorded.
    std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
    Ref<UINavigationController> navigation;
};

TEST(ClassCategoryFreshness, WholeDaysTruncated) {
    const NSDate now(1'000'000);
    struct Case {
        std::optional<double> age;
        bool fresh;
    };
    // The pair 86399 and 86400 pins the limit to the second. The negative age stands for a clock
    // set back since the fetch.
    for (auto c : std::vector<Case>{{std::nullopt, false},
                                    {0, true},
                                    {23 * 3600.0, true},
                                    {86399, true},
                                    {86400, false},
                                    {3 * 86400.0, false},
                                    {-3600, true}}) {
        std::optional<NSDate> fetched;
        // Subtracting the age means that -3600 gives a date one hour after now.
        if (c.age) fetched = now.dateByAddingTimeInterval(-*c.age);
        EXPECT_EQ(ClassCategoryViewController::isCacheFresh(fetched, now), c.fresh) << (c.age ? *c.age : -1);
    }
}

TEST(ClassCategoryLocate, EachLevelAndMissing) {
    auto tree = SubjectModel::initWithNSArrayDic(Json::parse(kTree));
    using P = ClassCategoryView::Position;
    // Levels below the match stay -1, so a first-level hit differs from a hit on its first child.
    EXPECT_EQ(ClassCategoryView::locate(tree, 2), (P{1, -1, -1}));
    EXPECT_EQ(ClassCategoryView::locate(tree, 12), (P{0, 1, -1}));
    // Second subject, its first child, then that one's second child: indexes 1, 0, 1.
    EXPECT_EQ(ClassCategoryView::locate(tree, 212), (P{1, 0, 1}));
    // An unknown id gives no position at all, not the default one, whose first index is 0 and
    // would look like a real match.
    EXPECT_FALSE(ClassCategoryView::locate(tree, 999));
    EXPECT_FALSE(ClassCategoryView::locate({}, 1));
}

TEST(ClassCategoryGrid, ItemsPerRow) {
    struct Case {
        double scale, height;
        long n;
    };
    // The height of 667 appears with three scales: it gives 4 at scales 3 and 2 but 3 at scale 1,
    // so neither value decides alone.
    for (auto c : std::vector<Case>{{3, 736, 4}, {3, 667, 4}, {2, 667, 4}, {2, 568, 3}, {2, 480, 3}, {1, 667, 3}})
        EXPECT_EQ(ClassCategoryView::gridItemsPerRow(c.scale, c.height), c.n) << c.scale << "@" << c.height;
}

TEST_F(ClassCategoryTest, GridOpensAndATapSwitchesTheFirstLevel) {
    auto picker = open(0);
    ASSERT_TRUE(waitForReply(picker));
    auto view = picker->categoryView();
    EXPECT_FALSE(view->collectionView());  // made on first use
    tap(view->arrowButton());
    // The grid counts as open at once, before the clock moves; its frame is checked after the half
    // second given to the animation.
    EXPECT_TRUE(view->isGridOpen());
    advance(0.5);
    layout();
    ASSERT_TRUE(view->collectionView());
    EXPECT_FALSE(view->animateBgView()->isHidden());
    EXPECT_EQ(view->animateLabel()->text(), "  切换科目");
    EXPECT_EQ(view->collectionView()->frame().origin.y, 0);
    EXPECT_EQ(view->collectionView()->numberOfItemsInSection(0), 3);

    // The delegate method is called directly, in place of a tap on a cell. Item 2 is the subject
    // without children, and no second-level row is chosen, so the right list must stay hidden.
    view->collectionView_didSelectItemAtIndexPath(view->collectionView(), NSIndexPath::indexPathForItem(2, 0));
    advance(0.5);
    EXPECT_FALSE(view->isGridOpen());
    EXPECT_TRUE(view->animateBgView()->isHidden());
    EXPECT_TRUE(view->animateLabel()->isHidden());
    EXPECT_EQ(view->selectIndex, 2);
    EXPECT_TRUE(view->barButtons()[2]->isSelected());
    EXPECT_FALSE(view->barButtons()[0]->isSelected());
    EXPECT_TRUE(view->rightTable()->isHidden());
}

TEST_F(ClassCategoryTest, FetchStoresTreeAndDateThenFreshCacheAvoidsRequest) {
    auto picker = open(0);
    ASSERT_TRUE(waitForReply(picker));
    EXPECT_EQ(asked("/subject/getAllList"), 1u);
    ASSERT_TRUE(picker->titleLabel);
    EXPECT_EQ(picker->titleLabel->text(), "选择科目");
    EXPECT_EQ(titles(picker->categoryView()->barButtons()), (std::vector<std::string>{"小学", "初中", "乐器"}));
    EXPECT_EQ(picker->categoryView()->barButtons()[0]->tag, 11111);
    EXPECT_TRUE(picker->categoryView()->barButtons()[0]->isSelected());
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->dateForKey(ClassCategoryViewController::kCacheDateKey));
    // Three entries are the first-level subjects; deeper levels are nested inside them and not
    // counted here.
    EXPECT_EQ(KeyValueCache::sharedCache()->objectForKey(ClassCategoryViewController::kCacheKey).size(), 3u);

    // 23 hours later the cached tree shows with no request; at 24 hours it is asked again.
    advance(23 * 3600);
    // 23 hours are 82800 s, which truncates to 0 days. The further 3600 s below make exactly 86400
    // s, or 1 day, and the cache is no longer used.
    auto cached = open(0);
    runUntilIdle();
    EXPECT_EQ(asked("/subject/getAllList"), 1u);
    EXPECT_EQ(cached->categoryView()->categorysArr().size(), 3u);
    // Reads a third-level name from the cached tree, so it also checks that nested children
    // survive being stored as JSON and read back.
    EXPECT_EQ(cached->categoryView()->secondLevel()[0]->child[1]->name.value_or(""), "口算");
    advance(3600);
    ASSERT_TRUE(waitForReply(open(0)));
    EXPECT_EQ(asked("/subject/getAllList"), 2u);
}

TEST_F(ClassCategoryTest, FreshButEmptyCacheRefetchesAndOldEntryIsRemoved) {
    // The date is fresh but the list is empty, so this opening must still send a request.
    storeCache("[]", 3600);
    KeyValueCache::sharedCache()->setObject(Json::array({1}), ClassCategoryViewController::kOldCacheKey);
    ASSERT_TRUE(waitForReply(open(0)));
    EXPECT_EQ(asked("/subject/getAllList"), 1u);

    // An empty answer is stored with its date all the same, so the next opening asks again.
    answerTree("[]");
    // Replaces what the first opening stored with a filled tree one hour old. This opening is then
    // served from the cache, and the request count below stays at 1.
    storeCache(kTree, 3600);
    KeyValueCache::sharedCache()->setObject(Json::array({1}), ClassCategoryViewController::kOldCacheKey);
    open(0);
    // The picker removes the old entry on a background queue, so its absence has to be waited for.
    runUntil([] { return !KeyValueCache::sharedCache()->containsObjectForKey(ClassCategoryViewController::kOldCacheKey); });
    EXPECT_FALSE(KeyValueCache::sharedCache()->containsObjectForKey(ClassCategoryViewController::kOldCacheKey));
    EXPECT_EQ(asked("/subject/getAllList"), 1u);
}

TEST_F(ClassCategoryTest, PreselectionOnEachLevel) {
    struct Case {
        int64_t id;
        long first, second;
        int third;
        bool rightShown;
    };
    // Ids 0 and 999 are not in the tree and fall back to the first subject. Id 12 shows the right
    // list although it has no children, because a second-level row is current.
    for (auto c : std::vector<Case>{
             {0, 0, -1, -1, false}, {999, 0, -1, -1, false}, {2, 1, -1, -1, false}, {12, 0, 1, -1, true}, {212, 1, 0, 1, true}}) {
        // Type 2 is not cached, so each case sends its own request and waitForReply has a HUD to
        // watch.
        auto picker = open(2, c.id, true);
        ASSERT_TRUE(waitForReply(picker));
        advance(2);  // the right list's wave
        layout();
        auto view = picker->categoryView();
        EXPECT_EQ(view->selectIndex, c.first) << c.id;
        EXPECT_EQ(view->subSelectIndex, c.second) << c.id;
        EXPECT_EQ(view->thirdSelectIndex, c.third) << c.id;
        EXPECT_TRUE(view->barButtons()[static_cast<size_t>(c.first)]->isSelected()) << c.id;
        EXPECT_EQ(!view->rightTable()->isHidden(), c.rightShown) << c.id;
        // 212 is the second child of 21, hence row 1 of the right list, and its cell must carry
        // the check mark.
        if (c.id == 212) {
            auto cell = std::dynamic_pointer_cast<ClassCategoryTableViewCell>(
                view->rightTable()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->isCurrent);
            EXPECT_FALSE(cell->checkMark()->isHidden());
        }
    }
}

TEST_F(ClassCategoryTest, ChoicesReturnedThroughTheDelegateAndPop) {
    // "全部" is a node with id 0.
    auto picker = open(0);
    ASSERT_TRUE(waitForReply(picker));
    tap(picker->categoryView()->allButton());
    runUntilIdle();
    ASSERT_EQ(chooser->chosen.size(), 1u);
    EXPECT_EQ(chooser->chosen[0], (std::pair<int64_t, std::string>{0, "全部"}));
    // The picker has popped itself, which leaves the root on top.
    EXPECT_EQ(navigation->topViewController(), root);

    // "确定" with only a first-level subject current returns it; after a second-level row with
    // children it returns that row, never a third-level one.
    picker = open(0);
    // The first opening stored the tree, so this one and those below show it without a request and
    // need no wait for a reply.
    runUntilIdle();
    tap(picker->categoryView()->barButtons()[1]);
    picker->confirmBtnPressed(nullptr);
    EXPECT_EQ(chooser->chosen.back().first, 2);
    picker = open(0);
    runUntilIdle();
    auto view = picker->categoryView();
    // Row 0 is subject 11, which has children: the tap makes it current and chooses nothing yet.
    view->tableView_didSelectRowAtIndexPath(view->leftTable(), NSIndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(view->rightTable()->isHidden());
    EXPECT_EQ(chooser->chosen.size(), 2u);  // a subject with children only opens the right list
    picker->confirmBtnPressed(nullptr);
    EXPECT_EQ(chooser->chosen.back().first, 11);

    // A second-level subject without children and a third-level row are choices at once.
    picker = open(0);
    runUntilIdle();
    view = picker->categoryView();
    // Row 1 is subject 12; with no children to show, the tap itself is the choice.
    view->tableView_didSelectRowAtIndexPath(view->leftTable(), NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(chooser->chosen.back().first, 12);
    picker = open(0);
    runUntilIdle();
    view = picker->categoryView();
    view->tableView_didSelectRowAtIndexPath(view->leftTable(), NSIndexPath::indexPathForRow(0, 0));
    // The right list now shows the children of 11, so row 1 is 112.
    view->tableView_didSelectRowAtIndexPath(view->rightTable(), NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(chooser->chosen.back().first, 112);
    // Rows past the end choose nothing.
    view->tableView_didSelectRowAtIndexPath(view->rightTable(), NSIndexPath::indexPathForRow(9, 0));
    // The five choices are 0, 2, 11, 12 and 112; the row past the end added none.
    EXPECT_EQ(chooser->chosen.size(), 5u);
}

TEST_F(ClassCategoryTest, ThirdLevelOnlyModeHasNeitherConfirmNorAll) {
    auto picker = open(2, 0, true);
    ASSERT_TRUE(waitForReply(picker));
    EXPECT_TRUE(picker->getRightBarButtonItems().empty());
    EXPECT_TRUE(picker->categoryView()->allButton()->isHidden());
    // With the "全部" button hidden the bar starts at the left edge; in the normal picker below it
    // starts further right.
    EXPECT_EQ(picker->categoryView()->bar()->frame().origin.x, 0);
    auto normal = open(0);
    ASSERT_TRUE(waitForReply(normal));
    EXPECT_EQ(normal->getRightBarButtonItems().size(), 1u);
    EXPECT_GT(normal->categoryView()->bar()->frame().origin.x, 0);
}

TEST_F(ClassCategoryTest, EmptySearchTreeDropsConfirmAndShowsEmptyState) {
    answerTree("[]");
    // Type 1 is the one that drops its right bar button when the tree comes back empty.
    auto picker = open(1);
    ASSERT_TRUE(waitForReply(picker));
    EXPECT_TRUE(picker->getRightBarButtonItems().empty());
    EXPECT_TRUE(findViewByText("暂无可选科目"));
}

TEST_F(ClassCategoryTest, FailureShowsReloadWhichAsksAgain) {
    SandboxFault fault;
    fault.status = 500;
    server.setFault("POST", "/subject/getAllList", fault);
    auto picker = open(0);
    // Waits for the failure view itself, since that is what the retry needs; the end of the HUD
    // would not prove it was shown.
    ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(picker->view()).empty(); }));
    // Cleared before the reload, so the second request gets the tree set in SetUp.
    server.clearFaults();
    LoadFailedView::allHUDsForView(picker->view())[0]->reloadBtnPressed(nullptr);
    ASSERT_TRUE(runUntil([&] { return !picker->categoryView()->categorysArr().empty(); }));
    // The retry takes the failure view down before it sends its request.
    EXPECT_TRUE(LoadFailedView::allHUDsForView(picker->view()).empty());
}

TEST_F(ClassCategoryTest, AnotherCodeLeavesListsEmpty) {
    // A well-formed reply with another code reaches the success callback, which hides the HUD and
    // returns before it touches the tree or the cache.
    server.routeJSON("POST", "/subject/getAllList", R"({"code":2,"message":"忙","result":{}})");
    auto picker = open(0);
    ASSERT_TRUE(waitForReply(picker));
    EXPECT_TRUE(picker->categoryView()->categorysArr().empty());
    EXPECT_TRUE(picker->categoryView()->leftTable()->isHidden());
    // With no date stored, the next opening asks the server again.
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->dateForKey(ClassCategoryViewController::kCacheDateKey));
}

}  // namespace
