/*
 * Builds the placeholder that stands in for a list without content and puts it on a view or a
 * screen. The factories settle type, picture and message first; didInit then creates the subviews
 * for that type, and layoutSubviews stacks them around the middle. showInView and
 * showInViewController begin by detaching the view, so one instance can be moved between parents.
 * A tap anywhere goes through didTapWithGestureRecognizer to the callback, which receives the view
 * itself.
 */
#include "forum/ui/BBSErrorView.h"

#include <algorithm>

#include "forum/ui/UIColor+BBS.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/base/screens/BaseViewController.h"

namespace {
constexpr const char* kErrorFaintImage = "ic_emotion_faint_n.png";
constexpr const char* kErrorWifiImage = "ic_find_wifi_n.png";

Ref<UILabel> errorLabel(const std::string& text, CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>();
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->textAlignment = NSTextAlignmentCenter;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}
}  // namespace

void BBSErrorView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    // The recognizer is attached only if a callback exists at this point, so the callback has to
    // come in through the constructor for taps to be noticed.
    if (callback)
        addGestureRecognizer(make<UITapGestureRecognizer>(self<BBSErrorView>(), &BBSErrorView::didTapWithGestureRecognizer));
    imageView = make<UIImageView>(image_);
    addSubview(imageView);
    // The network texts are fixed here; message_ is displayed only by the empty-data branch.
    if (type_ == kNetworkProblem) {
        labels.push_back(errorLabel("您的手机网络不流畅哦", 16, UIColor_VXCommon::bbs_grey_600()));
        labels.push_back(errorLabel("请检查手机是否联网", 14, UIColor_VXCommon::bbs_grey_400()));
        // This looks like a button but is a plain label: a tap on it is caught by the recognizer
        // of the whole view.
        auto reload = errorLabel("重新加载", 15, UIColor_VXCommon::bbs_grey_500());
        reload->layer()->borderWidth = 0.5;
        reload->layer()->borderColor = UIColor_VXCommon::bbs_grey_300();
        labels.push_back(reload);
    } else if (type_ == kEmptyData) {
        auto label = errorLabel(message_, 13, UIColor_VXCommon::bbs_grey_500());
        // Zero lines means no limit, so a long message wraps and layoutSubviews gives it the
        // height it needs.
        label->setNumberOfLines(0);
        labels.push_back(label);
    }
    for (const auto& label : labels) addSubview(label);
}

void BBSErrorView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    // A missing picture counts as 0 × 0, which still gives the labels a line to hang from, 60
    // above the middle.
    const CGSize picture = image_ ? image_->size() : CGSize{0, 0};
    // The picture's centre lies 60 above the middle. In a view 600 high, a picture 100 high spans
    // 190 to 290, and the labels start from 290.
    imageView->setFrame(
        {(size.width - picture.width) / 2, size.height / 2 - 60 - picture.height / 2, picture.width, picture.height});
    CGFloat top = CGRectGetMaxY(imageView->frame());
    if (type_ == kNetworkProblem && labels.size() == 3) {
        // Each label sits its gap below the previous one and has at least its minimum height. With
        // the picture ending at 290 and the minimum heights in force, the labels span 303 to 323,
        // 333 to 349 and 389 to 429.
        const CGFloat gaps[] = {13, 10, 40}, least[] = {20, 16, 40};
        for (size_t i = 0; i < 3; ++i) {
            const CGFloat width = i == 2 ? 105 : size.width;
            // The height of 1e6 leaves the text unlimited room downwards, so only the width makes
            // it wrap.
            const CGFloat height = std::max(least[i], labels[i]->sizeThatFits({width, 1e6}).height);
            labels[i]->setFrame({(size.width - width) / 2, top + gaps[i], width, height});
            top = CGRectGetMaxY(labels[i]->frame());
        }
    } else if (!labels.empty()) {
        const CGFloat height = std::max<CGFloat>(13, labels[0]->sizeThatFits({size.width, 1e6}).height);
        labels[0]->setFrame({0, top + 13, size.width, height});
    }
}

Ref<BBSErrorView> BBSErrorView::errorViewOfType(long type, Callback callback) {
    // Without a network an empty list says little about the data, so the network placeholder takes
    // its place. This check must come before the type is used below.
    if (type == kEmptyData &&
        NetworkReachabilityManager::sharedManager()->networkReachabilityStatus() == NetworkReachabilityStatusNotReachable)
        type = kNetworkProblem;
    if (type == kNetworkProblem) {
        // The wifi picture is used only if its file is found; otherwise the faint one serves here
        // too.
        auto image = UIImage::pathForImageNamed(kErrorWifiImage) ? UIImage::imageNamed(kErrorWifiImage)
                                                                 : UIImage::imageNamed(kErrorFaintImage);
        return make<BBSErrorView>(image, "网络异常", kNetworkProblem, std::move(callback));
    }
    if (type == kEmptyData)
        return make<BBSErrorView>(UIImage::imageNamed(kErrorFaintImage), "暂无数据", kEmptyData, std::move(callback));
    // An unknown type gives null, which the static show functions check before they use the view
    // and pass on to their caller.
    return nullptr;
}

Ref<BBSErrorView> BBSErrorView::errorViewWithImage(const Ref<UIImage>& image, const std::optional<std::string>& message,
                                                   Callback callback) {
    // The type is fixed to empty data and reachability is not consulted, so the caller's picture
    // and message stay as given.
    return make<BBSErrorView>(image ? image : UIImage::imageNamed(kErrorFaintImage), message.value_or(""), kEmptyData,
                              std::move(callback));
}

void BBSErrorView::showInView(const Ref<UIView>& view, UIEdgeInsets inset) {
    // Detaching comes before the null check, so a call with a null view just takes the placeholder
    // down.
    removeFromSuperview();
    if (!view) return;
    const CGSize size = view->bounds().size;
    // The insets are taken from the size at this moment; the flexible width and height then keep
    // the margins when the parent is resized.
    setFrame({inset.left, inset.top, size.width - inset.left - inset.right, size.height - inset.top - inset.bottom});
    autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view->addSubview(self<BBSErrorView>());
}

void BBSErrorView::showInViewController(const Ref<UIViewController>& screen) {
    removeFromSuperview();
    if (!screen) return;
    auto base = std::dynamic_pointer_cast<BaseViewController>(screen);
    // Only a BaseViewController with its own navigation bar needs the top inset; for other screens
    // the placeholder starts at the top of their view.
    const CGFloat top = base && base->customNavBar ? BaseViewController::kNavBarHeight : 0;
    showInView(screen->view(), {top, 0, 0, 0});
}

Ref<BBSErrorView> BBSErrorView::showErrorViewInViewController(const Ref<UIViewController>& screen, long type, Callback callback) {
    auto view = errorViewOfType(type, std::move(callback));
    if (view) view->showInViewController(screen);
    return view;
}

Ref<BBSErrorView> BBSErrorView::showErrorViewInView(const Ref<UIView>& view, UIEdgeInsets inset, long type, Callback callback) {
    auto error = errorViewOfType(type, std::move(callback));
    if (error) error->showInView(view, inset);
    return error;
}

void BBSErrorView::removeErrorViewFromView(const Ref<UIView>& view) {
    if (!view) return;
    // The loop runs over a copy because removing a subview changes the parent's list.
    for (const auto& sub : std::vector<Ref<UIView>>(view->subviews()))
        if (std::dynamic_pointer_cast<BBSErrorView>(sub)) sub->removeFromSuperview();
}

void BBSErrorView::didTapWithGestureRecognizer() {
    if (callback) callback(self<BBSErrorView>());
}
