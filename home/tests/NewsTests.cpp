/*
 * Tests the news screens against the sandbox server: the article list of one channel, its cells,
 * the pager that holds one list per channel, and the editor that sorts channels into mine and
 * others. A list test shows the list in a window, calls a load or table method as the UI would,
 * waits for the reply, and compares the list with the requests the server recorded. The editor
 * reports to its delegate after its dismissal; the pager tests play that delegate or call the
 * pager's callback directly. Cache, read marks and clock carry over between a test's steps, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "app/Base/CoreDataManager.h"
#include "ui/widgets/TutorialView.h"
#include "home/NewsCategoryViewController.h"
#include "home/NewsEditChannelsViewController.h"
#include "home/NewsViewController.h"
#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsChannelsCollectionViewCell.h"
#include "home/View/discover/NewsEditChannelsHeaderView.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "home/tests/HomeSandboxTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/widgets/scrolling/VXCollectionViewReorderableLayout.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
// The headline lists on the sandbox's demo data: one page of five articles and two banners.
class NewsTest : public HomeSandboxTest {
protected:
    // Read articles are kept in the object store, as the app opens it at launch.
    void SetUp() override {
        HomeSandboxTest::SetUp();
        ASSERT_TRUE(ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite"));
    }
    void TearDown() override {
        ObjectStore::shared()->cleanUp();
        HomeSandboxTest::TearDown();
    }
    Ref<NewsCategoryViewController> showList(const std::string& channel) {
        list = make<NewsCategoryViewController>();
        // The channel is set before the view loads, because loading fills the list from that
        // channel's cache.
        list->categoryID = channel;
        nav = make<BaseNavigationController>(list);
        showWindow(nav);
        layout();
        return list;
    }
    bool settled() {
        // A list that already holds articles counts as settled whenever no request is running, so
        // a test that reloads a filled list first waits for the new request to reach the server.
        return runUntil([&] { return !list->requestObj && !list->newsList.empty(); });
    }
    size_t bodies() const { return server.requests("/news/body").size(); }
    // Builds a successful reply, marked by code 1; the refusals below use 0. Article numbers join
    // the next cursor and the position, such as p2-0 and p2-1, so articles of different pages stay
    // distinct.
    static Json page(std::initializer_list<const char*> titles, bool banners, bool hasMore, int next) {
        Json articles = Json::array();
        int n = 0;
        for (const char* t : titles)
            articles.push_back({{"article_number", std::string("p") + std::to_string(next) + "-" + std::to_string(n++)},
                                {"headline", t},
                                {"url", "http://mnews.quorvel.com/a"}});
        Json result{{"article_list", articles}, {"has_more", hasMore}, {"next_cursor", next}};
        if (banners) result["banner_list"] = Json::array({{{"imgUrl", "http://x/b.png"}, {"webUrl", "http://x/"}}});
        return Json{{"code", 1}, {"message", ""}, {"result", result}};
    }

    Ref<NewsCategoryViewController> list;
};

TEST_F(NewsTest, AListReloadsFromTheFirstPageAtMostOnceInTwentyHoursAndCachesPerChannel) {
    showList("5");
    list->reloadData();
    ASSERT_TRUE(settled());
    EXPECT_EQ(server.requests("/news/body").back().field("channel_id"), "5");
    EXPECT_EQ(server.requests("/news/body").back().field("next_cursor"), "1");
    EXPECT_EQ(list->newsList.size(), 5u);
    EXPECT_EQ(list->banners.size(), 2u);
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 6) << "the banner row comes first";
    ASSERT_TRUE(list->tableView->tableFooterView()) << "no further page: the slogan footer";
    auto cached = NewsCategoryViewController::getChannelCache("5");
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->size(), 5u);
    // A detail of the third article is read back to show that the cache holds its covers and not
    // just the right number of articles.
    EXPECT_EQ((*cached)[2]->coverCount(), 3u);
    EXPECT_FALSE(NewsCategoryViewController::getChannelCache("1"));

    // 72,000 s is the boundary: one second short sends nothing, the boundary itself reloads.
    const size_t sent = bodies();
    advance(NewsCategoryViewController::kReloadAfterSeconds - 1);
    list->reloadData();
    // Lets a request sent too early reach the server before the count is compared.
    runUntilIdle();
    EXPECT_EQ(bodies(), sent);
    advance(1);
    list->reloadData();
    ASSERT_TRUE(runUntil([&] { return bodies() == sent + 1; }));
    ASSERT_TRUE(settled());

    // A new list of the same channel starts from the cache.
    auto again = make<NewsCategoryViewController>();
    again->categoryID = "5";
    // Only the view is loaded and reloadData is not called, so what the list holds can only come
    // from the cache.
    again->loadViewIfNeeded();
    EXPECT_EQ(again->newsList.size(), 5u);
    EXPECT_EQ(again->banners.size(), 2u);
}

// The sample data answers each channel with its own articles, page by page.
TEST_F(NewsTest, EachChannelPagesThroughItsOwnArticles) {
    // The field all is the total after the second page. Channel 1 goes from 5 to 9 articles; the
    // other two have a single page, so for them loading more must be off and the loop moves on.
    struct Case {
        const char* channel;
        size_t firstPage, all, banners;
        const char* firstNumber;
    } cases[] = {{"1", 5, 9, 2, "a0101"}, {"7", 3, 3, 0, "a0701"}, {"3", 3, 3, 1, "a0301"}};
    for (const auto& c : cases) {
        showList(c.channel);
        list->reloadData();
        ASSERT_TRUE(settled()) << c.channel;
        EXPECT_EQ(server.requests("/news/body").back().field("channel_id"), c.channel);
        ASSERT_EQ(list->newsList.size(), c.firstPage) << c.channel;
        EXPECT_EQ(list->newsList[0]->article_number, std::optional<std::string>(c.firstNumber)) << c.channel;
        EXPECT_EQ(list->banners.size(), c.banners) << c.channel;
        EXPECT_EQ(list->tableView->canEnableLoadMore(), c.all > c.firstPage) << c.channel;
        if (c.all == c.firstPage) continue;
        // Calls the table's load-more callback directly, in place of a scroll to the end.
        list->refreshViewViewDidStartLoading(list->tableView);
        ASSERT_TRUE(runUntil([&] { return list->newsList.size() == c.all; })) << c.channel;
        EXPECT_EQ(server.requests("/news/body").back().field("next_cursor"), "2");
        EXPECT_FALSE(list->tableView->canEnableLoadMore()) << c.channel;
    }
}

TEST_F(NewsTest, LaterPagesAppendKeepTheBannerRowAndARefusalEndsTheRefreshOnce) {
    showList("1");
    // The test's own replies take the place of the demo data, so it can set the titles, the
    // banners and has_more for each page.
    server.routeJSON("POST", "/news/body", page({"第一篇", "第二篇"}, true, true, 2).dump());
    list->reloadData();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    server.routeJSON("POST", "/news/body", page({"第三篇"}, false, false, 3).dump());
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->newsList.size() == 3; }));
    // The cursor sent is the next_cursor of the previous reply, 2.
    EXPECT_EQ(server.requests("/news/body").back().field("next_cursor"), "2");
    EXPECT_EQ(list->banners.size(), 1u) << "a later page without banners keeps the banner row";
    EXPECT_EQ(list->tableView->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(list->tableView->canEnableLoadMore());
    // Asks the controller for the cell instead of the table, so the row need not be on screen. Row
    // 3 is the third article, behind the banner row.
    auto last = std::dynamic_pointer_cast<NewsTableViewCell>(
        list->tableView_cellForRowAtIndexPath(list->tableView, NSIndexPath::indexPathForRow(3, 0)));
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isLastCell);

    int ends = 0;
    NSNotificationCenter::defaultCenter()->addObserver(
        list, [&](const NSNotification&) { ++ends; }, kNewsPullRefreshEndNotification);
    server.routeJSON("POST", "/news/body", R"({"code":0,"message":"频道维护中","result":{}})");
    // Starts a pull refresh, whose end is announced by notification even when the server refuses.
    list->refreshViewDidStartRefreshing(list->tableView);
    ASSERT_TRUE(runUntil([&] { return !list->requestObj; }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(list->newsList.size(), 3u) << "a refusal keeps the list";
    // The observer counts into a local variable, so it has to go before the test returns.
    NSNotificationCenter::defaultCenter()->removeObserver(list.get());
}

TEST_F(NewsTest, TapsMarkReadReportTheRankAndBannerLinksGoByHost) {
    showList("5");
    list->reloadData();
    ASSERT_TRUE(settled());
    // Drops the loading requests, so the article report found below comes from the tap.
    server.clearRequests();
    // Row 2 is the second article (row 0 is the banner).
    list->tableView_didSelectRowAtIndexPath(list->tableView, NSIndexPath::indexPathForRow(2, 0));
    ASSERT_TRUE(runUntil([&] { return !server.requests("/article").empty(); }));
    auto tap = server.requests("/article").back();
    // The rank counts articles from 1 without the banner row: row 2 is newsList[1], number a1002,
    // rank 2.
    EXPECT_EQ(tap.field("rank"), "2");
    EXPECT_EQ(tap.field("channel_id"), "5");
    EXPECT_EQ(tap.field("article_number"), "a1002");
    EXPECT_EQ(tap.field("content_type"), "article");
    EXPECT_TRUE(CoreDataManager::isReadedArticle("a1002"));
    // A new cell picks up the read mark by article number when it gets its model.
    auto cell = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    cell->setFrame({0, 0, 375, 70});
    cell->setNewsModel(list->newsList[1]);
    cell->layoutIfNeeded();
    EXPECT_TRUE(cell->textLabel->textColor->isEqual(UIColor_VXCommon::vx_grey_400())) << "a read title is grey";

    struct Case {
        const char* url;
        bool news;
    };
    // The host alone decides. A host in the news domain passes with either scheme; the same name
    // followed by further labels, or standing only in the query, does not, and neither does text
    // that is no URL.
    for (Case c : {Case{"http://mnews.quorvel.com/article/1", true}, Case{"https://a.news.quorvel.com/x", true},
                   Case{"http://evil-mnews.quorvel.com.example/x", false},
                   Case{"http://example.com/?next=mnews.quorvel.com", false}, Case{"not a url", false}})
        EXPECT_EQ(NewsCategoryViewController::isNewsSiteURL(c.url), c.news) << c.url;
}

// The guide covers the application's window after each successful load until it is tapped.
TEST_F(NewsTest, TheFirstRunGuideShowsAfterEachLoadUntilItIsTappedAway) {
    // The guide is placed on the window of the application's delegate, so the test installs a
    // delegate that returns its own key window. This comes after showList, which puts that window
    // up.
    struct App : UIApplicationDelegate {
        Ref<UIWindow> main;
        Ref<UIWindow> window() const override { return main; }
    };
    showList("5");
    auto app = std::make_shared<App>();
    app->main = keyWindow();
    UIApplication::sharedApplication()->adoptDelegate(app);
    list->reloadData();
    ASSERT_TRUE(settled());
    auto guides = TutorialView::allHUDsForView(keyWindow());
    ASSERT_EQ(guides.size(), 1u);
    auto picture = std::dynamic_pointer_cast<UIImageView>(guides[0]->customView);
    ASSERT_TRUE(picture);
    // A placeholder could also have a size and pass the frame check, so a real picture is asked
    // for first.
    EXPECT_FALSE(picture->image()->isPlaceholder());
    const CGSize size = picture->image()->size();
    // The picture keeps its own size, flush with the right edge of the list and 67 points from the
    // top.
    EXPECT_EQ(picture->frame(), (CGRect{list->view()->bounds().size.width - size.width, 67, size.width, size.height}));

    // Another reply before the tap brings another; the tap takes every one away for good.
    advance(NewsCategoryViewController::kReloadAfterSeconds);
    // The clock has just passed the reload interval; without that this call would send nothing and
    // no second guide would come.
    list->reloadData();
    ASSERT_TRUE(runUntil([&] { return TutorialView::allHUDsForView(keyWindow()).size() == 2; }));
    runUntil([&] { return !list->requestObj; });
    tap(TutorialView::allHUDsForView(keyWindow()).back());
    EXPECT_TRUE(TutorialView::allHUDsForView(keyWindow()).empty());
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->boolForKey(kNewsTutorialKey));
    advance(NewsCategoryViewController::kReloadAfterSeconds);
    list->reloadData();
    // Three requests in all, the last one after the tap: the load itself went through, so the
    // missing guide is due to the stored flag.
    ASSERT_TRUE(runUntil([&] { return bodies() == 3 && !list->requestObj; }));
    EXPECT_TRUE(TutorialView::allHUDsForView(keyWindow()).empty());
}

TEST_F(NewsTest, CellHeightsFollowTheCoversAndTheTitleLines) {
    auto model = [](const char* title, Json covers, const char* likes = "5") {
        return NewsModel::initWithDic(Json{{"headline", title}, {"covers", covers}, {"like_times", likes}});
    };
    const char* oneLine = "英语听力提分";
    const char* twoLines = "北京中考新政解读这些变化考生要知道北京中考新政解读这些变化考生要知道";
    // The plain row is 70 high; a second title line or a usable cover makes it 94.
    EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(oneLine, Json::array())), 70);
    EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(oneLine, Json::array({""}))), 70) << "an empty first cover";
    EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(twoLines, Json::array())), 94);
    EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(oneLine, Json::array({"http://x/c.png"}))), 94);
    // Three pictures share the width less 40 points, each 9 / 14 as high as it is wide. At S = 375
    // that is 335 / 3 × 9 / 14, about 71.79, and with 70 and 32 the row is about 173.79 high.
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width;
    EXPECT_NEAR(ImageNewsTableViewCell::hegihtForObject(model(twoLines, Json::array({"a", "b", "c"}))),
                70 + (S - 40) / 3 * 9 / 14 + 32, 0.01);

    auto cell = make<ImageNewsTableViewCell>(UITableViewCellStyleDefault, std::string("ImageCell"));
    cell->setFrame({0, 0, S, 180});
    cell->type = "article";
    // Two more covers than the row has places for, and the first like count that no longer fits
    // two digits.
    cell->setNewsModel(model(twoLines, Json::array({"a", "b", "c", "d", "e"}), "100"));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->imagesView->subviews().size(), 3u) << "five covers show the first three";
    EXPECT_EQ(cell->countLabel->text(), "99+");
    EXPECT_TRUE(cell->authorLabel->isHidden());
}

// On the font the screen draws with as well as on the fixed measurer: a one-line title gets the
// one-line row, and a two-line title keeps both its lines on screen, beside a cover or not.
TEST_F(NewsTest, TitleLinesAreJudgedByTheFontsOwnLineHeight) {
    const char* oneLine = "英语听力提分";
    const char* twoLines = "北京中考新政解读这些变化考生要知道北京中考新政解读这些变化考生要知道";
    struct Case {
        const char* measurer;
        bool real;
    } cases[] = {{"fixed", false}, {"real", true}};
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width;
    for (const auto& c : cases) {
        // The measurer is switched before any height is asked for or any cell is made, so one
        // round of the loop is measured with one font throughout.
        if (c.real) TextMeasurer::useDefault();
        else useFixedAdvanceText();
        auto model = [](const char* title, Json covers) {
            return NewsModel::initWithDic(Json{{"headline", title}, {"covers", covers}});
        };
        EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(oneLine, Json::array())), 70) << c.measurer;
        EXPECT_EQ(NewsTableViewCell::hegihtForObject(model(twoLines, Json::array())), 94) << c.measurer;

        auto plain = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        plain->setFrame({0, 0, S, 70});
        plain->setNewsModel(model(oneLine, Json::array()));
        plain->layoutIfNeeded();
        // The one-line row leaves its lower 25 points to the bar: 70 - 25 = 45, which is both the
        // text's height and the bar's top.
        EXPECT_EQ(plain->textView->frame().size.height, 45) << c.measurer;
        EXPECT_EQ(plain->bottomLearnView->frame().origin.y, 45) << c.measurer;

        struct Shown {
            const char* where;
            Ref<UILabel> label;
        };
        auto covered = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        covered->setFrame({0, 0, S, 94});
        covered->setNewsModel(model(twoLines, Json::array({"http://x/c.png"})));
        covered->layoutIfNeeded();
        auto tall = make<NewsTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        tall->setFrame({0, 0, S, 94});
        tall->setNewsModel(model(twoLines, Json::array()));
        tall->layoutIfNeeded();
        auto row = make<ImageNewsTableViewCell>(UITableViewCellStyleDefault, std::string("ImageCell"));
        row->setFrame({0, 0, S, 180});
        row->setNewsModel(model(twoLines, Json::array({"a", "b", "c"})));
        row->layoutIfNeeded();
        for (const Shown& shown : {Shown{"beside a cover", covered->imageTextLabel}, Shown{"coverless", tall->textLabel},
                                   Shown{"over covers", row->textLabel}}) {
            const CGRect frame = shown.label->frame();
            // Measures what two lines need at the label's actual width, in a box tall enough not
            // to limit them. A frame lower than that would cut off the second line.
            const CGRect two = shown.label->textRectForBounds(CGRect{0, 0, frame.size.width, 1000}, 2);
            EXPECT_GE(frame.size.height, two.size.height) << c.measurer << ", " << shown.where;
        }
        // The title beside a cover must also end above the bar, at 94 - 25 = 69.
        EXPECT_LE(CGRectGetMaxY(covered->imageTextLabel->frame()), 94 - 25) << c.measurer;
    }
}

// The pager's editor results, and the editor's own rules.
class NewsPagerTest : public NewsTest {
protected:
    static std::vector<Ref<ChannelModel>> channels(std::initializer_list<const char*> ids) {
        std::vector<Ref<ChannelModel>> out;
        for (const char* id : ids) out.push_back(ChannelModel::initWithDic(Json{{"channel_id", id}, {"name", id}}));
        return out;
    }
    static std::vector<std::string> ids(const std::vector<Ref<ChannelModel>>& list) {
        std::vector<std::string> out;
        for (auto& c : list) out.push_back(*c->channel_id);
        return out;
    }
    // The editor on screen, presented over a plain page as the pager presents it.
    Ref<NewsEditChannelsViewController> presentEditor(std::vector<Ref<ChannelModel>> mine, std::vector<Ref<ChannelModel>> others,
                                                      long selected) {
        auto editor = make<NewsEditChannelsViewController>(std::move(mine), std::move(others));
        editor->delegate = std::static_pointer_cast<NewsEditChannelsViewControllerDelegate>(report);
        editor->setSelectedIndex(selected);
        presenter = make<UIViewController>();
        showWindow(presenter);
        // Presented without animation, so the editor is on screen at once. A real presentation is
        // needed because closing dismisses the editor and the report waits for that.
        presenter->presentViewController(make<BaseNavigationController>(editor), false, nullptr);
        runUntilIdle();
        layout();
        // Gives the items their cells and frames before a test asks for points to press or drag.
        editor->collectionView->layoutIfNeeded();
        return editor;
    }
    // The window point at the centre of an item.
    static CGPoint centreOf(const Ref<NewsEditChannelsViewController>& editor, long section, long item) {
        // Taken from the layout, not from a cell, and converted to window coordinates, which is
        // what a nil view stands for. The tests ask for points again before each drag, because a
        // drop moves the items.
        auto a = editor->collectionView->layoutAttributesForItemAtIndexPath(NSIndexPath::indexPathForItem(item, section));
        return editor->collectionView->convertPointToView(a->center(), nullptr);
    }
    Ref<NewsChannelsCollectionViewCell> cellAt(const Ref<NewsEditChannelsViewController>& editor, long section, long item) {
        // Lays out first, so that after a tap or a drop the cell belongs to the current order. An
        // item off screen has no cell and gives null.
        editor->collectionView->layoutIfNeeded();
        return std::dynamic_pointer_cast<NewsChannelsCollectionViewCell>(
            editor->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(item, section)));
    }

    struct Report : NewsEditChannelsViewControllerDelegate {
        int updates = 0;
        std::vector<std::string> order;
        // -9 is not an index, so a report that never came is not taken for a selection of 0.
        long selected = -9;
        Ref<ChannelModel> picked;
        // Both callbacks write here, which lets a test check their order relative to each other.
        std::vector<std::string> calls;
        void newsEditChannelsViewController_didSelectWithChannel(const Ref<NewsEditChannelsViewController>&,
                                                                 const Ref<ChannelModel>& channel) override {
            picked = channel;
            calls.push_back("pick " + *channel->channel_id);
        }
        void newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
            const Ref<NewsEditChannelsViewController>&, const std::vector<Ref<ChannelModel>>& added,
            const std::vector<Ref<ChannelModel>>&, long index) override {
            ++updates;
            calls.push_back("update");
            order.clear();
            for (auto& c : added) order.push_back(*c->channel_id);
            selected = index;
        }
    };
    std::shared_ptr<Report> report = std::make_shared<Report>();
    Ref<UIViewController> presenter;
};

TEST_F(NewsPagerTest, TheFirstOpeningBuildsTabsFromTheReplyAndCachesTheHeader) {
    auto news = make<NewsViewController>();
    nav = make<BaseNavigationController>(news);
    showWindow(nav);
    layout();
    ASSERT_TRUE(runUntil([&] { return !news->requestObj && news->controllArrays.size() == 4; }));
    EXPECT_FALSE(news->isHaveCache);
    EXPECT_EQ(news->otherChannelArrays.size(), 3u);
    EXPECT_EQ(news->pageViewController_titleForPageIndex(news->pageVC, 1), "中考");
    EXPECT_EQ(events("articleChannel", std::string("推荐")), 1u);
    ASSERT_TRUE(
        runUntil([] { return KeyValueCache::sharedCache()->objectForKey(NewsViewController::kHeaderCacheKey).is_object(); }));

    // An edit: the new order is kept, cached with exactly the two lists and sent as ids.
    auto edited = channels({"1", "5", "3"});
    // Stands in for the editor's report; the sender is null because the pager works from the lists
    // and the index alone.
    news->newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(nullptr, edited,
                                                                                                        channels({"7"}), 2);
    EXPECT_EQ(news->controllArrays.size(), 3u);
    EXPECT_EQ(news->controllArrays[2]->categoryID, "3");
    ASSERT_TRUE(runUntil([&] { return !server.requests("/news/customChannel").empty(); }));
    EXPECT_EQ(server.requests("/news/customChannel").back().field("channel_ids"), "1,5,3");
    Json cached = KeyValueCache::sharedCache()->objectForKey(NewsViewController::kHeaderCacheKey);
    EXPECT_EQ(cached.size(), 2u);
    EXPECT_EQ(cached["channel_list"].size(), 3u);

    // A save the server refuses is shown as failed.
    server.routeJSON("POST", "/news/customChannel", R"({"code":0,"message":"保存失败，请重试","result":{}})");
    news->newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
        nullptr, channels({"1", "3"}), channels({"5", "7"}), 0);
    ASSERT_TRUE(runUntil([&] { return findViewByText("保存失败，请重试") != nullptr; }));
}

TEST_F(NewsPagerTest, TheEditorKeepsTheFirstChannelAndReportsOnlyRealChanges) {
    auto mine = channels({"1", "5", "3"});
    auto editor = make<NewsEditChannelsViewController>(mine, channels({"9", "11"}));
    editor->delegate = std::static_pointer_cast<NewsEditChannelsViewControllerDelegate>(report);
    editor->setSelectedIndex(2);
    EXPECT_EQ(editor->changedSelectChannel, mine[2]);
    EXPECT_FALSE(editor->hasChanges());
    editor->setSelectedIndex(7);
    EXPECT_EQ(editor->changedSelectChannel, nullptr) << "a stale index highlights nothing";
    editor->setSelectedIndex(2);

    editor->editAction(nullptr);
    EXPECT_EQ(editor->headerText(), "我的频道   拖拽可以排序");
    // Calls the delegate method directly, with no collection view, as this editor is not put on
    // screen.
    auto tap = [&](long section, long item) {
        editor->collectionView_didSelectItemAtIndexPath(nullptr, NSIndexPath::indexPathForItem(item, section));
    };
    tap(0, 0);  // the fixed channel ignores taps in edit mode
    EXPECT_EQ(editor->channels[0].size(), 3u);
    // Mine is now 1, 5, and the removed 3 goes to the front of the others. That is why the next
    // tap uses item 0 there to bring it back.
    tap(0, 2);  // removing the highlighted channel highlights the last one left
    EXPECT_EQ(editor->channels[1].front(), mine[2]);
    EXPECT_EQ(editor->changedSelectChannel, mine[1]);
    tap(1, 0);  // and adding it back highlights it again
    EXPECT_EQ(editor->channels[0].back(), mine[2]);
    // The comparison is with the starting lists, not a flag set by the first edit, so undoing an
    // edit clears it.
    EXPECT_FALSE(editor->hasChanges()) << "back where it started";
    // The others are 9, 11 again, so item 1 is 11, and mine becomes 1, 5, 3, 11.
    tap(1, 1);  // "11" is added at the end
    EXPECT_TRUE(editor->hasChanges());
    tap(5, 0);  // past the sections: nothing
    EXPECT_EQ(editor->channels[0].size(), 4u);
}
TEST_F(NewsPagerTest, ALongPressEntersEditModeAndDragsReorderMyChannelsBehindTheFixedOne) {
    auto mine = channels({"1", "5", "3", "7"});
    auto others = channels({"9", "11"});
    auto editor = presentEditor(mine, others, 1);
    EXPECT_TRUE(editor->layout->reorderWhenLongPress);
    ASSERT_TRUE(editor->headerView);
    EXPECT_EQ(editor->headerView->textLabel->text(), "我的频道   长按排序或删除");

    // The fixed channel: the press turns edit mode on, but nothing is lifted.
    longPress(cellAt(editor, 0, 0));
    EXPECT_TRUE(editor->isEditing());
    // cellFakeView stands for the lifted item, so null means that nothing is being dragged.
    EXPECT_FALSE(editor->layout->cellFakeView);
    EXPECT_EQ(editor->editBtn->titleForState(UIControlStateNormal), "完成");
    EXPECT_EQ(editor->headerView->textLabel->text(), "我的频道   拖拽可以排序");
    EXPECT_FALSE(editor->layout->reorderWhenLongPress) << "in edit mode a drag starts at once";
    advance(0.3);
    EXPECT_EQ(cellAt(editor, 0, 0)->closeImageView->alpha(), 0) << "the fixed channel has no delete mark";
    EXPECT_EQ(cellAt(editor, 0, 2)->closeImageView->alpha(), 1);

    // Out of edit mode again, a long press on "7" enters it and drags the channel in one go.
    editor->editAction(nullptr);
    EXPECT_TRUE(editor->layout->reorderWhenLongPress);
    // Moves 7 from place 3 to place 1: 1 5 3 7 becomes 1 7 5 3.
    longPressDrag(centreOf(editor, 0, 3), centreOf(editor, 0, 1));
    advance(0.3);
    EXPECT_TRUE(editor->isEditing());
    EXPECT_FALSE(editor->layout->cellFakeView) << "the drop ends the drag";
    EXPECT_EQ(ids(editor->channels[0]), (std::vector<std::string>{"1", "7", "5", "3"}));

    // In edit mode a pan drags at once; nothing goes before the fixed channel.
    drag(centreOf(editor, 0, 2), centreOf(editor, 0, 0));
    advance(0.3);
    EXPECT_EQ(ids(editor->channels[0]), (std::vector<std::string>{"1", "5", "7", "3"})) << "it stops behind the fixed channel";
    // A channel to add dragged in is added and highlighted; one of mine never leaves.
    drag(centreOf(editor, 1, 1), centreOf(editor, 0, 2));
    advance(0.3);
    EXPECT_EQ(ids(editor->channels[0]), (std::vector<std::string>{"1", "5", "11", "7", "3"}));
    EXPECT_EQ(editor->changedSelectChannel, editor->channels[0][2]);
    // 3, the last of mine, is dropped among the others and goes back.
    drag(centreOf(editor, 0, 4), centreOf(editor, 1, 0));
    advance(0.3);
    EXPECT_EQ(editor->channels[0].size(), 5u);
    EXPECT_EQ(ids(editor->channels[1]), std::vector<std::string>{"9"});
    EXPECT_EQ(ids(mine), (std::vector<std::string>{"1", "5", "3", "7"})) << "the pager's lists stay as they were";
    // After each drop the cells show the model again.
    for (long item = 0; item < 5; ++item) EXPECT_EQ(cellAt(editor, 0, item)->channel(), editor->channels[0][item]);

    editor->closeAction(nullptr);
    advance(UIViewController::kTransitionDuration);
    ASSERT_EQ(report->updates, 1) << "told after the dismissal";
    EXPECT_EQ(report->order, (std::vector<std::string>{"1", "5", "11", "7", "3"}));
    // The place of the highlighted 11 in the new order, not the index 1 the editor was opened
    // with.
    EXPECT_EQ(report->selected, 2);
}

TEST_F(NewsPagerTest, TheEditorsSectionsCentreWholeItemsAndTheAddHeaderComesWithItsChannels) {
    auto editor = presentEditor(channels({"1", "5"}), channels({"9"}), 0);
    auto insets = [&](long section) {
        return *editor->collectionView_layout_insetForSectionAtIndex(editor->collectionView, editor->layout, section);
    };
    auto header = [&](long section) {
        return *editor->collectionView_layout_referenceSizeForHeaderInSection(editor->collectionView, editor->layout, section);
    };
    struct Case {
        CGFloat width, side;
    };
    // The sides agree with 77-point columns and the leftover halved and rounded down. At 320 four
    // columns take 308 and leave 6 a side; at 375 the same four leave 33.5, so 33; at 414 five
    // take 385 and leave 14.5, so 14.
    for (Case c : {Case{375, 33}, Case{320, 6}, Case{414, 14}}) {
        editor->view()->setFrame(CGRect{0, 0, c.width, 667});
        EXPECT_EQ(insets(0), (UIEdgeInsets{0, c.side, 10, c.side})) << c.width;
        EXPECT_EQ(insets(1), (UIEdgeInsets{0, c.side, 10, c.side})) << c.width;
    }
    editor->view()->setFrame(CGRect{0, 0, 375, 667});
    EXPECT_EQ(header(1), (CGSize{375, 45}));
    EXPECT_NE(findViewByText("点击添加更多栏目"), nullptr);

    // The last channel to add is added: its header and insets go; one removed brings them back.
    editor->collectionView->userTapItemAtIndexPath(NSIndexPath::indexPathForItem(0, 1));
    EXPECT_TRUE(editor->channels[1].empty());
    EXPECT_EQ(header(1), CGSizeZero);
    EXPECT_EQ(insets(1), UIEdgeInsetsZero);
    layout();
    editor->collectionView->layoutIfNeeded();
    EXPECT_EQ(findViewByText("点击添加更多栏目"), nullptr);
    EXPECT_TRUE(cellAt(editor, 0, 2)->titleLabel->textColor->isEqual(UIColor_VXCommon::vx_red()))
        << "added outside edit mode: highlighted at once";
    editor->editAction(nullptr);
    // In edit mode a tap on one of mine removes it: 5 goes to the others, so section 1 has an item
    // again.
    editor->collectionView->userTapItemAtIndexPath(NSIndexPath::indexPathForItem(1, 0));
    EXPECT_EQ(ids(editor->channels[1]), std::vector<std::string>{"5"});
    EXPECT_EQ(header(0), (CGSize{375, 45}));
    EXPECT_EQ(header(1), (CGSize{375, 45}));
    editor->collectionView->layoutIfNeeded();
    EXPECT_NE(findViewByText("点击添加更多栏目"), nullptr);

    // A pick outside edit mode after changes: the lists first, then the channel.
    editor->editAction(nullptr);
    // Outside edit mode a tap on one of mine picks it and closes the editor.
    editor->collectionView->userTapItemAtIndexPath(NSIndexPath::indexPathForItem(0, 0));
    EXPECT_TRUE(report->calls.empty()) << "nothing before the dismissal";
    advance(UIViewController::kTransitionDuration);
    // The pager must have the new lists before it is told which channel to open, as the pick may
    // be a channel that was only just added.
    EXPECT_EQ(report->calls, (std::vector<std::string>{"update", "pick 1"}));
}
}  // namespace
