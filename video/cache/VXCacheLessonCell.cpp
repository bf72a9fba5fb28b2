/*
 * Keeps the state and shared views of a download row. A new entry or a change of edit mode is only
 * stored and answered with a layout request, so a row's appearance follows from its own layout
 * pass.
 */
#include "video/cache/VXCacheLessonCell.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

struct VXCacheLessonCell::Layout {
    static constexpr CGFloat editInset = 52, checkHeight = 83;
};

void VXCacheLessonCell::setData(const Ref<VXCachingModel>& data) {
    data_ = data;
    setNeedsLayout();
}

// Records the mode for the next layout; the animation flag is ignored.
void VXCacheLessonCell::setEditing(bool editing, bool) {
    isEdit_ = editing;
    setNeedsLayout();
}

void VXCacheLessonCell::makeLessonViews() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    selectDeleteBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    selectDeleteBtn->setImage(UIImage::imageNamed("ic_check_nor_n.png"), UIControlStateNormal);
    selectDeleteBtn->setImage(UIImage::imageNamed("ic_check_press_n.png"), UIControlStateSelected);
    // The button takes no touches, so a tap on it lands on the row.
    selectDeleteBtn->userInteractionEnabled = false;
    avaImageView = make<AsynImageView>();
    titleLabel = make<UILabel>();
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = UIColor_VXCommon::vx_grey_600();
    titleLabel->setNumberOfLines(0);
    progressLabel = make<UILabel>();
    progressLabel->setFont(UIFont::systemFontOfSize(10));
    progressLabel->textColor = UIColor_VXCommon::vx_grey_400();
    line = make<UIView>();
    line->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
}

// In edit mode the button sits at x 0 and 52 is returned; otherwise it sits at x -52, left of the
// row, and 0 is returned.
CGFloat VXCacheLessonCell::layoutCheckButton(CGSize size) {
    const CGFloat offset = isEdit_ ? Layout::editInset : 0;
    selectDeleteBtn->setFrame(
        CGRectMake(offset - Layout::editInset, (size.height - Layout::checkHeight) / 2, Layout::editInset, Layout::checkHeight));
    return offset;
}
