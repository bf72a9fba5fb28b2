/*
 * Puts a centred card over a dimmed host view and sends its buttons and the logout notification
 * through one dismissal path. showInView creates the popup, stores the closure and fades in the
 * backdrop; it reads backgroundView right after make, so didInit must have built the subviews by
 * then. The two teacher buttons go through open, which dismisses first and then pushes onto the
 * navigation stack of the controller given to setViewController. dismissing_ makes the dismissal
 * happen once, whichever trigger comes first.
 */
#include "me/NonTeacherView.h"

#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/detail/WidgetKit.h"

namespace {
constexpr CGSize kNonTeacherCard{260, 200};
constexpr double kNonTeacherFade = 0.2;

Ref<UIButton> cardButton(const std::string& title, CGRect frame) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame(frame);
    b->setTitle(title, UIControlStateNormal);
    b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // Caps of 4 points keep the corners of the bitmap unstretched while its middle fills the
    // button's frame.
    if (auto image = UIImage::imageNamed("btn_orange_normal"))
        b->setBackgroundImage(image->stretchableImageWithLeftCapWidth(4, 4), UIControlStateNormal);
    return b;
}
}  // namespace

NonTeacherView::~NonTeacherView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void NonTeacherView::didInit() {
    UIView::didInit();
    auto me = self<NonTeacherView>();
    // The observer's block holds the popup weakly, so the block does not keep it alive, and a
    // logout that finds it gone does nothing.
    Weak<NonTeacherView> weak = me;
    NSNotificationCenter::defaultCenter()->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto v = weak.lock()) v->dissmiss();
        },
        kAppLoginOutNotification);
    backgroundView = make<UIView>(bounds());
    // Starts fully transparent so that showInView can animate it to 0.3. The dimming lives in this
    // view's colour, not in the popup's alpha, so the card itself stays opaque during both fades.
    backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0));
    addSubview(backgroundView);
    // In a 320 by 568 host the card's origin is (30, 184).
    contentView = make<UIView>(CGRectMake((bounds().size.width - kNonTeacherCard.width) / 2,
                                          (bounds().size.height - kNonTeacherCard.height) / 2, kNonTeacherCard.width,
                                          kNonTeacherCard.height));
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->cornerRadius = 4;
    addSubview(contentView);
    auto text = make<UILabel>(CGRectMake(20, 40, kNonTeacherCard.width - 40, 40));
    text->setText("寻找适合自己的老师为您安排课程");
    text->setNumberOfLines(0);
    text->textAlignment = NSTextAlignmentCenter;
    text->setFont(UIFont::systemFontOfSize(14));
    text->textColor = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    contentView->addSubview(text);
    searchButton = cardButton("搜索老师", CGRectMake(20, 100, kNonTeacherCard.width - 40, 36));
    searchButton->addTarget(me, &NonTeacherView::searchTeacherAction, UIControlEventTouchUpInside);
    contentView->addSubview(searchButton);
    findButton = cardButton("快速帮你找老师", CGRectMake(20, 146, kNonTeacherCard.width - 40, 36));
    findButton->addTarget(me, &NonTeacherView::findTeacherAction, UIControlEventTouchUpInside);
    contentView->addSubview(findButton);
    closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    closeButton->setFrame(CGRectMake(kNonTeacherCard.width - 34, 0, 34, 34));
    closeButton->setImage(UIImage::imageNamed("ic_close"), UIControlStateNormal);
    closeButton->addTarget(me, &NonTeacherView::closeAction, UIControlEventTouchUpInside);
    contentView->addSubview(closeButton);
}

Ref<NonTeacherView> NonTeacherView::showInView(const Ref<UIView>& view, std::function<void()> dissmiss) {
    // With neither a view nor a window the popup is still built, with a zero frame, and returned
    // without being added anywhere.
    Ref<UIView> host = view ? view : std::static_pointer_cast<UIView>(WidgetKit::applicationWindow());
    auto popup = make<NonTeacherView>(host ? host->bounds() : CGRectZero);
    popup->block_ = std::move(dissmiss);
    if (host) host->addSubview(popup);
    auto layer = popup->backgroundView;
    UIView::animateWithDuration(kNonTeacherFade, [layer] { layer->setBackgroundColor(UIColor::colorWithWhite(0, 0.3)); });
    return popup;
}

void NonTeacherView::dissmiss() {
    // A logout or a second tap during the fade ends here, so the closure cannot run twice.
    if (dismissing_) return;
    dismissing_ = true;
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The strong reference held by the animation blocks keeps the popup alive until the completion
    // has taken it out of its superview.
    auto me = self<NonTeacherView>();
    UIView::animateWithDuration(
        kNonTeacherFade, [me] { me->backgroundView->setBackgroundColor(UIColor::colorWithWhite(0, 0)); },
        [me](bool) { me->removeFromSuperview(); });
    // Runs as soon as the fade has been requested and does not wait for its completion, so the
    // closure must not count on the popup having left the host.
    if (block_) block_();
}

void NonTeacherView::open(const Ref<UIViewController>& screen) {
    // Locked before dissmiss because the closure run there may release the controller. The popup
    // closes even when there turns out to be nothing to push.
    auto controller = viewController_.lock();
    dissmiss();
    if (!screen || !controller) return;
    auto nav = controller->navigationController();
    if (!nav) return;
    // Has to be set before the push, which is when the navigation controller reads it.
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}

void NonTeacherView::searchTeacherAction() { open(kSearchViewController.make(0, std::nullopt, std::nullopt, nullptr, Json())); }
void NonTeacherView::findTeacherAction() { open(kLookingForTeacherViewController.make()); }
void NonTeacherView::closeAction() { dissmiss(); }
