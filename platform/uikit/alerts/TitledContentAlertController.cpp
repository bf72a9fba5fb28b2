/*
 * Builds the dimmed wrapper and the box once in loadView, then shows them by placing the box at a
 * starting state and animating it to restingCenter. The window is created by the first showing and
 * dropped by dismiss, so window_ also records whether the alert is up. Showing again before a
 * dismissal reuses it and replays the animation with the new offsets.
 */
#include "platform/uikit/alerts/TitledContentAlertController.h"

#include <cmath>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIScreen.h"

TitledContentAlertController::TitledContentAlertController(std::string title, Ref<UIView> contentView)
    : title_(std::move(title)),
      contentView_(std::move(contentView)) {}

bool TitledContentAlertController::isLandscape() {
    const auto orientation = UIApplication::sharedApplication()->statusBarOrientation();
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

void TitledContentAlertController::loadView() {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    wrapperView = make<UIView>(screen);
    wrapperView->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    // Read before the content is reframed, since its own size sets the box's: 300 by 200 content
    // gives a 300 by 244 box, and no content gives 270 by 44.
    const CGSize content = contentView_ ? contentView_->bounds().size : CGSize{kDefaultContentWidth, 0};
    alertView = make<UIView>(CGRectMake(0, 0, content.width, kTitleHeight + content.height));
    alertView->setBackgroundColor(UIColor::whiteColor());
    alertView->layer()->cornerRadius = 6;
    alertView->setClipsToBounds(true);
    titleLabel = make<UILabel>(CGRectMake(0, 0, content.width, kTitleHeight));
    titleLabel->setText(title_);
    titleLabel->setFont(UIFont::boldSystemFontOfSize(17));
    titleLabel->textAlignment = NSTextAlignmentCenter;
    alertView->addSubview(titleLabel);
    if (contentView_) {
        contentView_->setFrame({0, kTitleHeight, content.width, content.height});
        alertView->addSubview(contentView_);
    }
    wrapperView->addSubview(alertView);
    setView(wrapperView);
}

CGPoint TitledContentAlertController::restingCenter() const {
    // Before the view is loaded, the screen's size stands in for the wrapper's.
    const CGSize size = wrapperView ? wrapperView->bounds().size : UIScreen::mainScreen()->bounds().size;
    const CGPoint by = isLandscape() ? landscapeOffset : offset;
    return {std::floor(size.width / 2) + by.x, std::floor(size.height / 2) + by.y};
}

void TitledContentAlertController::showWithAnimationType(long type, CGPoint portrait, CGPoint landscape) {
    animationType = type;
    offset = portrait;
    landscapeOffset = landscape;
    // Creates alertView, which the lines below use without a check; the offsets are stored earlier
    // because restingCenter reads them.
    loadViewIfNeeded();
    if (!window_) {
        window_ = make<UIWindow>(UIScreen::mainScreen()->bounds());
        window_->windowLevel = UIWindowLevelAlert;
        window_->setRootViewController(self<UIViewController>());
        window_->setHidden(false);
    }
    const CGPoint rest = restingCenter();
    // Type 2 starts one box height above the top: a box 244 high is centred at y -244, its lower
    // edge at -122.
    alertView->setCenter(type == 2 ? CGPoint{rest.x, -alertView->bounds().size.height} : rest);
    alertView->setAlpha(type == 1 ? 0 : 1);
    if (type == 3) alertView->setTransform(CGAffineTransformMakeScale(0.7, 0.7));
    Weak<UIView> box = alertView;
    // One block serves every type, as it resets centre, alpha and transform together; types
    // outside 1 to 3 get a zero duration.
    UIView::animateWithDuration(type >= 1 && type <= 3 ? kShowDuration : 0, [box, rest] {
        auto view = box.lock();
        if (!view) return;
        view->setCenter(rest);
        view->setAlpha(1);
        view->setTransform(CGAffineTransformIdentity);
    });
}

void TitledContentAlertController::dismiss() {
    if (!window_) return;
    // Holds the controller until window_ is cleared, in case the window's reference was the last.
    auto keep = self<UIViewController>();
    window_->setRootViewController(nullptr);
    window_->setHidden(true);
    window_ = nullptr;
}
