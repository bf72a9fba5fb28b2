#include "routing/NLPullDownRefreshView.h"

#include "platform/uikit/text/UIFont.h"

void NLPullDownRefreshView::didInit() {
    UIView::didInit();
    label = make<UILabel>(CGRectMake(0, 0, frame().size.width, kTriggerHeight));
    label->setFont(UIFont::systemFontOfSize(12));
    label->textColor = UIColor::grayColor();
    label->textAlignment = NSTextAlignmentCenter;
    label->setBackgroundColor(UIColor::clearColor());
    label->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    label->setText(kPullText);
    addSubview(label);
    spinner = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    spinner->setCenter(CGPointMake(frame().size.width / 2, kTriggerHeight / 2));
    spinner->setHidden(true);
    addSubview(spinner);
}

void NLPullDownRefreshView::setupWithOwner_delegate(const Ref<UIScrollView>& owner,
                                                    const Weak<NLPullDownRefreshViewDelegate>& delegate) {
    owner_ = owner;
    delegate_ = delegate;
    if (owner) owner->addSubview(self<UIView>());
}

void NLPullDownRefreshView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) {
    if (!loading_) dragging_ = true;
}

void NLPullDownRefreshView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (loading_ || !dragging_ || !scrollView) return;
    label->setText(pulled(scrollView) >= kTriggerHeight ? kReleaseText : kPullText);
}

void NLPullDownRefreshView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool) {
    if (loading_ || !dragging_) return;
    dragging_ = false;
    if (!scrollView || pulled(scrollView) < kTriggerHeight) return;
    loading_ = true;
    label->setText("");
    spinner->setHidden(false);
    spinner->startAnimating();
    if (auto delegate = delegate_.lock()) delegate->pullDownRefreshDidFinish();
}

void NLPullDownRefreshView::stopLoading() {
    loading_ = false;
    Weak<NLPullDownRefreshView> weak = self<NLPullDownRefreshView>();
    UIView::animateWithDuration(
        0.1, [] {},
        [weak](bool) {
            auto me = weak.lock();
            if (!me) return;
            me->label->setText(kPullText);
            me->setFrame(CGRectMake(0, -kTriggerHeight, me->frame().size.width, 0));
            me->spinner->stopAnimating();
            me->spinner->setHidden(true);
        });
}
