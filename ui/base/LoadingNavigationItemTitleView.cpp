/*
 * Switches one label between the stored title and the receiving text. startAnimating changes the
 * label but not title_, which is how stopAnimating can bring the title back through setTitle. No
 * flag is kept for layout: layoutSubviews tells the state from the label's text.
 */
#include "ui/base/LoadingNavigationItemTitleView.h"

#include <cmath>

#include "ui/base/detail/BarTitleColor.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr CGFloat kSpinnerGap = 6;
}

void LoadingNavigationItemTitleView::didInit() {
    UIView::didInit();
    const CGSize size = bounds().size;
    indicator_ = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhite);
    indicator_->color = detail::barTitleColor();
    indicator_->setHidden(true);
    addSubview(indicator_);
    // This first frame only starts the label beside the spinner; centreTitle later replaces its x
    // and width but keeps its y and height.
    const CGFloat right = indicator_->frame().origin.x + indicator_->frame().size.width;
    titleLabel_ = make<UILabel>(CGRect{right, 0, size.width - right, size.height});
    titleLabel_->textColor = detail::barTitleColor();
    titleLabel_->setFont(UIFont::systemFontOfSize(18));
    titleLabel_->setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel_);
}

// Rounds down to whole points: in a width of 200, a text of 61.7 gets width 61 and x 69.
void LoadingNavigationItemTitleView::centreTitle() {
    const CGFloat length = std::floor(UILabel_utils::labelLength(titleLabel_, titleLabel_->text()));
    CGRect frame = titleLabel_->frame();
    frame.origin.x = std::floor((bounds().size.width - length) / 2);
    frame.size.width = length;
    titleLabel_->setFrame(frame);
}

void LoadingNavigationItemTitleView::setTitle(const std::string& title) {
    title_ = title;
    titleLabel_->setText(title);
    centreTitle();
}

void LoadingNavigationItemTitleView::startAnimating() {
    // A repeated call while the spinner runs leaves the layout untouched.
    if (indicator_->isAnimating()) return;
    titleLabel_->setText(kLoadingNavigationReceivingText);
    const CGSize size = bounds().size;
    const CGFloat length = std::floor(UILabel_utils::labelLength(titleLabel_, titleLabel_->text()) + 10);
    const CGFloat w = indicator_->frame().size.width;
    // Centres spinner, gap and text as one group. With width 200, length 70 and a spinner of 20,
    // the group starts at floor(104 / 2) = 52, the spinner's centre is 62 and the label starts at
    // 78, leaving 52 on the right as well.
    indicator_->setCenter(CGPoint{std::floor((size.width - length - w - kSpinnerGap) / 2) + w / 2, size.height / 2});
    CGRect frame = titleLabel_->frame();
    frame.origin.x = indicator_->frame().origin.x + indicator_->frame().size.width + kSpinnerGap;
    frame.size.width = length;
    titleLabel_->setFrame(frame);
    indicator_->startAnimating();
}

void LoadingNavigationItemTitleView::stopAnimating() {
    indicator_->stopAnimating();
    setTitle(title_);
}

void LoadingNavigationItemTitleView::layoutSubviews() {
    UIView::layoutSubviews();
    // The receiving group stays where startAnimating put it.
    if (titleLabel_->text().rfind("收取中", 0) == 0) return;
    centreTitle();
}
