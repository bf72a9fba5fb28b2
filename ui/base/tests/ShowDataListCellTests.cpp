// The list pop-up's row: built by the base cell's hook, filled from its data on setDic and on
// every layout pass, with at most one hairline.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/popups/ShowDataListCell.h"

namespace {

class ShowDataListCellTest : public UIKitTest {
protected:
    Ref<ShowDataListCell> cell(CGFloat width = 120) {
        auto c = make<ShowDataListCell>(UITableViewCellStyleDefault, std::string(ShowDataListCell::kReuseIdentifier));
        c->setFrame(CGRectMake(0, 0, width, 44));
        return c;
    }
};

TEST_F(ShowDataListCellTest, RowShowsItsIconAndNameAndAtMostOneHairline) {
    auto row = cell();
    ASSERT_TRUE(std::dynamic_pointer_cast<BaseTableViewCell>(row));
    EXPECT_EQ(row->selectionStyle, UITableViewCellSelectionStyleNone);
    EXPECT_EQ(row->IconView->superview(), row->contentView());
    row->setDic(Json{{"name", "老师"}});
    EXPECT_FALSE(row->IconView->image());
    EXPECT_EQ(row->label->frame().origin.x, 30);
    EXPECT_EQ(row->label->text(), "老师");
    EXPECT_EQ(row->label->superview(), row);

    row->setDic(Json{{"url", "ic_search_course"}, {"name", "课程"}});
    auto image = row->IconView->image();
    ASSERT_TRUE(image);
    const CGSize size = image->size();
    EXPECT_EQ(row->IconView->frame(), CGRectMake(15, 22 - size.height / 2, size.width, size.height));
    EXPECT_EQ(row->label->frame().origin.x, 15 + size.width + 15);
    EXPECT_EQ(row->label->frame().size.width, 120 - (15 + size.width) - 30);

    for (bool show : {true, true, false, true}) row->IsHaveBoder(show);
    long lines = 0;
    for (const auto& v : row->subviews()) lines += v == row->lineView();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(row->lineView()->frame(), CGRectMake(0, 43.5, 120, 0.5));
    row->IsHaveBoder(false);
    EXPECT_FALSE(row->lineView()->superview());
}

TEST_F(ShowDataListCellTest, EveryLayoutPassFillsTheRowAgainForItsNewSize) {
    auto row = cell();
    row->setDic(Json{{"url", "ic_search_course"}, {"name", "课程"}});
    const CGSize size = row->IconView->image()->size();
    // A taller, wider row: the icon re-centres and the name widens at the next layout pass.
    row->setFrame(CGRectMake(0, 0, 200, 60));
    row->layoutIfNeeded();
    EXPECT_EQ(row->IconView->frame().origin.y, 30 - size.height / 2);
    EXPECT_EQ(row->label->frame().size.width, 200 - (15 + size.width) - 30);
    // A label text changed behind the row's back is put back from its data.
    row->label->setText("别的");
    row->setNeedsLayout();
    row->layoutIfNeeded();
    EXPECT_EQ(row->label->text(), "课程");
}

}  // namespace
