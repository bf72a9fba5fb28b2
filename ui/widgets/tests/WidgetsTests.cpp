/*
 * Checks that a button's image and title are stacked and centred as a pair, by reading the frames
 * of both subviews after layout. Each case sets size, image, title and font, calls the centring
 * helper and then forces layout, since the frames are only current after that.
 */
#include <gtest/gtest.h>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"

namespace {
class WidgetsTest : public UIKitTest {};

TEST_F(WidgetsTest, CenterImageAndTitleStacksTheImageAboveTheTitleHalfTheSpacingApart) {
    useFixedAdvanceText();
    struct Case {
        CGSize buttonSize;
        std::string title;
        CGFloat spacing;
    };
    for (const Case& c : {Case{{94, 44}, "首页", 2}, Case{{120, 60}, "Discover", 6}, Case{{120, 80}, "老师", 10}}) {
        SCOPED_TRACE(c.title);
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(0, 0, c.buttonSize.width, c.buttonSize.height));
        button->setImage(UIImage::imageNamed("icon_for_stacking"), UIControlStateNormal);
        button->setTitle(c.title, UIControlStateNormal);
        // The font decides the title's size, so it is set before the pair is centred.
        button->titleLabel()->setFont(UIFont::systemFontOfSize(11));
        if (c.spacing == 6) UIButton_UIButtonExt::centerImageAndTitle(button);  // the default spacing
        else UIButton_UIButtonExt::centerImageAndTitle(button, static_cast<float>(c.spacing));
        button->layoutIfNeeded();
        CGRect image = button->imageView()->frame(), title = button->titleLabel()->frame();
        CGSize imageSize = button->currentImage()->size();
        // Stacking must not squeeze or stretch the image.
        EXPECT_DOUBLE_EQ(image.size.width, imageSize.width);
        EXPECT_DOUBLE_EQ(image.size.height, imageSize.height);
        EXPECT_DOUBLE_EQ(CGRectGetMidX(image), c.buttonSize.width / 2);
        EXPECT_DOUBLE_EQ(CGRectGetMidX(title), c.buttonSize.width / 2);
        // A spacing of 10 leaves a gap of 5 between image and title.
        EXPECT_DOUBLE_EQ(CGRectGetMinY(title) - CGRectGetMaxY(image), c.spacing / 2);
        // The pair as a whole sits in the middle.
        EXPECT_DOUBLE_EQ(CGRectGetMinY(image) + CGRectGetMaxY(title), c.buttonSize.height);
    }
}

}  // namespace
