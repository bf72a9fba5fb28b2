#include <gtest/gtest.h>

#include <cmath>

#include "pay/sdk/table/VXPTableViewButtonFooterView.h"
#include "pay/sdk/table/VXPTableViewCell.h"
#include "pay/sdk/table/VXPTableViewController.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/table/VXPTextFieldTableViewCell.h"
#include "pay/sdk/table/VXPTwoButtonTableViewFooterView.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PayTableKitTest : public UIKitTest {};

// Names of `n` letters are 7n wide in the 14-point name font, sub-titles 6n in the 12-point one.
std::string letters(size_t n) { return std::string(n, 'a'); }

TEST_F(PayTableKitTest, TheNameAndTheSubTitleShareTheRowsWidth) {
    useFixedAdvanceText(0.5);
    struct Case {
        const char* name;
        size_t nameLetters, subLetters;
        CGFloat nameWidth, subX, subWidth;
    } cases[] = {
        {"both fit", 10, 10, 70, 129, 60},
        {"a long sub-title is cut for the name", 22, 25, 154, 213, 92},
        {"a short sub-title keeps its width", 28, 10, 186, 245, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = make<VXPTableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>("c"));
        cell->setFrame({{0, 0}, {320, 44}});
        cell->imageSize = {24, 24};
        cell->vxpImageView()->setImage(UIImage_vxp::vxp_imageWithColor(UIColor::redColor(), {30, 30}));
        cell->vxpNameLabel()->setText(letters(c.nameLetters));
        cell->vxpSubLabel()->setText(letters(c.subLetters));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->vxpImageView()->frame(), CGRectMake(15, 10, 24, 24));
        EXPECT_EQ(cell->vxpNameLabel()->frame(), CGRectMake(49, 0, c.nameWidth, 44));
        EXPECT_EQ(cell->vxpSubLabel()->frame(), CGRectMake(c.subX, 0, c.subWidth, 44));
    }
}

TEST_F(PayTableKitTest, AGreyedRowDimsItsLabelsAndIconAndComesBackInItsOwnColours) {
    auto look = VXPUIApperance::shareInstance();
    auto cell = make<VXPTableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>("c"));
    auto icon = UIImage_vxp::vxp_imageWithColor(UIColor::redColor(), {24, 24});
    cell->vxpImageView()->setImage(icon);
    auto blue = UIColor::blueColor(), green = UIColor::greenColor();
    cell->vxpNameLabel()->setTextColor(blue);
    cell->setVxpUnabled(true);
    EXPECT_EQ(cell->vxpNameLabel()->textColor, look->lightTextColor);
    EXPECT_EQ(cell->vxpSubLabel()->textColor, look->lightTextColor);
    ASSERT_TRUE(cell->vxpImageView()->image());
    EXPECT_NE(cell->vxpImageView()->image(), icon);
    EXPECT_EQ(cell->vxpImageView()->originalImage, icon);
    cell->vxpSubLabel()->unableColor = green;
    cell->setVxpUnabled(true);
    EXPECT_EQ(cell->vxpSubLabel()->textColor, green);
    cell->setVxpUnabled(false);
    EXPECT_EQ(cell->vxpNameLabel()->textColor, blue);
    EXPECT_EQ(cell->vxpSubLabel()->textColor, look->lightTextColor);
    EXPECT_EQ(cell->vxpImageView()->image(), icon);
}

TEST_F(PayTableKitTest, TheFormRowsFieldFillsWhatTheSideViewsLeave) {
    useFixedAdvanceText(0.5);
    auto cell = make<VXPTextFieldTableViewCell>(UITableViewCellStyleDefault, std::optional<std::string>("f"));
    cell->setFrame({{0, 0}, {320, 44}});
    cell->leftLabel()->setText("卡号");
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->leftLabel()->frame(), CGRectMake(15, 0, 28, 44));
    EXPECT_EQ(cell->textField()->frame(), CGRectMake(43, 12, 320 - 43 - 15, 20));
    auto right = make<UIView>(CGRectMake(0, 0, 95, 30));
    cell->setRightView(right);
    cell->layoutIfNeeded();
    EXPECT_EQ(right->frame(), CGRectMake(320 - 15 - 95, 7, 95, 30));
    EXPECT_EQ(cell->textField()->frame().size.width, 320 - 43 - 15 - 95);
    cell->setLeftView(nullptr);
    EXPECT_FALSE(cell->leftLabel()->superview() == nullptr);  // asking for the label makes it the left view again
}

TEST_F(PayTableKitTest, FootersPlaceTheirButtonsAndTheBannerMeasuresItsTitle) {
    const CGFloat w = UIScreen::mainScreen()->bounds().size.width;
    auto one = make<VXPTableViewButtonFooterView>();
    one->layoutIfNeeded();
    EXPECT_EQ(one->frame().size, CGSizeMake(w, 84));
    EXPECT_EQ(one->button->frame(), CGRectMake(15, 20, w - 30, 44));

    auto two = make<VXPTwoButtonTableViewFooterView>();
    two->layoutIfNeeded();
    CGRect left = two->leftButton->frame(), right = two->rightButton->frame();
    EXPECT_EQ(left.origin, CGPointMake(15, 20));
    EXPECT_EQ(left.size.height, 44);
    EXPECT_DOUBLE_EQ(left.size.width, right.size.width);
    EXPECT_DOUBLE_EQ(right.origin.x, CGRectGetMaxX(left) + 10);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(right), w - 15);

    // One line is the label's line height and the two insets, plus 1; a long title wraps and grows.
    auto banner = make<VXPTableViewTitleHeaderFooterView>();
    banner->titleLabel->setText("公告");
    CGFloat line = banner->titleLabel->sizeThatFits({w - 30, 0}).height;
    EXPECT_EQ(VXPTableViewTitleHeaderFooterView::viewHeightWithTitle("公告"), line + 10 + 1);
    EXPECT_GT(VXPTableViewTitleHeaderFooterView::viewHeightWithTitle(
                  std::string(40, 'x') + "银行系统维护期间暂停绑定新卡，请稍后再试，给您带来不便敬请谅解。"),
              line + 11);
    auto close = banner->closeButton();
    EXPECT_EQ(close, banner->closeButton());
    banner->setFrame({{0, 0}, {w, 40}});
    banner->layoutIfNeeded();
    EXPECT_EQ(close->frame(), CGRectMake(w - 20, 0, 20, 20));
}

// The table screen's table is kept clear of the keyboard by the part of the keyboard over it.
TEST_F(PayTableKitTest, TheTableScreensTableMakesRoomForTheKeyboard) {
    struct Case {
        CGFloat gapBelow;
        CGFloat inset;
    } cases[] = {{0, 216}, {50, 166}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapBelow);
        auto screen = make<VXPTableViewController>();
        auto window = showWindow(screen);
        CGRect frame = window->bounds();
        frame.size.height -= c.gapBelow;
        screen->view()->setFrame(frame);
        window->layoutIfNeeded();
        Json info{{UIKeyboardFrameEndUserInfoKey, {0, frame.size.height - 216, frame.size.width, 216}}};
        for (int twice = 0; twice < 2; ++twice)
            NSNotificationCenter::defaultCenter()->postNotificationName(UIKeyboardWillShowNotification, nullptr, info);
        EXPECT_EQ(screen->tableView()->contentInset().bottom, c.inset);
        EXPECT_EQ(screen->tableView()->scrollIndicatorInsets().bottom, c.inset);
        NSNotificationCenter::defaultCenter()->postNotificationName(UIKeyboardWillHideNotification, nullptr, info);
        EXPECT_EQ(screen->tableView()->contentInset(), UIEdgeInsets{});
    }
}

}  // namespace
