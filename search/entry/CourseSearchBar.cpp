// The course search field and its category switch.
#include "search/entry/CourseSearchBar.h"

#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// The label is centred across the whole button, so a padding of 32 leaves 16 on either side of the
// text, and the triangle sits in the right-hand part. For a name 28 wide the button is 60 wide,
// the line starts at 67 and the search icon at 82.5.
constexpr CGFloat kNamePadding = 32, kTriangleInset = 10, kLineGap = 7, kIconGap = 15;
}

// Creates the subviews without placing them; the positions come from setStypeName, which has to
// run before the view looks right.
void SeacherStyleView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    locateBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    locateBtn->setBackgroundColor(UIColor::clearColor());
    addSubview(locateBtn);
    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    nameLabel->textColor = vx_grey_500();
    nameLabel->textAlignment = NSTextAlignmentCenter;
    // Lets a touch on the name reach the button underneath.
    nameLabel->userInteractionEnabled = false;
    locateBtn->addSubview(nameLabel);
    triangleView = make<UIImageView>(UIImage::imageNamed("ic_triangle_down_gray_n"));
    locateBtn->addSubview(triangleView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_300());
    addSubview(lineView);
    searchIconView = make<UIImageView>(UIImage::imageNamed("ic_search_gray_n"));
    addSubview(searchIconView);
}

// Places everything from left to right, starting from the measured width of the name and using the
// view's current height. A later change of height needs another call, since no layout override
// repeats this work.
void SeacherStyleView::setStypeName(const std::string& name, std::function<void()> finished) {
    const CGFloat h = bounds().size.height;
    const CGFloat width = TextMeasurer::current()->widthOfText(name, *nameLabel->font()) + kNamePadding;
    nameLabel->setText(name);
    locateBtn->setFrame(CGRectMake(0, 0, width, h));
    nameLabel->setFrame(CGRectMake(0, 0, width, h));
    const CGSize triangle = triangleView->frame().size;
    triangleView->setFrame(
        CGRectMake(width - kTriangleInset - triangle.width, (h - triangle.height) / 2, triangle.width, triangle.height));
    const CGFloat lineX = width + kLineGap;
    lineView->setFrame(CGRectMake(lineX, h / 4, 0.5, h / 2));
    const CGSize icon = searchIconView->frame().size;
    const CGFloat iconX = lineX + 0.5 + kIconGap;
    searchIconView->setFrame(CGRectMake(iconX, (h - icon.height) / 2, icon.width, icon.height));
    CGRect f = frame();
    f.size.width = iconX + icon.width;
    setFrame(f);
    // Runs before this method returns and after the frame is set, so the callback can read the
    // final width.
    if (finished) finished();
}

void CourseSearchBar::setUpView() {
    CustomSearchBar::setUpView();
    // The width of 80 is provisional: setStypeName below replaces it with the measured one.
    styleView = make<SeacherStyleView>(CGRectMake(0, 0, 80, textField->frame().size.height));
    textField->leftView = styleView;
    Weak<CourseSearchBar> weak = weakSelf<CourseSearchBar>();
    // Set again once the name is shown, so the field places the view at its new width.
    styleView->setStypeName("课程", [weak] {
        if (auto me = weak.lock()) {
            me->textField->leftView = me->styleView;
            me->textField->setNeedsLayout();
        }
    });
    styleView->locateBtn->addTarget(self<CourseSearchBar>(), &CourseSearchBar::styleButtonTapped, UIControlEventTouchUpInside);
}

// A sender that is not a button, or a delegate that is gone, makes the tap a no-op.
void CourseSearchBar::styleButtonTapped(const Ref<NSObject>& sender) {
    auto button = cast<UIButton>(sender);
    if (auto d = delegate().lock(); d && button) d->styleBtnAction(button);
}
