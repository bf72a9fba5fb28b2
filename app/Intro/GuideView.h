#pragma once
// The intro shown on the first start of a version: full-screen pages in a paging scroll view,
// in an intro window of its own above the root window, with a transparent enter button over
// the bottom of the last page.

#include <string>
#include <vector>

#include "app/Intro/BaseGuideView.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/BaseView.h"

class GuideView;
class UIButton;
class UIImage;
class UIPageControl;
class UIWindow;

class GuideViewDelegate {
public:
    virtual ~GuideViewDelegate() = default;
    virtual void EntroHomeViewWith(const Ref<GuideView>& guide) = 0;
};

class GuideView : public BaseView, public UIScrollViewDelegate, public BaseGuideViewDelegate {
public:
    static constexpr long kFirstPageTag = 8457;
    // The page image of the main screen's class ("" for a screen of no class).
    static std::string introImageName();
    // The enter button's height and its distance from the bottom by screen class.
    static CGSize enterButtonMetrics();

    using BaseView::BaseView;
    Weak<GuideViewDelegate> delegate;
    Ref<UIScrollView> scrollView;

    static constexpr long kPageControlTag = 201;

    void addFullScreenImageArray(const std::vector<Ref<UIImage>>& images);
    // One animated page per image with a page control over them.
    void addImageArray(const std::vector<Ref<UIImage>>& images);
    // Alpha 1 at once for a duration of 0; into the intro window when `view` is null. With
    // `shouldAnimation` the first page plays its animation once the guide shows.
    void showInView(const Ref<UIView>& view, double duration, bool shouldAnimation);
    // Fades out, then leaves its superview and lets the intro window go.
    void hideWithFadeOutDuration(double duration);
    Ref<UIButton> enterButton();
    Ref<UIWindow> cusWindow();
    void IntroPageFinis();
    // The page control's distance from the bottom by screen class.
    static CGFloat getNumber();
    Ref<UIPageControl> pageControl() const;

    void gotoNextPage() override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    void makeScrollView();
    Ref<UIButton> enterButton_;
    Ref<UIWindow> cusWindow_;
};
