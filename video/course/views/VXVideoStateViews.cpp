/*
 * Puts full-size overlays over a page and takes them away again, finding them by type among the
 * parent's direct subviews instead of storing a reference. The two kinds are addressed
 * differently: the sign-in prompt is given a view and goes into that view's superview, while the
 * empty state goes into the very view it is given. Showing a prompt again replaces it, but showing
 * the empty state again keeps the first one. A tap only runs the stored callback; the overlay
 * stays until its hide method is called.
 */
#include "video/course/views/VXVideoStateViews.h"

#include "platform/uikit/drawing/CALayer.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr CGFloat kStateButtonWidth = 120, kStateButtonHeight = 36;
constexpr CGFloat kStateFace = 80;

Ref<UIButton> stateButton(const std::string& title) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    button->layer()->borderWidth = 1;
    button->layer()->borderColor = UIColor_VXCommon::vx_orange();
    button->layer()->cornerRadius = 3;
    return button;
}
// Removes every overlay of that kind from `parent`.
template <class Overlay> void removeOverlays(const Ref<UIView>& parent) {
    // A null parent is an accepted input: hideLoginViewAboveView passes one when its object is not
    // a view.
    if (!parent) return;
    auto children = parent->subviews();  // a copy: removing changes the list
    for (auto& child : children)
        if (std::dynamic_pointer_cast<Overlay>(child)) child->removeFromSuperview();
}
Ref<UILabel> stateLabel(const std::string& text) {
    auto label = make<UILabel>();
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor_VXCommon::vx_grey_500();
    label->textAlignment = NSTextAlignmentCenter;
    // Zero removes the line limit, so a longer message can wrap.
    label->setNumberOfLines(0);
    return label;
}
}  // namespace

void VXNoLoginView::showLoginViewAboveView(const Ref<NSObject>& object, const std::string& text, std::function<void()> callback) {
    auto view = std::dynamic_pointer_cast<UIView>(object);
    if (!view) return;
    // The prompt becomes a sibling added on top, not a child of the given view, so a list does not
    // scroll it along. A view that is not yet in a hierarchy gets no prompt.
    auto parent = view->superview();
    if (!parent) return;
    // Clearing first keeps a single prompt in the parent and lets the new text and callback take
    // effect.
    hideLoginViewAboveView(view);
    auto prompt = make<VXNoLoginView>(parent->bounds());
    prompt->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    prompt->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    prompt->callback_ = std::move(callback);
    CGSize size = parent->bounds().size;
    prompt->textLabel = stateLabel(text);
    // Text and button are placed around the parent's middle. In a parent of 320 by 480 the text
    // spans y = 190 to 230, and the button starts at (100, 240).
    prompt->textLabel->setFrame(CGRectMake(20, size.height / 2 - 50, size.width - 40, 40));
    prompt->addSubview(prompt->textLabel);
    prompt->loginButton = stateButton("登录");
    prompt->loginButton->setFrame(
        CGRectMake((size.width - kStateButtonWidth) / 2, size.height / 2, kStateButtonWidth, kStateButtonHeight));
    prompt->loginButton->addTarget(prompt, &VXNoLoginView::tapped, UIControlEventTouchUpInside);
    prompt->addSubview(prompt->loginButton);
    parent->addSubview(prompt);
}

// Expects the container, unlike the show and hide methods: for a prompt shown above a list, pass
// the list's superview.
bool VXNoLoginView::isShownInView(const Ref<UIView>& view) {
    if (!view) return false;
    for (auto& sub : view->subviews())
        if (std::dynamic_pointer_cast<VXNoLoginView>(sub)) return true;
    return false;
}

void VXNoLoginView::hideLoginViewAboveView(const Ref<NSObject>& object) {
    auto view = std::dynamic_pointer_cast<UIView>(object);
    removeOverlays<VXNoLoginView>(view ? view->superview() : nullptr);
}

void VXNoLoginView::tapped() {
    if (callback_) callback_();
}

void VXVideosClassNoDataView::showNoDataInView(const Ref<UIView>& view, std::function<void()> callback, const std::string& text) {
    if (!view) return;
    for (auto& child : view->subviews())
        if (std::dynamic_pointer_cast<VXVideosClassNoDataView>(child)) return;
    CGSize size = view->bounds().size;
    auto empty = make<VXVideosClassNoDataView>(view->bounds());
    empty->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    empty->callback_ = std::move(callback);
    // In a view of 320 by 480 the face covers y = 110 to 190, the text 200 to 240 and the button
    // 250 to 286, leaving gaps of 10.
    empty->imageView =
        make<UIImageView>(CGRectMake((size.width - kStateFace) / 2, size.height / 2 - 130, kStateFace, kStateFace));
    empty->imageView->setImage(UIImage::imageNamed("ic_emotion_faint_n"));
    empty->addSubview(empty->imageView);
    empty->textLabel = stateLabel(text);
    empty->textLabel->setFrame(CGRectMake(20, size.height / 2 - 40, size.width - 40, 40));
    empty->addSubview(empty->textLabel);
    empty->button = stateButton("视频专区");
    empty->button->setFrame(
        CGRectMake((size.width - kStateButtonWidth) / 2, size.height / 2 + 10, kStateButtonWidth, kStateButtonHeight));
    empty->button->addTarget(empty, &VXVideosClassNoDataView::tapped, UIControlEventTouchUpInside);
    empty->addSubview(empty->button);
    view->addSubview(empty);
}

// Takes the same view that was given to showNoDataInView, not one beside the overlay.
void VXVideosClassNoDataView::hideNoDataInView(const Ref<UIView>& view) { removeOverlays<VXVideosClassNoDataView>(view); }

void VXVideosClassNoDataView::tapped() {
    // An empty callback is allowed and makes the tap do nothing.
    if (callback_) callback_();
}
