#pragma once
// Two overlays of the student's video pages: the sign-in prompt laid over a list for a user
// who is not signed in, and the empty state of a list with its way to the video courses. The
// overlay keeps its callback: a callback that needs the page holds it weakly.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXNoLoginView : public UIView {
public:
    using UIView::UIView;
    // Covers the given view's superview (replacing an earlier prompt there), with the text and
    // a "登录" button that runs the callback. Nothing without a view.
    static void showLoginViewAboveView(const Ref<NSObject>& view, const std::string& text, std::function<void()> callback);
    static void hideLoginViewAboveView(const Ref<NSObject>& view);
    // Whether one of the view's own subviews is a prompt.
    static bool isShownInView(const Ref<UIView>& view);

    Ref<UILabel> textLabel;
    Ref<UIButton> loginButton;

private:
    void tapped();
    std::function<void()> callback_;
};

class VXVideosClassNoDataView : public UIView {
public:
    using UIView::UIView;
    // Covers the view's bounds, once: the faint face, the text and a "视频专区" button.
    static void showNoDataInView(const Ref<UIView>& view, std::function<void()> callback, const std::string& text);
    static void hideNoDataInView(const Ref<UIView>& view);

    Ref<UIImageView> imageView;
    Ref<UILabel> textLabel;
    Ref<UIButton> button;

private:
    void tapped();
    std::function<void()> callback_;
};
