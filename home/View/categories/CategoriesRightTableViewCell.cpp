/*
 * Lays subjects out as a ruled grid of three columns, either in full or cut to kCollapsedPlaces
 * with an arrow in the last place. setDataArray rebuilds the grid from a pool of buttons, and each
 * button's tag carries its place to the two tap handlers. isSelect is read both during layout and
 * on taps, so changing it calls for another setDataArray.
 */
#include "home/View/categories/CategoriesRightTableViewCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

void CategoriesRightTableViewCell::setDataArray(const std::vector<Ref<SubjectModel>>& subjects) {
    reloadArray = subjects;
    // The pool only grows; a shorter list leaves the spare buttons unused and out of the view.
    while (btnArray.size() < subjects.size()) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
        b->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->titleLabel()->adjustsFontSizeToFitWidth = true;
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        // One connection of each kind per button, made once: the handlers tell the places apart
        // by the tag, so a reused button never gains a second handler.
        b->addTarget(self<CategoriesRightTableViewCell>(), &CategoriesRightTableViewCell::BtnClick, UIControlEventTouchUpInside);
        b->addTarget(self<CategoriesRightTableViewCell>(), &CategoriesRightTableViewCell::reloadMore,
                     UIControlEventTouchUpInside);
        btnArray.push_back(b);
    }
    const auto old = contentView()->subviews();
    for (auto& v : old) v->removeFromSuperview();
    const long count = static_cast<long>(subjects.size());
    const long n = isSelect ? count : std::min(count, kCollapsedPlaces);
    const CGFloat S = UIScreen::mainScreen()->bounds().size.width;
    // On a 375 point screen the three columns share 375 - 75 - 20 = 280 points, the same width as
    // the horizontal lines (S - 95).
    const CGFloat w = (S - 75 - 20) / 3, m = 10;
    for (long i = 0; i < n; ++i) {
        auto b = btnArray[static_cast<size_t>(i)];
        // A reused button may still carry the arrow from a collapsed layout.
        b->setImage(nullptr, UIControlStateNormal);
        // Place 4, for example, lands in column 1 of row 1.
        b->setFrame({m + w * static_cast<CGFloat>(i % 3), static_cast<CGFloat>(i / 3) * kLineHeight, w, kLineHeight});
        b->tag = kTagBase + i;
        // Applies even when the count equals kCollapsedPlaces: the last subject then shows only
        // once expanded.
        if (i == kCollapsedPlaces - 1 && !isSelect) {
            b->setImage(UIImage::imageNamed("ic_arrow_down_gray_n"), UIControlStateNormal);
            b->setTitle(std::string(), UIControlStateNormal);
        } else {
            b->setTitle(subjects[static_cast<size_t>(i)]->name.value_or(""), UIControlStateNormal);
        }
        contentView()->addSubview(b);
    }
    const long r = cellNumberForHeight(n);
    for (int k = 0; k < 4; ++k) {
        // The fourth line is pulled back by its own width to stay inside the grid; the last
        // horizontal line is treated likewise.
        auto line = make<UIView>(CGRect{m + w * k - (k == 3 ? 0.5 : 0), 0, 0.5, r * kLineHeight});
        line->setBackgroundColor(vx_grey_300());
        contentView()->addSubview(line);
    }
    for (long j = 0; j <= r; ++j) {
        auto line = make<UIView>(CGRect{m, kLineHeight * static_cast<CGFloat>(j) - (j == r ? 0.5 : 0), S - 95, 0.5});
        line->setBackgroundColor(vx_grey_300());
        contentView()->addSubview(line);
    }
}

void CategoriesRightTableViewCell::BtnClick(const Ref<UIButton>& button) {
    const long index = button->tag - kTagBase;
    // Both handlers fire on every tap; this test and the one in reloadMore are opposites, so only
    // one of them acts.
    if (!isSelect && index == kCollapsedPlaces - 1) return;
    if (index < 0 || index >= static_cast<long>(reloadArray.size())) return;
    if (sendDataBlock) sendDataBlock(reloadArray[static_cast<size_t>(index)]);
}

void CategoriesRightTableViewCell::reloadMore(const Ref<UIButton>& button) {
    if (isSelect || button->tag - kTagBase != kCollapsedPlaces - 1) return;
    if (reloadMoreBlock) reloadMoreBlock();
}
