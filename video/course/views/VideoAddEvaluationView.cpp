/*
 * Builds the evaluation form in code and passes the user's actions on to a weakly held delegate.
 * didInit creates the views and binds the buttons and the tap on the text to methods of the view.
 * That tap hands the current text to the delegate; an edited text comes back through
 * updateViewWithText, which resizes and scrolls the text area. Sending reads the text and the
 * stars from their controls and the anonymity flag from the field that the check box sets. Closing
 * slides the view away before the delegate hears of it.
 */
#include "video/course/views/VideoAddEvaluationView.h"

#include <algorithm>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kPlaceholder = "快写下你的评价吧";
constexpr CGFloat kPanelHeight = 173, kBarHeight = 44;

Ref<UIView> line(CGRect frame, const Ref<UIColor>& colour) {
    auto v = make<UIView>(frame);
    v->setBackgroundColor(colour);
    return v;
}

// An empty text counts as blank too, since all_of is true for an empty range. Just these four
// ASCII characters are tested, so a full-width space makes a text non-blank.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
}  // namespace

// The bar is 230 wide on a 320-point screen and grows in proportion at scale 3, or at scale 2 with
// a height of 667: a width of 375 gives 375 / 320 * 230, about 269.5. Other screens get the fixed
// 230.
CGFloat VideoAddEvaluationView::ratingBarWidth() {
    auto screen = UIScreen::mainScreen();
    const CGFloat scale = screen->scale(), s = screen->bounds().size.width, h = screen->bounds().size.height;
    return scale == 3 || (scale == 2 && h == 667) ? s / 320 * 230 : 230;
}

void VideoAddEvaluationView::didInit() {
    UIView::didInit();
    auto me = self<VideoAddEvaluationView>();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    evaluateView = make<UIScrollView>(bounds());
    evaluateView->bounces = false;
    evaluateView->setBackgroundColor(UIColor::whiteColor());
    addSubview(evaluateView);
    auto inner = make<UIScrollView>(bounds());
    inner->bounces = false;
    inner->setBackgroundColor(vx_grey_100());
    evaluateView->addSubview(inner);

    auto panel = make<UIView>(CGRectMake(0, 0, w, kPanelHeight));
    panel->setBackgroundColor(UIColor::whiteColor());
    inner->addSubview(panel);
    auto heading = make<UILabel>(CGRectMake(0, 14, w, 15));
    heading->setText("发表评价");
    heading->setFont(UIFont::systemFontOfSize(14));
    heading->textColor = vx_grey_400();
    heading->textAlignment = NSTextAlignmentCenter;
    panel->addSubview(heading);
    closeBtn = make<UIButton>(CGRectMake(w - 50, 0, 40, 40));
    closeBtn->setImage(UIImage::imageNamed("ic_learnheadline_delete_n"), UIControlStateNormal);
    closeBtn->addTarget(me, &VideoAddEvaluationView::hideEvaluateView, UIControlEventTouchUpInside);
    panel->addSubview(closeBtn);
    // The vertical positions chain from here: the heading ends at 29, this line lies at 43.5, the
    // stars span 53 to 78, the next line lies at 87.5 and the text area spans 93 to 168, which
    // leaves 5 points of the 173-point panel. Changing one height moves what follows, but not
    // kPanelHeight.
    const CGFloat headLine = CGRectGetMaxY(heading->frame()) + 15 - 0.5;
    panel->addSubview(line(CGRectMake(10, headLine, w - 10, 0.5), vx_grey_100()));

    allStarBar = make<RatingBar>(CGRectMake(10, headLine + 0.5 + 9, ratingBarWidth(), 25));
    allStarBar->setBackgroundColor(UIColor::clearColor());
    // Picks up a rating that was set before the bar existed.
    allStarBar->setStarNumber(startNumber_);
    panel->addSubview(allStarBar);
    const CGFloat barLine = CGRectGetMaxY(allStarBar->frame()) + 9.5;
    panel->addSubview(line(CGRectMake(0, barLine, w, 0.5), vx_grey_200()));

    scroView = make<UIScrollView>(CGRectMake(10, barLine + 0.5 + 5, w - 20, kTextFrameHeight));
    scroView->bounces = false;
    panel->addSubview(scroView);
    textView_ = make<UIPlaceHolderTextView>(CGRectMake(0, 0, w - 20, kTextFrameHeight));
    textView_->tag = kTextViewTag;
    textView_->setPlaceholder(std::string(kPlaceholder));
    textView_->setTextViewInsert({0, 0, 0, 0});
    // The text view takes no touches, so a tap on it reaches the recognizer on scroView, and the
    // text is edited elsewhere instead of in place.
    textView_->userInteractionEnabled = false;
    scroView->addSubview(textView_);
    scroView->setContentSize(CGSizeMake(w - 20, kTextFrameHeight));
    scroView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &VideoAddEvaluationView::writeComment));

    auto bar = make<UIView>(CGRectMake(0, kPanelHeight, w, kBarHeight));
    bar->setBackgroundColor(UIColor::whiteColor());
    bar->addSubview(line(CGRectMake(0, 0, w, 0.5), vx_grey_200()));
    anonymityBtn = make<UIButton>(CGRectMake(15, 12, 20, 20));
    anonymityBtn->setImage(UIImage::imageNamed("ic_check_nor_n"), UIControlStateNormal);
    anonymityBtn->setImage(UIImage::imageNamed("ic_check_press_n"), UIControlStateSelected);
    anonymityBtn->addTarget(me, &VideoAddEvaluationView::isAnonymityBtnAction, UIControlEventTouchUpInside);
    bar->addSubview(anonymityBtn);
    auto anonymous = make<UILabel>(CGRectMake(43, 15, 100, 14));
    anonymous->setText("匿名评价");
    anonymous->setFont(UIFont::systemFontOfSize(14));
    anonymous->textColor = vx_grey_600();
    bar->addSubview(anonymous);
    inner->addSubview(bar);

    doneBtn = make<UIButton>(CGRectMake(10, CGRectGetMaxY(bar->frame()) + 20, w - 20, 44));
    doneBtn->setBackgroundImage(UIImage::imageNamed("btn_orange_normal.png")->resizableImageWithCapInsets({7, 7, 7, 7}),
                                UIControlStateNormal);
    doneBtn->setTitle(std::string("发表评价"), UIControlStateNormal);
    doneBtn->addTarget(me, &VideoAddEvaluationView::doneBtnPressed, UIControlEventTouchUpInside);
    inner->addSubview(doneBtn);

    const CGFloat contentHeight = std::max(h, CGRectGetMaxY(doneBtn->frame()) + 30);
    // The inner view becomes as tall as its content, so it has nothing to scroll itself and
    // evaluateView does the scrolling. The button ends at 281, so the content is at least 311
    // high; a taller view is filled to its full height.
    inner->setFrame(CGRectMake(0, 0, w, contentHeight));
    inner->setContentSize(CGSizeMake(w, contentHeight));
    evaluateView->setContentSize(CGSizeMake(w, contentHeight));
}

void VideoAddEvaluationView::setStartNumber(int64_t stars) {
    // Kept even while there is no bar, because didInit reads it later. A rating changed on the bar
    // itself is not written back here; doneBtnPressed asks the bar.
    startNumber_ = stars;
    if (allStarBar) allStarBar->setStarNumber(long(stars));
}

void VideoAddEvaluationView::updateViewWithText(const std::string& given) {
    const bool blank = isBlank(given);
    const std::string text = blank ? std::string() : given;
    textView_->setPlaceholder(blank ? std::string(kPlaceholder) : std::string());
    textView_->setText(text);
    // Lays the text view out before the width of its inner view is used for measuring.
    textView_->layoutIfNeeded();
    const CGFloat width = scroView->bounds().size.width;
    auto tv = textView_->textView();
    // Measured 2 points narrower than the inner text view, with a height that is in effect
    // unlimited, plus 22 points of room. A text 60 high gives 82, which exceeds 75, so the content
    // becomes 82 high and is scrolled by 7 to show its end. A text 53 high gives exactly 75 and
    // still fits.
    const CGFloat h =
        NSString_Drawing::sizeWithFont(text, tv->font(), CGSizeMake(tv->frame().size.width - 2, 1e9)).height + 2 + 20;
    if (h > kTextFrameHeight) {
        textView_->setFrame(CGRectMake(0, 0, width, h));
        textView_->setBackgroundColor(UIColor::whiteColor());
        scroView->setContentSize(CGSizeMake(width, h));
        scroView->setContentOffset(CGPointMake(0, h - kTextFrameHeight));
    } else {
        // Goes back to the top, since a longer text shown earlier may have left the area scrolled.
        scroView->setContentOffset(CGPointMake(0, 0));
        textView_->setFrame(CGRectMake(0, 0, width, kTextFrameHeight));
        scroView->setContentSize(CGSizeMake(width, kTextFrameHeight));
    }
    textView_->layoutIfNeeded();
    scroView->setBackgroundColor(UIColor::whiteColor());
}

void VideoAddEvaluationView::dissmiss() { hideEvaluateView(nullptr); }

void VideoAddEvaluationView::hideEvaluateView(const Ref<NSObject>&) {
    // The animation blocks hold the view weakly, so a running animation does not keep it alive.
    Weak<VideoAddEvaluationView> weak = weakSelf<VideoAddEvaluationView>();
    CGRect down = frame();
    down.origin.y += down.size.height;
    UIView::animateWithDuration(
        0.5,
        [weak, down] {
            if (auto me = weak.lock()) me->setFrame(down);
        },
        [weak](bool) {
            // The strong reference lasts to the end of the block, so the view survives its removal
            // from the superview even if that held the last other reference, and can still be
            // passed to the delegate.
            auto me = weak.lock();
            if (!me) return;
            me->removeFromSuperview();
            if (auto d = me->delegate.lock()) d->dissmissWith(me);
        });
}

void VideoAddEvaluationView::doneBtnPressed(const Ref<NSObject>&) {
    textView_->layoutIfNeeded();
    // The text goes out as it is, even when empty. If the delegate is gone, the press does
    // nothing.
    if (auto d = delegate.lock())
        d->sendEvaluateInfoWith(self<VideoAddEvaluationView>(), textView_->text(), allStarBar->starNumber(), anonymity == 1);
}

void VideoAddEvaluationView::isAnonymityBtnAction(const Ref<NSObject>&) {
    // The button's selected state is flipped first and the field is then derived from it, so the
    // two agree after each tap.
    anonymityBtn->setSelected(!anonymityBtn->isSelected());
    anonymity = anonymityBtn->isSelected() ? 1 : 0;
}

void VideoAddEvaluationView::writeComment() {
    textView_->layoutIfNeeded();
    if (auto d = delegate.lock()) d->tapEvaluateTextWith(self<VideoAddEvaluationView>(), textView_->text());
}
