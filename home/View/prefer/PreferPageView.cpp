/*
 * Shows one page of subjects as outlined buttons that can be ticked, and reports the ticked
 * positions. updateWithTags rebuilds the page from a section, with slotOf computing the frames;
 * tapped flips a button and sends the delegate the full new selection. The order of btns links the
 * two sides: an index handed out refers to the same position in the section's list.
 */
#include "home/View/prefer/PreferPageView.h"

#include <array>

#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UIView+Basic.h"

using namespace UIColor_VXCommon;

namespace {
// Rows of three start at x 5, rows of two at x 48, so both are centred on the page. Twelve
// subjects start with a row of two, any other count with a row of three.
CGRect slotOf(size_t i, size_t count) {
    // The row sizes add up to 12 and 13 places. Index 4 is the third button of the second row when
    // count is 12, but the second button of the second row otherwise.
    static constexpr std::array<size_t, 5> kTwelve{2, 3, 2, 3, 2}, kOther{3, 2, 3, 2, 3};
    const auto& rows = count == 12 ? kTwelve : kOther;
    size_t first = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (i < first + rows[k]) {
            const CGFloat x0 = rows[k] == 3 ? 5 : 48;
            const CGFloat r = HomeMetrics::scaledByWidth(1);
            // The design coordinates are all multiplied by the same width factor, so the pattern
            // keeps its proportions on other screens.
            return CGRect{(x0 + PreferPageView::kColumnPitch * static_cast<CGFloat>(i - first)) * r,
                          PreferPageView::kRowPitch * static_cast<CGFloat>(k) * r, PreferPageView::kTagWidth * r,
                          PreferPageView::kTagHeight * r};
        }
        first += rows[k];
    }
    // Reached when the index lies beyond the last row.
    return CGRectZero;
}
}  // namespace

void PreferPageView::updateWithTags(const Ref<PreferSubjectSectionModel>& section, const Ref<UIColor>& color) {
    UIView_Basic::removeAllSubviews(self<UIView>());
    btns.clear();  // a button's position is always its subject's
    // A null section leaves the page empty, since the old buttons are already gone.
    if (!section) return;
    const CGFloat corner = HomeMetrics::scaledByWidth(kCorner);
    auto filled = UIImage_utils::imageWithColor(color, corner);
    auto me = self<PreferPageView>();
    const size_t count = section->list.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& subject = section->list[i];
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        // A null or nameless subject still gets a button, with an empty title; skipping it would
        // shift the indexes after it.
        b->setTitle(subject && subject->name ? *subject->name : std::string(), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        b->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
        b->setTitleColor(UIColor::whiteColor(), UIControlStateSelected);
        // Pressing a ticked button gives the title its unticked grey; no filled background is set
        // for this combined state.
        b->setTitleColor(vx_grey_500(), UIControlStateSelected | UIControlStateHighlighted);
        b->layer()->borderWidth = 1;
        b->layer()->borderColor = color;
        b->layer()->cornerRadius = corner;
        b->setBackgroundImage(filled, UIControlStateHighlighted);
        b->setBackgroundImage(filled, UIControlStateSelected);
        b->setSelected(false);  // the intro starts every page unticked
        b->addTarget(me, &PreferPageView::tapped, UIControlEventTouchUpInside);
        // Buttons past the laid-out places get no frame but still join btns, which keeps the
        // indexes complete.
        if (i < kLaidOut) b->setFrame(slotOf(i, count));
        addSubview(b);
        btns.push_back(b);
    }
}

void PreferPageView::updateWithAlpha(CGFloat alpha) {
    for (auto& b : btns) b->setAlpha(alpha);
}

// The indexes come out in ascending order, whatever the order of the taps.
std::vector<unsigned long> PreferPageView::selectedIndexes() const {
    std::vector<unsigned long> out;
    for (size_t i = 0; i < btns.size(); ++i)
        if (btns[i]->isSelected()) out.push_back(i);
    return out;
}

void PreferPageView::tapped(const Ref<UIButton>& button) {
    // The flip must come first, because selectedIndexes reads the buttons' current state.
    button->setSelected(!button->isSelected());
    if (auto d = delegate.lock()) d->preferPageView_selectedButtonDidChange(self<PreferPageView>(), selectedIndexes());
}
