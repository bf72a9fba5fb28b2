/*
 * Lays out a panel along the bottom of the screen with a title, a column of tappable choices and a
 * cancel button, then attaches it. A tapped item tells the sheet through its weak delegate; the
 * sheet finds the item's position in selectItemArray, takes itself off the screen and then calls
 * the selection closure. Cancelling takes the same way out with the other closure. Positions match
 * the choice indexes because the array is filled in the order of the choices, and it is never
 * cleared here, so show a sheet object once.
 */
#include "contacts/dialog/IMActionSheet.h"

#include <algorithm>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void IMActionSheetItem::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    addGestureRecognizer(make<UITapGestureRecognizer>(self<IMActionSheetItem>(), &IMActionSheetItem::viewPressed));
    const CGFloat frameWidth = bounds().size.width;
    auto font = UIFont::systemFontOfSize(18);
    // Leaves room for the check mark while the text stays centred. With a frame 375 wide, a long
    // marked text is cut to 285 and starts at 45; the mark then runs from 340 to 360, 15 short of
    // the edge. Unmarked text keeps 15 on both sides.
    const CGFloat cap = selectState ? frameWidth - 90 : frameWidth - 30;
    const CGFloat width = std::min<CGFloat>(NSString_utils::stringLengthWithFont(content_, font), cap);
    const CGFloat x = (frameWidth - width) / 2;
    contenrtLabel = make<UILabel>(CGRect{x, 0, width, 20});
    contenrtLabel->setFont(font);
    contenrtLabel->textAlignment = NSTextAlignmentCenter;
    contenrtLabel->textColor = selectState ? UIColor_VXCommon::vx_orange() : UIColor::blackColor();
    contenrtLabel->setText(content_);
    addSubview(contenrtLabel);
    if (selectState) {
        flagImageView = make<UIImageView>(CGRect{x + width + 10, 0, 20, 20});
        flagImageView->setImage(UIImage::imageNamed("ic_cell_check"));
        addSubview(flagImageView);
    }
}

// The delegate is weak, so a tap does nothing once the sheet is gone.
void IMActionSheetItem::viewPressed() {
    if (auto d = delegate.lock()) d->actionSheetHitItem(self<IMActionSheetItem>());
}

void IMActionSheet::showWithTitle(const std::string& title, const std::vector<std::string>& choices, long curIndex,
                                  std::function<void(long)> selectBlock, std::function<void()> cancelBlock) {
    userSelectBlock = std::move(selectBlock);
    userCancelBlock = std::move(cancelBlock);
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    // On a screen 600 high, eight choices need 400, more than half the screen, so the list is cut
    // to 300 - 110 = 190 and the panel is 300 high. Four choices need 200 and keep it, giving a
    // panel of 310.
    const CGFloat full = kChoiceHeight * static_cast<CGFloat>(choices.size());
    // Cut to half the screen less the title and button: the whole panel then stays within half.
    const CGFloat list = full > screen.height / 2 ? screen.height / 2 - 110 : full;
    // The 110 is 50 above the list for the title, a 10-point strip and the 50-point button; the
    // frames further down rely on the same split.
    const CGFloat height = list + 110;
    contentView = make<UIView>(CGRect{0, screen.height - height, screen.width, height});
    contentView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(contentView);

    titleLabel = make<UILabel>(CGRect{0, 15, screen.width, 20});
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->textColor = UIColor::grayColor();
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setText(title);
    contentView->addSubview(titleLabel);

    scrollView = make<UIScrollView>(CGRect{0, 50, screen.width, list});
    scrollView->setBackgroundColor(UIColor::clearColor());
    // A larger content size is what lets the list scroll, so it is set only when the list was cut.
    if (list < full) scrollView->setContentSize({screen.width, full});
    contentView->addSubview(scrollView);
    // Items are 20 high at a 50-point pitch, starting at 10, 60 and 110. The tap recognizer sits
    // on the item itself, so the gaps between items do not select.
    for (size_t i = 0; i < choices.size(); ++i) {
        auto item = make<IMActionSheetItem>(CGRect{0, 10 + kChoiceHeight * static_cast<CGFloat>(i), screen.width, 20}, choices[i],
                                            static_cast<long>(i) == curIndex);
        // Weak because the sheet owns its items through selectItemArray; a strong reference back
        // would form a cycle.
        item->delegate = weakSelf<IMActionSheet>();
        selectItemArray.push_back(item);
        scrollView->addSubview(item);
    }
    auto strip = make<UIView>(CGRect{0, height - 60, screen.width, 10});
    strip->setBackgroundColor(UIColor_VXCommon::vx_grey_200());  // #ebeced
    contentView->addSubview(strip);
    cancelBtn = popupButton({0, height - 50, screen.width, 50}, "取消", UIColor::grayColor(), &IMPopup::cancelBtnAction);
    contentView->addSubview(cancelBtn);
    attach();
}

void IMActionSheet::cancelBtnAction() { detachThen(userCancelBlock); }

// Matches by reference, not by text, so two choices with equal titles still give different
// indexes. An item that is not in the array gives -1.
void IMActionSheet::actionSheetHitItem(const Ref<IMActionSheetItem>& item) {
    auto it = std::find(selectItemArray.begin(), selectItemArray.end(), item);
    const long index = it == selectItemArray.end() ? -1 : static_cast<long>(it - selectItemArray.begin());
    // The closure handed to detachThen holds its own copies of the block and index, so it needs
    // nothing from the sheet when it runs.
    auto select = userSelectBlock;
    detachThen([select, index] {
        if (select) select(index);
    });
}
