/*
 * Builds a centred box with a title, a scrollable column of options and two buttons, and keeps one
 * option marked. Taps reach userHitItem through the items' weak delegate and move the mark; the
 * caller hears nothing until confirm, which turns the marked item into its position and passes it
 * on after the dialog has gone. selectItemArray owns the items in option order, while
 * curSelectItem merely points at one of them. The array is not cleared on showing, so positions
 * hold for a dialog object shown once.
 */
#include "contacts/dialog/IMSingleSelectDialog.h"

#include <algorithm>
#include <tuple>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void IMSingleSelectDialog::showWithTitle(const std::string& title, const std::vector<std::string>& options,
                                         std::function<void(long)> selectBlock, std::function<void()> cancelBlock) {
    userSelectBlock = std::move(selectBlock);
    userCancelBlock = std::move(cancelBlock);
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat boxWidth = screen.width * 0.75;
    const CGFloat full = kOptionHeight * static_cast<CGFloat>(options.size());
    // The 88 is 44 for the title and 44 for the buttons, so the box takes at most two thirds of
    // the screen. At a height of 600 the limit is 312: ten options need 350 and are cut to 312 in
    // a box of 400, while eight need 280 and fit.
    const CGFloat limit = 2 * screen.height / 3 - 88;
    const CGFloat list = std::min(full, limit);
    const CGFloat height = list + 88;
    contentView = make<UIView>(CGRect{screen.width / 8, (screen.height - list - 88) / 2, boxWidth, height});
    contentView->setBackgroundColor(UIColor_VXCommon::vx_grey_50());
    contentView->layer()->cornerRadius = 5;
    contentView->layer()->masksToBounds = true;
    view()->addSubview(contentView);

    titleLabel = make<UILabel>(CGRect{0, 12, boxWidth, 20});
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->textColor = UIColor::grayColor();
    titleLabel->textAlignment = NSTextAlignmentCenter;
    titleLabel->setText(title);
    contentView->addSubview(titleLabel);

    scrollView = make<UIScrollView>(CGRect{0, 44, boxWidth, list});
    scrollView->setBackgroundColor(UIColor::clearColor());
    // Scrolling is needed only when options were cut off; otherwise the content size is left
    // alone.
    if (full > limit) scrollView->setContentSize({boxWidth, full});
    contentView->addSubview(scrollView);
    for (size_t i = 0; i < options.size(); ++i) {
        auto item = make<IMSelectItem>(CGRect{0, kOptionHeight * static_cast<CGFloat>(i), boxWidth, 20}, options[i]);
        // Weak, since the dialog already owns the item and a strong link back would keep both
        // alive.
        item->delegate = weakSelf<IMSingleSelectDialog>();
        selectItemArray.push_back(item);
        scrollView->addSubview(item);
    }
    // The mark and curSelectItem are set together, as userHitItem relies on them agreeing. With no
    // options, curSelectItem stays empty.
    if (!selectItemArray.empty()) {
        curSelectItem = selectItemArray.front();
        selectItemArray.front()->setItemSelectState(true);
    }
    std::tie(cancelBtn, comfireBtn) = addCancelAndConfirm(contentView, height, 44);
    attach();
}

void IMSingleSelectDialog::userHitItem(const Ref<IMSelectItem>& item) {
    auto current = curSelectItem.lock();
    // Tapping the marked option again leaves it marked, so a choice cannot be cleared by tapping.
    if (!item || item == current) return;
    // The old mark goes before curSelectItem is overwritten; `current` is the strong reference
    // that still reaches the old item.
    if (current) current->setItemSelectState(false);
    curSelectItem = item;
    item->setItemSelectState(true);
}

void IMSingleSelectDialog::cancelBtnAction() { detachThen(userCancelBlock); }

void IMSingleSelectDialog::comfireBtnAction() {
    auto current = curSelectItem.lock();
    auto it = std::find(selectItemArray.begin(), selectItemArray.end(), current);
    // Position 0 stands in when there is no current option, so confirming an empty list also
    // reports 0. With the third option marked, the result is 2.
    const long position = current && it != selectItemArray.end() ? static_cast<long>(it - selectItemArray.begin()) : 0;
    // Block and position are copied into the closure, which therefore uses nothing of the dialog
    // after it is detached.
    auto select = userSelectBlock;
    detachThen([select, position] {
        if (select) select(position);
    });
}
