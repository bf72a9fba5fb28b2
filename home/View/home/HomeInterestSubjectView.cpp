/*
 * Builds its buttons and separator lines once, on first use, and afterwards only refills them.
 * setItems stores the subjects, places the buttons and sets their titles, either at once or
 * through a two-step animation. A button's tag ties a tap back to a position in the stored list,
 * and that position goes to the weakly held delegate. Layout passes move only the vertical lines;
 * the buttons get their frames from setItems and follow later width changes through their
 * autoresizing masks.
 */
#include "home/View/home/HomeInterestSubjectView.h"

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

const std::vector<Ref<UIButton>>& HomeInterestSubjectView::btns() {
    if (!btns_.empty()) return btns_;
    CGFloat w = bounds().size.width, h = bounds().size.height, px = HomeMetrics::pixel();
    for (long k = 0; k < kSlots; ++k) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->tag = kTagBase + k;
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
        b->autoresizingMask =
            UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleRightMargin;
        b->addTarget(self<HomeInterestSubjectView>(), &HomeInterestSubjectView::buttonTapped, UIControlEventTouchUpInside);
        addSubview(b);
        btns_.push_back(b);
    }
    // The lines are added after the buttons so that they stay visible over a highlighted button's
    // grey background.
    for (CGFloat y : {40.0, 80.0}) {
        auto line = make<UIView>(CGRect{0, y, w, px});
        line->setBackgroundColor(vx_grey_200());
        line->autoresizingMask = UIViewAutoresizingFlexibleWidth;
        addSubview(line);
    }
    // These x values last only until layoutSubviews spreads the lines over quarters of the actual
    // width.
    verticalLine1 = make<UIView>(CGRect{40, 0, px, h});
    verticalLine2 = make<UIView>(CGRect{80, 0, px, h});
    verticalLine3 = make<UIView>(CGRect{120, 0, px, h});
    for (auto& line : {verticalLine1, verticalLine2, verticalLine3}) {
        line->setBackgroundColor(vx_grey_200());
        addSubview(line);
    }
    return btns_;
}

void HomeInterestSubjectView::layoutSubviews() {
    UIView::layoutSubviews();
    // A layout pass can come before btns() has run, when there are no lines to move yet.
    if (!verticalLine1) return;
    CGFloat w = bounds().size.width, h = bounds().size.height, px = HomeMetrics::pixel();
    verticalLine1->setFrame({w / 4, 0, px, h});
    verticalLine2->setFrame({w / 2, 0, px, h});
    verticalLine3->setFrame({3 * w / 4, 0, px, h});
}

std::string HomeInterestSubjectView::titleAt(size_t k) const {
    if (k >= items_.size() || !items_[k]->subjectModel) return "";
    return items_[k]->subjectModel->title.value_or("");
}

void HomeInterestSubjectView::setItems(const std::vector<Ref<HomeInterestSubjectItem>>& items, bool aniamted) {
    // Pointers are compared, so the same item objects in the same order count as unchanged even if
    // their contents differ. hasItems_ lets a first, empty set through, which still has to build
    // the blank grid.
    if (hasItems_ && items == items_) return;
    hasItems_ = true;
    items_ = items;
    const auto& buttons = btns();
    CGFloat w = bounds().size.width;
    animateCount = kSlots;
    for (size_t k = 0; k < buttons.size(); ++k) {
        auto b = buttons[k];
        // The quotient gives the row and the remainder the column: at a width of 320, k = 5 lands
        // at x 80, y 40.
        CGRect place{w / 4 * static_cast<CGFloat>(k % 4), 40 * static_cast<CGFloat>(k / 4), w / 4, 40};
        b->setFrame(place);
        b->setEnabled(k < items_.size());
        if (!aniamted) {
            b->setTitle(titleAt(k), UIControlStateNormal);
            b->setAlpha(1);
            continue;
        }
        Weak<HomeInterestSubjectView> weak = self<HomeInterestSubjectView>();
        std::string title = titleAt(k);
        // Rows start 0.1 s apart, so k = 9 waits 0.2 s. The old title fades out while sliding 15
        // points left; the new one is set while the button is transparent and then fades in at its
        // proper place.
        UIView::animateWithDuration(
            0.3, 0.1 * static_cast<double>(k / 4), UIViewAnimationOptionBeginFromCurrentState,
            [b, place] {
                b->setAlpha(0);
                b->setFrame({place.origin.x - 15, place.origin.y, place.size.width, place.size.height});
            },
            [b, place, title, weak](bool finished) {
                if (!finished) return;
                b->setAlpha(0);
                b->setFrame(place);
                b->setTitle(title, UIControlStateNormal);
                UIView::animateWithDuration(
                    0.3, 0, UIViewAnimationOptionBeginFromCurrentState, [b] { b->setAlpha(1); },
                    [weak](bool done) {
                        // Holding the view weakly lets it be released in mid-animation; the count
                        // is then simply left alone.
                        auto me = weak.lock();
                        if (done && me && me->animateCount > 0) --me->animateCount;
                    });
            });
    }
    if (!aniamted) animateCount = 0;
}

void HomeInterestSubjectView::buttonTapped(const Ref<UIButton>& button) {
    auto index = static_cast<unsigned long>(button->tag - kTagBase);
    if (index >= items_.size()) return;
    if (auto d = delegate.lock()) d->homeInterestSubjectViewDidSelectAtIndex(index);
}
