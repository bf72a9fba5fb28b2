/*
 * Draws a row with a title, a summary and an arrow that unfolds to show a content area beneath. A
 * tap goes through setIsFold to animateFold, which changes the row's own height along with the
 * content's and reports the new height to the delegate, so the surroundings can adjust. Folding
 * can be switched on automatically when the summary is too long for its space. The setters use the
 * subviews made in didInit, so that must run first.
 */
#include "ui/widgets/labels/ComboLabel.h"

#include <cmath>

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"

namespace {
Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
}  // namespace

ComboLabel::ComboLabel(CGRect frame) : UIView(frame) {}

void ComboLabel::didInit() {
    UIView::didInit();
    const CGFloat w = frame().size.width, h = frame().size.height;
    titleLabel_ = make<UILabel>(CGRectMake(10, 0, 100, h));
    titleLabel_->textAlignment = NSTextAlignmentLeft;
    titleLabel_->setFont(UIFont::systemFontOfSize(14));
    titleLabel_->textColor = rgb(156, 156, 156);
    addSubview(titleLabel_);
    arrowView_ = make<UIImageView>(UIImage::imageNamed("ic_arrow_down_gray_n.png"));
    CGSize arrow = arrowView_->frame().size;
    arrowView_->setFrame(CGRectMake(w - 10 - arrow.width, (h - arrow.height) / 2, arrow.width, arrow.height));
    addSubview(arrowView_);
    // The summary fills the gap between title and arrow, so both must be placed first. In a
    // 320-wide row with a 12-wide arrow, the arrow sits at 298 and the summary runs from 120 for
    // 178 points.
    const CGFloat summaryX = CGRectGetMaxX(titleLabel_->frame()) + 10;
    summaryLabel_ = make<UILabel>(CGRectMake(summaryX, 0, arrowView_->frame().origin.x - summaryX, h));
    summaryLabel_->textAlignment = NSTextAlignmentLeft;
    summaryLabel_->setFont(UIFont::systemFontOfSize(14));
    summaryLabel_->textColor = rgb(51, 51, 51);
    addSubview(summaryLabel_);
    bottomLine_ = UIView_line::lineWithColor(rgb(229, 229, 229), CGRectMake(0, h - 0.5, w, 0.5));
    addSubview(bottomLine_);
    addGestureRecognizer(make<UITapGestureRecognizer>(self<ComboLabel>(), &ComboLabel::tapped));
}

// Built on first use with no height, and clipped, so its subviews stay hidden until animateFold
// opens it. Its top comes from the row's height at that moment, so the first call belongs before
// the row grows; animateFold itself keeps to that order.
const Ref<UIView>& ComboLabel::contentView() {
    if (!contentView_) {
        const CGFloat w = frame().size.width, h = frame().size.height;
        contentView_ = make<UIView>(CGRectMake(10, h - 5, w - 20, 0));
        contentView_->setClipsToBounds(true);
        addSubview(contentView_);
    }
    return contentView_;
}

void ComboLabel::setFoldTitle(const std::string& title) {
    foldTitle_ = title;
    titleLabel_->setText(title);
    CGRect t = titleLabel_->frame();
    // The title shrinks or grows to its text and the summary takes the rest. With the arrow at
    // 298, a 56-wide title ends at 66, so the summary starts at 76 and is 298 - 10 - 76 = 212
    // wide.
    t.size.width = UILabel_utils::labelLength(titleLabel_);
    titleLabel_->setFrame(t);
    CGRect s = summaryLabel_->frame();
    s.origin.x = CGRectGetMaxX(t) + 10;
    s.size.width = arrowView_->frame().origin.x - 10 - s.origin.x;
    summaryLabel_->setFrame(s);
}

void ComboLabel::setSummary(const std::string& summary) {
    summary_ = summary;
    summaryLabel_->setText(summary);
    // Compares the text with the width the summary has now, which setFoldTitle changes, so set the
    // title before the summary.
    if (isAutoFoldEnabled_)
        setFoldEnabled(UILabel_utils::labelLength(summaryLabel_, summary) > summaryLabel_->frame().size.width);
}

void ComboLabel::setFoldEnabled(bool enabled) {
    foldEnabled_ = enabled;
    // This stops touches for the whole row, including the content area, not just the fold tap.
    userInteractionEnabled = enabled;
    arrowView_->setHidden(!enabled);
}

void ComboLabel::setIsAutoFoldEnabled(bool enabled) {
    isAutoFoldEnabled_ = enabled;
    // Setting the same summary again runs the length check at once. Turning the automatic mode off
    // leaves the last fold setting in place.
    setSummary(summary_);
}

void ComboLabel::tapped() {
    if (foldEnabled_) setIsFold(!isFold_);
}

void ComboLabel::setIsFold(bool fold) {
    // A repeated call must stop here, or the row's height would change a second time.
    if (fold == isFold_) return;
    isFold_ = fold;
    animateFold(fold);
}

void ComboLabel::animateFold(bool fold) {
    Weak<ComboLabel> weak = weakSelf<ComboLabel>();
    double height = 0;
    // The first block writes height by reference and the delegate call below reads it, which works
    // because UIKit runs the animations block before animateWithDuration returns.
    UIView::animateWithDuration(
        kAnimationDuration,
        [&] {
            const Ref<UIView>& content = contentView();
            CGRect c = content->frame();
            CGRect f = frame();
            if (fold) {
                summaryLabel_->setHidden(false);
                // Puts back the folded title and fits the summary around it again, since unfolding
                // replaced the title text.
                setFoldTitle(foldTitle_);
                c.size.height = 0;
                f.size.height -= contentViewHeight;
            } else {
                titleLabel_->setText(unFoldTitle);
                summaryLabel_->setHidden(true);
                c.size.height = contentViewHeight;
                // Folding subtracts the same field, so contentViewHeight must not change while the
                // row is open: 44 + 120 = 164 returns to 44 only with the same 120.
                f.size.height += contentViewHeight;
            }
            content->setFrame(c);
            setFrame(f);
            bottomLine_->setFrame(CGRectMake(0, f.size.height - 0.5, f.size.width, 0.5));
            height = f.size.height;
        },
        [weak, fold](bool) {
            if (auto me = weak.lock())
                me->arrowView_->setTransform(fold ? CGAffineTransformIdentity : CGAffineTransformMakeRotation(M_PI));
        });
    // Sent as the animation starts, with the final height, so the delegate can move its own layout
    // at the same time. The arrow turns only once the animation has ended.
    if (auto d = delegate.lock()) d->comboLabel_didHeightChanged(self<ComboLabel>(), height);
}
