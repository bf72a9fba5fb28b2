/*
 * Shows a short notice in one shared strip. The static showThenHidden measures and splits the
 * text, the member version rebuilds the icon and labels and schedules the removal, and the strip
 * is then put on top of the given view. The counter showing_ ties each scheduled removal to its
 * own showing.
 */
#include "chat/notice/IMToast.h"

#include "chat/tools/IMLinshiTool.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/NSString+Drawing.h"

Ref<IMToast> IMToast::shareInstance() { return Singletons::shared<IMToast>(); }

void IMToast::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
}

Ref<IMToast> IMToast::showThenHidden(const std::string& text, const Ref<UIView>& view, double delay) {
    auto toast = shareInstance();
    if (!view) return toast;
    toast->setFrame(CGRectZero);
    auto font = UIFont::systemFontOfSize(kFontSize);
    const CGFloat viewWidth = view->bounds().size.width;
    // In a view 320 wide the text gets 220, and the strip, 60 wider for the icon and margins, is
    // 280 wide and starts at x 20.
    CGFloat width = viewWidth - 40 - 40 - 20;
    std::vector<std::string> lines;
    if (width > 20) lines = IMLinshiTool::splitMsg(text, font, width);
    if (!lines.empty()) {
        // A single line shrinks the strip to the text's measured width.
        if (lines.size() == 1) width = NSString_Drawing::sizeWithFont(text, font).width;
        if (lines.size() > 2) {
            std::string rest;
            // Everything after the first line is joined into the second, so no text is dropped
            // before it reaches the label.
            for (size_t i = 1; i < lines.size(); ++i) rest += lines[i];
            lines = {lines[0], rest};
        }
        // Each line adds 25 to the height: 40 for one line, 65 for two.
        const CGRect frame{(viewWidth - width - 60) / 2, 0, width + 60, 25.0 * static_cast<CGFloat>(lines.size()) + 15};
        toast->showThenHidden(frame, lines, delay);
    }
    view->addSubview(toast);
    view->bringSubviewToFront(toast);
    return toast;
}

void IMToast::showThenHidden(CGRect frame, const std::vector<std::string>& lines, double delay) {
    // The strip is reused, so the earlier icon and labels must go first or they would pile up
    // under the new ones.
    if (imageView) imageView->removeFromSuperview();
    for (const auto& label : contentLArray) label->removeFromSuperview();
    contentLArray.clear();
    setFrame(frame);
    imageView = make<UIImageView>(CGRect{10, 10, 20, 20});
    imageView->setImage(UIImage::imageNamed("ic_horn"));
    addSubview(imageView);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto label = make<UILabel>(CGRect{40, 25.0 * static_cast<CGFloat>(i) + 10, frame.size.width - 60, 20});
        label->textColor = UIColor::blackColor();
        label->setFont(UIFont::systemFontOfSize(kFontSize));
        label->textAlignment = NSTextAlignmentLeft;
        label->setBackgroundColor(UIColor::clearColor());
        label->setText(lines[i]);
        addSubview(label);
        contentLArray.push_back(label);
    }
    const uint64_t showing = ++showing_;
    Weak<IMToast> weak = weakSelf<IMToast>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(delay * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak, showing] {
                       // If a second showing starts before the first delay ends, the first timer
                       // holds 1 while showing_ is 2, so only the second timer removes the strip.
                       if (auto me = weak.lock(); me && me->showing_ == showing) me->hidden();
                   });
}

void IMToast::hidden() { removeFromSuperview(); }
