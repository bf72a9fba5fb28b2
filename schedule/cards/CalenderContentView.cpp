/*
 * Lays lesson cards side by side in a screen-sized cover flow with page dots, and adds a tip
 * picture over the window until it has been tapped once. setUpView only builds the empty views;
 * didShow loads the cards, so contentArray and sysTime must be filled by then. After that the
 * cover flow asks this view for the count and the cards and reports the current page, which moves
 * the dots.
 */
#include "schedule/cards/CalenderContentView.h"

#include "schedule/timetable/FirstUsePopups.h"

#include <numbers>

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "schedule/models/LessonStatus.h"
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"

// Nothing here fills contentArray, so the caller has to set it on the returned view before didShow
// reads it.
Ref<CalenderContentView> CalenderContentView::showInView(const Ref<UIView>& view) {
    auto browser = make<CalenderContentView>();
    browser->showWithView(view);
    return browser;
}

// With a width of 375 and a factor of 1 a card is 335 by 400.
CGSize CalenderContentView::cardSize(CGFloat width) {
    const double r = VXCoverFlowView::screenWidthFactor();
    return {width - 40 * r, 400 * r};
}

void CalenderContentView::setUpView() {
    LessonCardOverlay::setUpView();
    const double r = VXCoverFlowView::screenWidthFactor();
    const CGSize s = UIScreen::mainScreen()->bounds().size;
    coverFlow = make<VXCoverFlowView>(CGRectMake(0, 0, s.width, s.height));
    coverFlow->setDelegate(self<CalenderContentView>());
    coverFlow->setBackgroundColor(UIColor::clearColor());
    coverFlow->setCoverSize(cardSize(bounds().size.width));
    // Equal to the margin cardSize takes off, so one card plus one gap spans the full width: 335 +
    // 40 = 375.
    coverFlow->setCoverSpace(40 * r);
    coverFlow->setCoverAngle(std::numbers::pi / 8 * r);
    coverFlow->setCoverScale(1);
    // The cast gives the target the class that dissmiss belongs to; a tap on the cards' scroll
    // view closes the overlay.
    coverFlow->scrollView->addGestureRecognizer(make<UITapGestureRecognizer>(
        std::static_pointer_cast<LessonCardOverlay>(self<CalenderContentView>()), &LessonCardOverlay::dissmiss));
    // Index 0 puts the cards beneath whatever the base class has already added.
    insertSubview(coverFlow, 0);
    const CGFloat h = bounds().size.height;
    pageControl = make<UIPageControl>(CGRectMake(10, h - (LessonStatus::smallScreen() ? 30 : 50), bounds().size.width - 20, 20));
    pageControl->setNumberOfPages(0);
    // The dots only display the page, so they take no touches.
    pageControl->userInteractionEnabled = false;
    pageControl->currentPageIndicatorTintColor = UIColor::whiteColor();
    pageControl->pageIndicatorTintColor = UIColor::colorWithWhite(1, 0.5);
    pageControl->hidesForSinglePage = false;
    addSubview(pageControl);
}

void CalenderContentView::didShow() {
    coverFlow->reloadData();
    pageControl->setNumberOfPages(static_cast<long>(contentArray.size()));
    showTip();
}

long CalenderContentView::numberOfCovers(const Ref<VXCoverFlowView>&) { return static_cast<long>(contentArray.size()); }

Ref<VXCoverCell> CalenderContentView::coverFlowView_coverViewAtIndex(const Ref<VXCoverFlowView>& view, long index) {
    auto card = make<ScheduleContentCell>(CGRectMake(0, 0, view->coverSize().width, view->coverSize().height));
    // The waiting lesson's state depends on the time, so it goes first.
    card->sysTime = sysTime;
    // An index outside the array still returns a card, just without data.
    if (index >= 0 && index < static_cast<long>(contentArray.size())) card->setData(contentArray[static_cast<size_t>(index)]);
    card->setDelegate(self<CalenderContentView>());
    return card;
}

void CalenderContentView::coverFlowView_pageAtIndex(const Ref<VXCoverFlowView>&, long index) {
    pageControl->setCurrentPage(index);
}

// A single card needs no tip about moving between cards. The flag is set on the tap and not here,
// so a tip that was never tapped comes up again.
void CalenderContentView::showTip() {
    if (contentArray.size() < 2 || UserDefaultTool::shareInstance()->isUsedSchoolTimetable()) return;
    auto screen = UIScreen::mainScreen();
    const CGSize s = screen->bounds().size;
    tipButton = UIButton::buttonWithType(UIButtonTypeCustom);
    tipButton->setFrame(CGRectMake(0, 0, s.width, s.height));
    tipButton->adjustsImageWhenHighlighted = false;
    tipButton->setBackgroundImage(FirstUsePopups::curriculumTipImage(), UIControlStateNormal);
    tipButton->addTarget(self<CalenderContentView>(), &CalenderContentView::tipBttnPressed, UIControlEventTouchUpInside);
    // The button hangs on the window and not on this view, so tipBttnPressed has to remove it.
    ownWindow()->addSubview(tipButton);
}

// Stores the flag first, then takes the button off the window and drops the reference that would
// keep it alive.
void CalenderContentView::tipBttnPressed() {
    UserDefaultTool::shareInstance()->setIsUsedSchoolTimetable(true);
    if (tipButton) tipButton->removeFromSuperview();
    tipButton = nullptr;
}
