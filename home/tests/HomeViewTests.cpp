/*
 * Checks the home screen's views and cells one at a time, on a harness clock that the tests move
 * themselves. Each test makes a view directly, feeds it models parsed from literal JSON, and reads
 * back frames, titles, hidden flags or recorded delegate calls. The banner tests depend on the
 * size and order of their clock steps, as many of them land just before or just after a timer is
 * due. Several others give one cell new data repeatedly, so that anything left from the previous
 * data shows up as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "home/Model/HomeThemeModel.h"
#include "home/Model/PreferCourseModel.h"
#include "home/Model/VideoClassModel.h"
#include "home/View/home/BannerView.h"
#include "home/View/home/HomeCategoryCell.h"
#include "home/View/home/HomeCustomizeHeadCell.h"
#include "home/View/home/HomeInterestSubjectCell.h"
#include "home/View/home/HomeLocateView.h"
#include "home/View/home/HomeSearchBar.h"
#include "home/View/home/HomeSecTabsViewCell.h"
#include "home/View/home/HomeVideoClassCell.h"
#include "home/View/prefer/PreferCourseCell.h"
#include "home/View/home/WonderfulActivityCell.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class HomeViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // A constant advance per glyph keeps text widths the same on different machines; without
        // it a check such as the 28 points for two extra glyphs would depend on the installed
        // fonts.
        useFixedAdvanceText();
    }
    // Each call makes new model objects, yet equal names give equal pictures ("A" gives "ic_A").
    // The page reuse test relies on this to send the same pictures under different models.
    static std::vector<Ref<BannerModel>> bannersNamed(std::initializer_list<const char*> names) {
        std::vector<Ref<BannerModel>> out;
        for (auto n : names) out.push_back(BannerModel::initWithDic(Json{{"imgUrl", std::string("ic_") + n}, {"name", n}}));
        return out;
    }
};

TEST_F(HomeViewTest, BannerWrapsAndStepsEveryFourSeconds) {
    auto banner = make<BannerView>(CGRect{0, 0, 320, 120});
    auto data = bannersNamed({"A", "B"});
    banner->setData(data);
    // Two banners become four entries, B A B A: the last is copied to the front and the first to
    // the back. The view therefore opens on entry 1, at offset 320, which is A's own page.
    ASSERT_EQ(banner->dataArray().size(), 4u);
    EXPECT_EQ(banner->dataArray()[0]->name, "B");
    EXPECT_EQ(banner->dataArray()[3]->name, "A");
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    EXPECT_EQ(banner->currentPageIndex, 1);

    advance(4.0);
    runUntilIdle();
    advance(0.5);  // the paging animation ends
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 640);
    // The page control counts the real banners from zero, so entry 2 of the wrapped array, at
    // offset 640, is dot 1.
    EXPECT_EQ(banner->pageControl()->currentPage(), 1);
    // With the half second spent on the animation this makes 8 s since setData, so the second step
    // falls due here and the next half second lets it finish.
    advance(3.5);
    advance(0.5);
    // On the copy of A the view jumps back to A's own page.
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    EXPECT_EQ(banner->currentPageIndex, 1);

    // The same array again keeps the rhythm; nil changes nothing.
    auto timer = banner->timer();
    banner->setData(data);
    banner->setData(std::nullopt);
    EXPECT_EQ(banner->timer(), timer);

    // An empty array, unlike nil, does clear the banner: the timer goes and no page view stays
    // behind. The scroll view may hold other subviews, so the loop looks only for page views.
    banner->setData(std::vector<Ref<BannerModel>>{});
    EXPECT_FALSE(banner->timer());
    for (auto& v : banner->scrollView()->subviews()) EXPECT_FALSE(std::dynamic_pointer_cast<BannerCellView>(v));
}

TEST_F(HomeViewTest, BannerWithOnePageHasNoTimerAndPauseDefersTheStep) {
    auto single = make<BannerView>(CGRect{0, 0, 320, 120});
    single->setData(bannersNamed({"A"}));
    EXPECT_FALSE(single->timer());
    EXPECT_EQ(single->currentPageIndex, 0);
    EXPECT_FALSE(single->scrollView()->scrollEnabled);

    auto banner = make<BannerView>(CGRect{0, 0, 320, 120});
    banner->setData(bannersNamed({"A", "B", "C"}));
    banner->pause();
    advance(10);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    banner->awake();
    // The wait starts afresh at awake: nothing has moved after 3.9 s, and the step comes when the
    // next 0.2 s crosses the four-second mark.
    advance(3.9);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    advance(0.2);
    advance(0.5);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 640);

    // A drag stops the steps; a new timer starts 3 s after release and steps 4 s later.
    banner->scrollViewWillBeginDragging(banner->scrollView());
    EXPECT_FALSE(banner->timer());
    banner->scrollViewDidEndDragging_willDecelerate(banner->scrollView(), false);
    advance(3.1);
    ASSERT_TRUE(banner->timer());
    // The timer was made at 3.0 s and has already run 0.1 s, so this brings it to 3.9 s, just
    // short of a step. The 0.3 s that follow take it to 4.2 s.
    advance(3.8);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 640);
    advance(0.3);
    advance(0.5);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 960);
}

// Left within 3 s of a drag: the restart finds the banner paused and waits for awake.
TEST_F(HomeViewTest, ABannerPausedSoonAfterADragStaysStillUntilAwake) {
    auto banner = make<BannerView>(CGRect{0, 0, 320, 120});
    banner->setData(bannersNamed({"A", "B", "C"}));
    banner->scrollViewWillBeginDragging(banner->scrollView());
    banner->scrollViewDidEndDragging_willDecelerate(banner->scrollView(), false);
    advance(1);
    // The restart is still two seconds away when the pause comes, so it falls due while the banner
    // is paused.
    banner->pause();
    advance(20);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    banner->awake();
    advance(3.9);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);
    advance(0.2);
    advance(0.5);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 640);
}

// A reply with the same banners (new models, same pictures) keeps the pages' views, whose pictures
// are not read and decoded again, and their taps report the new banners; a changed picture gets a
// view of its own.
TEST_F(HomeViewTest, BannerKeepsThePagesWhosePicturesAreUnchanged) {
    auto banner = make<BannerView>(CGRect{0, 0, 320, 120});
    // Returns the page views from left to right, so that index i matches entry i of dataArray. The
    // sort is needed because subview order need not follow page order once some views are kept and
    // others are new.
    auto cells = [&] {
        std::vector<Ref<BannerCellView>> out;
        for (auto& v : banner->scrollView()->subviews())
            if (auto cell = std::dynamic_pointer_cast<BannerCellView>(v)) out.push_back(cell);
        std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->frame().origin.x < b->frame().origin.x; });
        return out;
    };
    banner->setData(bannersNamed({"A", "B", "C"}));
    auto before = cells();
    ASSERT_EQ(before.size(), 5u);

    auto again = bannersNamed({"A", "B", "C"});
    // Only B's link differs. Its picture is the same, so the view must stay while the model behind
    // it changes, or a tap would still use the old link.
    again[1]->webUrl = "https://m.quorvel.com/b";
    banner->setData(again);
    auto same = cells();
    ASSERT_EQ(same.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(same[i], before[i]) << "page " << i;
        EXPECT_EQ(same[i]->frame().origin.x, 320.0 * double(i));
        EXPECT_EQ(same[i]->model, banner->dataArray()[i]) << "page " << i;
    }
    EXPECT_EQ(banner->currentPageIndex, 1);
    EXPECT_EQ(banner->scrollView()->contentOffset().x, 320);

    auto changed = bannersNamed({"A", "D", "C"});
    banner->setData(changed);
    auto after = cells();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[1], before[1]);
    // The five entries were C A B C A, so entry 2 is B's only page; the copies belong to A and C,
    // whose pictures have not changed.
    EXPECT_NE(after[2], before[2]) << "B's picture became D's";
    EXPECT_EQ(after[2]->model, changed[1]);
    EXPECT_EQ(after[2]->frame().origin.x, 640);
    EXPECT_FALSE(before[2]->superview());

    banner->setData(bannersNamed({"A", "D"}));
    EXPECT_EQ(cells().size(), 4u);
}

class RecordingCategoryDelegate : public NSObject, public HomeCategoryCellDelegate {
public:
    std::vector<long> taps;
    void homeCategoryCell_didSelectBtnIndex(const Ref<HomeCategoryCell>&, long index) override { taps.push_back(index); }
};

TEST_F(HomeViewTest, CategoryGridPagesByEightAndIndexesAcrossPages) {
    auto cell = make<HomeCategoryCell>(UITableViewCellStyleDefault, std::string("HomeCategoryCell"));
    cell->setFrame({0, 0, 320, HomeCategoryCell::hegihtForObject(Json())});
    // The harness screen is 375 pt wide at 2×, 667 high: a screen whose sizes grow.
    EXPECT_NEAR(HomeCategoryCell::hegihtForObject(Json()), 193.78, 0.01);
    auto recorder = make<RecordingCategoryDelegate>();
    cell->delegate = std::static_pointer_cast<HomeCategoryCellDelegate>(recorder);
    // No entries, one exactly full page, and a page with three entries over. The same cell takes
    // all three in turn, so pages of the previous count must be gone.
    for (size_t count : {0u, 8u, 11u}) {
        std::vector<Ref<HomeCategoryModel>> models;
        for (size_t i = 0; i < count; ++i)
            models.push_back(HomeCategoryModel::initWithDic(Json{{"name", "科目" + std::to_string(i)}}));
        cell->setCategoryModels(models);
        // Rounds up to whole pages of eight: 0 gives 0, 8 gives 15 / 8 = 1 and 11 gives 18 / 8 =
        // 2.
        const long pages = static_cast<long>((count + 7) / 8);
        EXPECT_EQ(cell->contentScrollView->subviews().size(), static_cast<size_t>(pages)) << count;
        EXPECT_EQ(cell->contentScrollView->contentSize().width, pages * 320.0) << count;
        EXPECT_EQ(cell->pageControl()->numberOfPages(), pages >= 2 ? pages : 0) << count;
    }
    // The third entry of the second page is entry 10, in the top row.
    auto third = cell->contentScrollView->viewWithTag(1010);
    ASSERT_TRUE(third);
    // The position is relative to the page's own view, so no page width is added: a margin of 10
    // and two columns of 75, where 75 is (320 - 20) / 4.
    EXPECT_EQ(third->frame().origin.x, 10 + 2 * 75.0);
    EXPECT_EQ(third->frame().origin.y, 10);
    std::static_pointer_cast<UIControl>(third)->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(recorder->taps, std::vector<long>{10});
}

TEST_F(HomeViewTest, PreferCourseDetailLineFollowsTheKindOfItem) {
    // For doc_type 2 the line is the learner count, left out when zero. For doc_type 1 with
    // lesson_way 2 it is the non-zero count and the info, joined by a bar; with lesson_way 1 it is
    // the area. For doc_type 0 it is the teacher's name, three spaces and the area, and doc_type 7
    // gives an empty line. The bytes EF BF BC are U+FFFC, the character that stands for an
    // attached picture in attributed text; place says whether one is expected.
    struct Case {
        Json item;
        std::string text;
        bool place;
    } cases[] = {
        {{{"doc_type", "2"}, {"total_pay", "0"}, {"area_name", "朝阳区"}}, "", false},
        {{{"doc_type", "2"}, {"total_pay", "860"}}, "860人在学习", false},
        {{{"doc_type", "1"}, {"lesson_way", "2"}, {"total_pay", "5"}, {"info", "周六上课"}, {"area_name", "海淀区"}},
         "已报5人 | 周六上课",
         false},
        {{{"doc_type", "1"}, {"lesson_way", "2"}, {"total_pay", "0"}, {"info", "周六上课"}}, "周六上课", false},
        {{{"doc_type", "1"}, {"lesson_way", "1"}, {"total_pay", "0"}, {"area_name", "东城区"}}, "\xEF\xBF\xBC东城区", true},
        {{{"doc_type", "0"}, {"teacher", {{"name", "王老师"}}}, {"area_name", "朝阳区"}}, "王老师   \xEF\xBF\xBC朝阳区", true},
        {{{"doc_type", "7"}, {"area_name", "朝阳区"}}, "", false},
    };
    for (const auto& c : cases) {
        auto label = make<UILabel>(CGRect{});
        PreferCourseCell::setDetailTextWithData(PreferCourseModel::initWithDic(c.item), label);
        EXPECT_EQ(label->text(), c.text) << c.item.dump();
        bool attached = false;
        // The picture's index varies, 0 when the area stands alone and 6 after a three-character
        // name and three spaces, so the whole text is searched.
        if (auto text = label->attributedText())
            for (unsigned long i = 0; i < text->length(); ++i) attached = attached || text->attachmentAtIndex(i);
        EXPECT_EQ(attached, c.place) << c.item.dump();
    }
}

TEST_F(HomeViewTest, PreferCourseTagsStopAtTheRightEdgeAndReuseShowsOnlyNewTags) {
    auto cell = make<PreferCourseCell>(UITableViewCellStyleDefault, std::string("PreferCourseCell"));
    cell->setFrame({0, 0, 320, 90});
    Json tags = Json::array();
    for (int i = 0; i < 7; ++i) tags.push_back("很长的标签文字");
    cell->setData(PreferCourseModel::initWithDic(Json{{"name", "课程"}, {"tags", tags}}));
    cell->layoutIfNeeded();
    size_t shown = 0;
    for (auto& tag : cell->tagViews) {
        if (!tag->superview()) continue;
        ++shown;
        EXPECT_LE(tag->frame().origin.x, 300);
        EXPECT_LE(tag->frame().origin.x + tag->frame().size.width, 320);
    }
    // Both bounds are needed: fewer than seven shows that the row was cut off, and more than none
    // that the loop above checked something.
    EXPECT_LT(shown, 7u);
    EXPECT_GT(shown, 0u);
    cell->prepareForReuse();
    cell->setData(PreferCourseModel::initWithDic(Json{{"name", "课程"}, {"tags", {"一对一", "可试听"}}}));
    cell->layoutIfNeeded();
    shown = 0;
    for (auto& tag : cell->tagViews) shown += tag->superview() != nullptr;
    EXPECT_EQ(shown, 2u);
}

TEST_F(HomeViewTest, InterestCellDrawsTwelveDistinctSubjectsAndFillsOnlyWhatItHas) {
    Json list = Json::array();
    for (int i = 0; i < 14; ++i) list.push_back(Json{{"title", "学科" + std::to_string(i)}});
    auto theme = HomeThemeModel::initWithDic(Json{{"name", "兴趣"}, {"theme", "text"}, {"list", list}});
    uint32_t next = 0;
    // A counter replaces the random source, so the choice of 12 out of 14 is the same on each run.
    HomeInterestSubjectCell::random() = [&next] { return next++; };
    auto cell = make<HomeInterestSubjectCell>(UITableViewCellStyleDefault, std::string("HomeInterestSubjectCell"));
    cell->setFrame({0, 0, 320, HomeInterestSubjectCell::hegihtForObject(Json())});
    cell->setThemeModel(theme);
    // A subject drawn twice would collapse in the set and leave fewer than 12 titles.
    std::set<std::string> titles;
    for (auto& item : cell->interestSubjectView->items()) titles.insert(*item->subjectModel->title);
    EXPECT_EQ(titles.size(), 12u);

    auto small = HomeThemeModel::initWithDic(Json{
        {"name", "兴趣"},
        {"theme", "text"},
        {"list", Json::array({Json{{"title", "甲"}}, Json{{"title", "乙"}}, Json{{"title", "丙"}}, Json{{"title", "丁"}}})}});
    // Four subjects replace twelve in the same cell. Place 4 is the first without a subject and
    // place 11 the last, whose old title must be gone.
    cell->setThemeModel(small);
    EXPECT_EQ(cell->interestSubjectView->items().size(), 4u);
    EXPECT_FALSE(cell->interestSubjectView->btnAtIndex(4)->isEnabled());
    EXPECT_EQ(cell->interestSubjectView->btnAtIndex(11)->currentTitle(), "");
    // The hook is shared by the class and the lambda refers to a local, so it must be cleared
    // before the test returns.
    HomeInterestSubjectCell::random() = nullptr;
}

// A reused video cell shows only its own block: a block whose list keeps fewer than four
// courses (one entry unreadable) shows those and hides the tiles it has nothing for.
TEST_F(HomeViewTest, VideoTilesShowTheirOwnBlocksCoursesOnlyWhenReused) {
    // The first three courses are readable and numbered from the prefix, such as a0 to a2; the
    // caller supplies the fourth. A bare string there gives no course.
    auto block = [](const char* prefix, Json extra) {
        Json list = Json::array();
        for (int i = 0; i < 3; ++i) list.push_back(Json{{"url", std::string(prefix) + std::to_string(i)}});
        list.push_back(extra);
        return HomeThemeModel::initWithDic(Json{{"name", prefix}, {"theme", "rich"}, {"list", list}});
    };
    auto cell = make<HomeVideoClassCell>(UITableViewCellStyleDefault, std::string("homeVideoClassCell"));
    cell->setFrame({0, 0, 320, HomeVideoClassCell::hegihtForObject(Json())});
    auto tile = [&](long o) {
        return std::dynamic_pointer_cast<HomePageBtn>(cell->contentView()->viewWithTag(HomeVideoClassCell::kTileTagBase + o));
    };
    struct Case {
        Ref<HomeThemeModel> theme;
        const char* prefix;
        size_t shown;
    } cases[] = {{block("a", Json{{"url", "a3"}}), "a", 4},
                 {block("b", Json("unreadable")), "b", 3},
                 {block("c", Json{{"url", "c3"}}), "c", 4}};
    // Full, short, full: b must hide the fourth tile and drop a3, and c must bring the tile back
    // with c3.
    for (const auto& c : cases) {
        cell->setThemeModel(c.theme);
        for (long o = 0; o < 4; ++o) {
            SCOPED_TRACE(std::string(c.prefix) + std::to_string(o));
            const bool shown = static_cast<size_t>(o) < c.shown;
            EXPECT_EQ(tile(o)->isHidden(), !shown);
            ASSERT_EQ(static_cast<bool>(tile(o)->data), shown);
            if (shown) {
                EXPECT_EQ(*tile(o)->data->url, std::string(c.prefix) + std::to_string(o));
            }
        }
    }
}

TEST_F(HomeViewTest, SecTabsWithOneTabFillsTheLeftTileOnly) {
    auto cell = make<HomeSecTabsViewCell>(UITableViewCellStyleDefault, std::string("HomeSecTabsViewCell"));
    cell->setTabs({HomeTabModel::initWithDic(Json{{"icon", "ic_a"}, {"url", "u"}})});
    EXPECT_TRUE(cell->leftTopItemView->tab);
    EXPECT_FALSE(cell->rightTopItemView->tab);
    cell->setTabs({});
    EXPECT_FALSE(cell->leftTopItemView->tab);
    EXPECT_EQ(HomeSecTabsViewCell::hegihtForObject(Json()), 98.75);
}

// The height stops at two rows: eight activities still give 2 × 93.75 + 5 = 192.5. The time case
// subtracts two hours and adds five minutes to get 08:05, so kStartTime is 10:00 in the harness
// zone; the hour keeps its leading zero.
TEST_F(HomeViewTest, ActivityRowsAndHeadTime) {
    auto activity = [](int n) {
        Json list = Json::array();
        for (int i = 0; i < n; ++i) list.push_back(Json{{"title", "活动"}});
        return HomeThemeModel::initWithDic(Json{{"name", "活动"}, {"theme", "activity"}, {"list", list}});
    };
    // 80 × 375 / 320 = 93.75 per row on the harness screen; an odd last entry is not shown.
    EXPECT_EQ(WonderfulActivityCell::hegihtForObject(activity(5)), 2 * 93.75 + 5);
    EXPECT_EQ(WonderfulActivityCell::hegihtForObject(activity(4)), 2 * 93.75 + 5);
    EXPECT_EQ(WonderfulActivityCell::hegihtForObject(activity(8)), 2 * 93.75 + 5);
    // 08:05 in the device time zone of the harness (Asia/Shanghai).
    EXPECT_EQ(HomeCustomizeHeadCell::updateText(NSDate::dateWithTimeIntervalSince1970(kStartTime - 2 * 3600 + 5 * 60)),
              "08:05已更新");
}

TEST_F(HomeViewTest, LocateViewWidthFollowsTheTitleAndCategoriesHaveNames) {
    auto locate = make<HomeLocateView>(CGRect{0, 0, 80, 44}, 0);
    locate->setCityName("北京");
    const CGFloat shortWidth = locate->frame().size.width;
    locate->setCityName("呼和浩特");
    EXPECT_EQ(locate->frame().size.width - shortWidth, 28);  // two more glyphs of 14 pt
    // While the view is selected, a new city name leaves the title on show alone.
    locate->setSelected(true);
    locate->setCityName("上海");
    EXPECT_EQ(locate->currentTitle(), "呼和浩特");
    EXPECT_EQ(HomeLocateView::getCategoryName(5), "老师");
    EXPECT_EQ(HomeLocateView::getCategoryName(2), "机构");
}

class RecordingBarDelegate : public NSObject, public HomeSearchBarDelegate {
public:
    int begins = 0;
    void homeSearchBarShouldBeginEditing(const Ref<HomeSearchBar>&) override { ++begins; }
    void homeSearchBarScanButtonClicked(const Ref<HomeSearchBar>&) override {}
    void homeSearchBarChatButtonClicked(const Ref<HomeSearchBar>&) override {}
    void homeSearchBarLocateButtonClicked(const Ref<HomeSearchBar>&) override {}
};

TEST_F(HomeViewTest, SearchFieldNeverTakesTheKeyboard) {
    auto bar = make<HomeSearchBar>(CGRect{0, 20, 320, 44});
    auto recorder = make<RecordingBarDelegate>();
    bar->delegate = std::static_pointer_cast<HomeSearchBarDelegate>(recorder);
    // The refusal keeps the keyboard away, while the delegate still hears of the tap and can act
    // on it.
    EXPECT_FALSE(bar->textFieldShouldBeginEditing(bar->textField));
    EXPECT_EQ(recorder->begins, 1);
    bar->setPlaceHolder(std::nullopt);
    EXPECT_EQ(bar->placeHolder(), "");
}
}  // namespace
