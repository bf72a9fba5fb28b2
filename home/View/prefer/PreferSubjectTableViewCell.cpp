/*
 * Shows one section as a title over a grid of subject buttons with separator lines. setModel
 * throws away the previous buttons and horizontal lines and builds new ones, while the three
 * vertical lines are made once in didInit and placed again at each layout. A tap flips the
 * button's own look and passes its position to the delegate; the subject's selected flag is read
 * when the grid is built and not written here.
 */
#include "home/View/prefer/PreferSubjectTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

CGFloat PreferSubjectTableViewCell::heightForModel(const Ref<PreferSubjectSectionModel>& section) {
    const long count = section ? static_cast<long>(section->list.size()) : 0;
    // Adding 3 before the division rounds up: 5 subjects give 8 / 4 = 2 rows, so 116. The grid
    // view is 36 shorter than the cell, which leaves exactly 80 for those rows. A null section
    // counts as empty and gives 36.
    return kRowHeight * static_cast<CGFloat>((count + kColumns - 1) / kColumns) + 36;
}

void PreferSubjectTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGRect b = bounds();
    titleLabel = make<UILabel>(CGRect{10, 10, contentView()->bounds().size.width - 20, 16});
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = vx_grey_600();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(titleLabel);
    customContentView = make<UIView>(CGRect{10, 31, b.size.width - 20, b.size.height - 36});
    customContentView->setBackgroundColor(UIColor::whiteColor());
    customContentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView()->addSubview(customContentView);
    // The loop goes over pointers to the members because it assigns them; going over copies would
    // leave the members null.
    for (auto* line : {&verticalLine1, &verticalLine2, &verticalLine3}) {
        *line = make<UIView>(CGRect{0, 0, 1, customContentView->bounds().size.height});
        (*line)->setBackgroundColor(vx_grey_200());
        customContentView->addSubview(*line);
    }
}

void PreferSubjectTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize grid = customContentView->bounds().size;
    long k = 1;
    for (auto& line : {verticalLine1, verticalLine2, verticalLine3}) {
        line->setFrame(CGRect{grid.width * static_cast<CGFloat>(k) / kColumns, 0, 1, grid.height});
        // setModel adds its buttons after these lines exist, so they have to be raised again or
        // the buttons would lie over them.
        customContentView->bringSubviewToFront(line);
        ++k;
    }
}

void PreferSubjectTableViewCell::setModel(const Ref<PreferSubjectSectionModel>& section) {
    model = section;
    titleLabel->setText(section && section->name ? *section->name : std::string());
    for (auto& b : btns) b->removeFromSuperview();
    for (auto& l : horLines) l->removeFromSuperview();
    btns.clear();
    horLines.clear();
    // A null section leaves the cell with an empty title and no buttons, since the old ones are
    // already gone.
    if (!section) return;
    const CGFloat w = customContentView->bounds().size.width;
    auto me = self<PreferSubjectTableViewCell>();
    for (size_t i = 0; i < section->list.size(); ++i) {
        const auto& subject = section->list[i];
        const long n = static_cast<long>(i);
        const CGFloat x = static_cast<CGFloat>(n % kColumns) * w / kColumns;
        const CGFloat y = static_cast<CGFloat>(n / kColumns) * kRowHeight;
        // A line is drawn at the top of each row but the first: 9 subjects give lines at 40 and
        // 80. It goes in at the bottom of the stack, beneath the buttons.
        if (n % kColumns == 0 && n > 0) {
            auto line = make<UIView>(CGRect{0, y, w, 1});
            line->setBackgroundColor(vx_grey_200());
            line->autoresizingMask = UIViewAutoresizingFlexibleWidth;
            customContentView->insertSubview(line, 0);
            horLines.push_back(line);
        }
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        // The extra point makes neighbours overlap. In a grid 300 wide, position 5 sits at x 75, y
        // 40 and measures 76 by 41.
        b->setFrame(CGRect{x, y, w / kColumns + 1, kRowHeight + 1});
        b->tag = kTagBase + n;
        b->setTitle(subject && subject->name ? *subject->name : std::string(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        b->setTitleColor(vx_orange(), UIControlStateHighlighted);
        b->setTitleColor(vx_orange(), UIControlStateSelected);
        b->setSelected(subject && subject->selected);
        b->autoresizingMask =
            UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleRightMargin;
        b->addTarget(me, &PreferSubjectTableViewCell::clickBtn, UIControlEventTouchUpInside);
        customContentView->addSubview(b);
        btns.push_back(b);
    }
    // The layout pass brings the vertical lines back above the buttons just added.
    setNeedsLayout();
}

void PreferSubjectTableViewCell::clickBtn(const Ref<UIButton>& button) {
    if (!button) return;
    // Flipped before the delegate is told, so a delegate that looks the button up through
    // btnAtIndex finds the new state.
    button->setSelected(!button->isSelected());
    if (auto d = delegate.lock())
        d->preferSubjectTableViewCell_didSelectAtIndex(self<PreferSubjectTableViewCell>(), button->tag - kTagBase);
}

Ref<UIButton> PreferSubjectTableViewCell::btnAtIndex(long index) const {
    if (index < 0 || static_cast<size_t>(index) >= btns.size()) return nullptr;
    return btns[static_cast<size_t>(index)];
}
