/*
 * Builds two pieces shared by the booking steps: a line of text with an hour count in it, and a
 * bar along the bottom of a view with one button. makeBottomBar leaves the button without an
 * action; the caller, or addBottomBar, attaches it.
 */
#include "schedule/booking/BookingBars.h"

#include <cstdio>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "schedule/models/LessonStatus.h"

namespace BookingBars {

Ref<NSAttributedString> hoursText(const std::string& prefix, double hours, CGFloat size) {
    char number[32];
    // One decimal is kept even for whole hours, so 12 shows as "12.0". The size argument governs
    // the words around the number, which itself stays at 16.
    std::snprintf(number, sizeof number, "%.1f", hours);
    auto text =
        make<NSMutableAttributedString>(prefix, LessonStatus::attributes(UIFont::systemFontOfSize(size), LessonStatus::text()));
    text->appendAttributedString(
        make<NSAttributedString>(number, LessonStatus::attributes(UIFont::boldSystemFontOfSize(16), LessonStatus::blue())));
    text->appendAttributedString(
        make<NSAttributedString>("小时", LessonStatus::attributes(UIFont::systemFontOfSize(size), LessonStatus::text())));
    return text;
}

Ref<UIButton> makeBottomBar(const Ref<UIView>& view, const std::string& title, const std::string& image) {
    const CGSize s = view->bounds().size;
    auto bar = make<UIView>(CGRectMake(0, s.height - 44, s.width, 44));
    bar->setBackgroundColor(LessonStatus::rgb(240, 240, 240));
    // The flexible top margin keeps the bar at the bottom edge when the view changes height.
    bar->autoresizingMask = UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleWidth;
    auto rule = make<UIView>(CGRectMake(0, 0, s.width, 0.5));
    rule->setBackgroundColor(LessonStatus::line());
    bar->addSubview(rule);
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    // In a view 320 wide the button starts at x = 100, and at y = 4.5, which leaves 4.5 above and
    // below it.
    button->setFrame(CGRectMake((s.width - 120) / 2, 44 - 4.5 - 35, 120, 35));
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    if (auto picture = UIImage::imageNamed(image))
        button->setBackgroundImage(picture->stretchableImageWithLeftCapWidth(4, 4), UIControlStateNormal);
    bar->addSubview(button);
    view->addSubview(bar);
    return button;
}

}  // namespace BookingBars
