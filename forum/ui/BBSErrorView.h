#pragma once
// The placeholder of a forum list with nothing to show: no data (type 0) or a network problem
// (type 1), a picture and its texts, and a tap anywhere that reloads.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSErrorView : public UIView {
public:
    using Callback = std::function<void(const Ref<BBSErrorView>&)>;
    static constexpr long kEmptyData = 0, kNetworkProblem = 1;

    // One label under the picture; `type` chooses the layout (0 one label, 1 the network texts,
    // other: the picture only).
    BBSErrorView(Ref<UIImage> image, std::string message, long type, Callback callback)
        : UIView(CGRect{}),
          callback(std::move(callback)),
          image_(std::move(image)),
          message_(std::move(message)),
          type_(type) {}
    void didInit() override;

    Callback callback;
    Ref<UIImageView> imageView;
    std::vector<Ref<UILabel>> labels;

    // Type 0 becomes 1 while the network cannot be reached; other types give no view.
    static Ref<BBSErrorView> errorViewOfType(long type, Callback callback);
    static Ref<BBSErrorView> errorViewWithImage(const Ref<UIImage>& image, const std::optional<std::string>& message,
                                                Callback callback);
    void showInView(const Ref<UIView>& view, UIEdgeInsets inset);
    // Between the screen's bars: under its own bar when it draws one.
    void showInViewController(const Ref<UIViewController>& screen);
    static Ref<BBSErrorView> showErrorViewInViewController(const Ref<UIViewController>& screen, long type, Callback callback);
    static Ref<BBSErrorView> showErrorViewInView(const Ref<UIView>& view, UIEdgeInsets inset, long type, Callback callback);
    // The error views among the view's direct subviews go.
    static void removeErrorViewFromView(const Ref<UIView>& view);

    void didTapWithGestureRecognizer();
    void layoutSubviews() override;

private:
    Ref<UIImage> image_;
    std::string message_;
    long type_;
};
