// The earlier related-course row: its parts where the design puts them, and an enrol mark that
// lets a tap through to the row.
#include <gtest/gtest.h>

#include "course/detail/cells/CourseDetailBTableViewCell.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class CourseDetailBRowTest : public UIKitTest {};

TEST_F(CourseDetailBRowTest, PartsSitByTheDesignAndTheEnrolMarkTakesNoTouch) {
    auto cell = make<CourseDetailBTableViewCell>(UITableViewCellStyleDefault, std::string("b"));
    const double w = UIScreen::mainScreen()->bounds().size.width, h = CourseDetailBTableViewCell::height();
    cell->setFrame({0, 0, w, h});
    cell->layoutIfNeeded();

    EXPECT_EQ(cell->titleLabel->numberOfLines(), 2);
    EXPECT_EQ(cell->titleLabel->font()->pointSize(), 16);
    EXPECT_TRUE(cell->titleLabel->textColor->isEqual(UIColor_VXCommon::vx_grey_600()));
    EXPECT_EQ(cell->descLabel->font()->pointSize(), 13);
    EXPECT_TRUE(cell->descLabel->textColor->isEqual(UIColor_VXCommon::vx_grey_400()));
    EXPECT_FALSE(cell->titleLabel->text().empty());

    // "￥" at 12 points right before the 16-point amount, both orange, ending at the right inset.
    EXPECT_EQ(cell->signLabel->font()->pointSize(), 12);
    EXPECT_EQ(cell->priceLabel->font()->pointSize(), 16);
    EXPECT_TRUE(cell->priceLabel->textColor->isEqual(UIColor_VXCommon::vx_orange_600()));
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->signLabel->frame()), cell->priceLabel->frame().origin.x);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->priceLabel->frame()), w - 10);

    const CGRect button = cell->enrolButton->frame();
    EXPECT_EQ(button.size.width, 57);
    EXPECT_EQ(button.size.height, 26);
    EXPECT_EQ(cell->enrolButton->titleForState(UIControlStateNormal).value_or(""), "立刻报名");
    EXPECT_GT(cell->enrolButton->layer()->borderWidth, 0);
    // A touch on the mark reaches the row, not the mark.
    auto hit = cell->hitTest({CGRectGetMidX(button), CGRectGetMidY(button)}, nullptr);
    EXPECT_NE(hit, std::static_pointer_cast<UIView>(cell->enrolButton));

    const CGRect line = cell->bottomLine->frame();
    EXPECT_EQ(line.origin.x, 10);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(line), w);
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(line), h);
}

}  // namespace
