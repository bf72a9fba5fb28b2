// The teacher page's articles in the news rows: the row kind by the article's covers, the
// article style without a bottom line, every row as high as the first.

#include <gtest/gtest.h>

#include "findteacher/Articles/TeacherArticleRows.h"
#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailArticleRows.h"
#include "teacher/TeacherDetailTabs.h"
#include "teacher/tests/TeacherTest.h"

namespace {

using Home = TeacherDetailHomeViewController;

class TeacherHomeArticleRowsTest : public TeacherTest {
protected:
    void TearDown() override {
        TeacherDetailArticleRows::plugged = {};
        TeacherTest::TearDown();
    }
    Ref<Home> homeTab() {
        auto page = open("880001");
        return page->viewControllers.empty() ? nullptr : std::dynamic_pointer_cast<Home>(page->viewControllers[0]);
    }
};

TEST_F(TeacherHomeArticleRowsTest, ArticlesTakeTheNewsRowOfTheirCovers) {
    registerTeacherArticleRows();
    auto home = homeTab();
    ASSERT_TRUE(home);
    auto table = home->tableView();
    ASSERT_EQ(table->numberOfRowsInSection(Home::kArticles), 1);  // the first article stands for all
    const auto row = NSIndexPath::indexPathForRow(0, Home::kArticles);
    auto one = std::dynamic_pointer_cast<NewsTableViewCell>(home->tableView_cellForRowAtIndexPath(table, row));
    ASSERT_TRUE(one);  // one cover
    EXPECT_EQ(one->type, "article");
    EXPECT_FALSE(one->isNeedLine());
    ASSERT_TRUE(one->newsModel());
    EXPECT_EQ(one->newsModel()->headline, "初二数学如何提高几何证明能力");
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(row).size.height, NewsTableViewCell::hegihtForObject(one->newsModel()));

    // The sample's second article has three covers: first in the list, it takes the picture row.
    Json& list = home->homeModel->articles->list;
    ASSERT_EQ(list.size(), 2u);
    std::swap(list[0], list[1]);
    table->reloadData();
    auto three = std::dynamic_pointer_cast<ImageNewsTableViewCell>(home->tableView_cellForRowAtIndexPath(table, row));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->type, "article");
    EXPECT_FALSE(three->isNeedLine());
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(row).size.height, ImageNewsTableViewCell::hegihtForObject(three->newsModel()));
}

TEST_F(TeacherHomeArticleRowsTest, WithoutTheNewsRowsAPlainTitleRowStandsIn) {
    auto home = homeTab();
    ASSERT_TRUE(home);
    auto cell = home->tableView_cellForRowAtIndexPath(home->tableView(), NSIndexPath::indexPathForRow(0, Home::kArticles));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(std::dynamic_pointer_cast<NewsTableViewCell>(cell));
    EXPECT_EQ(cell->textLabel()->text(), "初二数学如何提高几何证明能力");
}

}  // namespace
