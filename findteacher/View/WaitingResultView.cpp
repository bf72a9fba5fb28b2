#include "findteacher/View/WaitingResultView.h"

#include "platform/uikit/UILabel.h"
#include "ui/widgets/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

Ref<WaitingResultView> WaitingResultView::overlayOf(const Ref<UIView>& view) {
    if (!view) return nullptr;
    for (auto& sub : view->subviews())
        if (auto overlay = cast<WaitingResultView>(sub)) return overlay;
    return nullptr;
}

Ref<WaitingResultView> WaitingResultView::showWaitingResultForView(const Ref<UIView>& view, long type,
                                                                   const std::string& text, const std::string& info) {
    if (!view) return nullptr;
    auto overlay = overlayOf(view);
    CGSize size = view->bounds().size;
    if (!overlay) {
        overlay = make<WaitingResultView>(CGRect{{0, 0}, size});
        overlay->setBackgroundColor(vx_grey_100());
        overlay->textLabel = make<UILabel>(CGRect{{15, size.height / 2 - 40}, {size.width - 30, 24}});
        overlay->textLabel->setFont(UIFont::systemFontOfSize(17));
        overlay->textLabel->textColor = vx_grey_600();
        overlay->textLabel->textAlignment = NSTextAlignmentCenter;
        overlay->infoLabel = make<UILabel>(CGRect{{15, size.height / 2 - 6}, {size.width - 30, 36}});
        overlay->infoLabel->setFont(UIFont::systemFontOfSize(13));
        overlay->infoLabel->textColor = vx_grey_400();
        overlay->infoLabel->textAlignment = NSTextAlignmentCenter;
        overlay->infoLabel->setNumberOfLines(0);
        overlay->addSubview(overlay->textLabel);
        overlay->addSubview(overlay->infoLabel);
        view->addSubview(overlay);
    }
    overlay->type = type;
    overlay->textLabel->setText(text);
    overlay->infoLabel->setText(info);
    return overlay;
}

void WaitingResultView::hideRecordViewForView(const Ref<UIView>& view) {
    while (auto overlay = overlayOf(view)) overlay->removeFromSuperview();
}
