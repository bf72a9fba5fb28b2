/*
 * Builds a card over a full-size layer, fades the layer in, and takes everything away again on
 * dismissal. didInit() creates the views and registers for logout; showInView() then picks the
 * host, stores the closure and starts the fade. Button, layer tap and logout all end in
 * dissmiss(), where a flag lets only the first one through. The closure runs as soon as dismissal
 * starts, while the view itself stays until the fade has ended.
 */
#include "schedule/timetable/NonReserveClassView.h"

#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "ui/base/detail/WidgetKit.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/models/LessonStatus.h"

namespace {
constexpr CGSize kNonReserveCard{260, 250};
constexpr double kNonReserveFade = 0.2;
}  // namespace

// Covers a pop-up that is removed from its host without passing through dissmiss().
NonReserveClassView::~NonReserveClassView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void NonReserveClassView::didInit() {
    UIView::didInit();
    auto me = self<NonReserveClassView>();
    NSNotificationCenter::defaultCenter()->addObserver(me, &NonReserveClassView::loginOutAction, kAppLoginOutNotification);
    backgroundView = make<UIView>(bounds());
    // Starts fully transparent so that showInView() has something to fade from.
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0));
    // The recognizer sits on the layer and not on the whole pop-up, so a tap on the card, which is
    // a sibling above it, does not dismiss.
    backgroundView->addGestureRecognizer(make<UITapGestureRecognizer>(me, &NonReserveClassView::closeButtonAction));
    addSubview(backgroundView);
    // Centred from the bounds at creation, so the pop-up must be made with its final size: in a
    // 320 × 568 host the card's origin is (30, 159).
    contentView = make<UIView>(CGRectMake((bounds().size.width - kNonReserveCard.width) / 2,
                                          (bounds().size.height - kNonReserveCard.height) / 2, kNonReserveCard.width,
                                          kNonReserveCard.height));
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->cornerRadius = 4;
    addSubview(contentView);
    auto mascot = make<UIImageView>(UIImage::imageNamed("ic_mascot_2"));
    mascot->contentMode = UIViewContentModeScaleAspectFit;
    mascot->setFrame(CGRectMake(20, 20, kNonReserveCard.width - 40, 130));
    contentView->addSubview(mascot);
    auto tip = make<UILabel>(CGRectMake(0, 150, kNonReserveCard.width, 20));
    tip->setText("快查看您的老师约课吧!");
    tip->textColor = LessonStatus::grey();
    tip->setFont(UIFont::systemFontOfSize(14));
    tip->textAlignment = NSTextAlignmentCenter;
    contentView->addSubview(tip);
    seeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Spans y = 190 to 230 on the 250-point card, leaving 20 points below, as at the sides.
    seeButton->setFrame(CGRectMake(20, kNonReserveCard.height - 60, kNonReserveCard.width - 40, 40));
    seeButton->setTitle("查看我的老师", UIControlStateNormal);
    seeButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    seeButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    if (auto image = UIImage::imageNamed("btn_orange_normal"))
        seeButton->setBackgroundImage(image->stretchableImageWithLeftCapWidth(4, 4), UIControlStateNormal);
    seeButton->addTarget(me, &NonReserveClassView::seeMyTeacherBtnAction, UIControlEventTouchUpInside);
    contentView->addSubview(seeButton);
}

Ref<NonReserveClassView> NonReserveClassView::showInView(const Ref<UIView>& view, std::function<void()> dissmiss) {
    // Without a view the application window is the host. If that is missing too, the pop-up is
    // returned with a zero frame and attached to nothing.
    Ref<UIView> host = view ? view : std::static_pointer_cast<UIView>(WidgetKit::applicationWindow());
    auto popup = make<NonReserveClassView>(host ? host->bounds() : CGRectZero);
    popup->nonReserveClassBlock = std::move(dissmiss);
    if (host) host->addSubview(popup);
    auto layer = popup->backgroundView;
    UIView::animateWithDuration(
        kNonReserveFade, 0, UIViewAnimationOptionBeginFromCurrentState,
        [layer] { layer->setBackgroundColor(UIColor::colorWithWhite(0, 0.3)); }, nullptr);
    return popup;
}

void NonReserveClassView::dissmiss() {
    if (dismissing_) return;
    dismissing_ = true;
    // A logout during the fade no longer needs to reach this view.
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The strong reference held by the animation blocks keeps the pop-up alive until it has been
    // removed.
    auto me = self<NonReserveClassView>();
    UIView::animateWithDuration(
        kNonReserveFade, [me] { me->backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0)); },
        [me](bool) { me->removeFromSuperview(); });
    if (nonReserveClassBlock) nonReserveClassBlock();
}

void NonReserveClassView::seeMyTeacherBtnAction() { dissmiss(); }
void NonReserveClassView::closeButtonAction() { dissmiss(); }
void NonReserveClassView::loginOutAction(const NSNotification&) { dissmiss(); }
