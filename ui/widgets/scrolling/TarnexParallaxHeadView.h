#pragma once
// The header of a page whose picture stretches when the page is pulled down: an image view
// under a photo strip, reframed on every scroll of the page by its style (0: glued to the top
// while pulled, 1: shrinking while scrolled up, 2: both, with the strip's current photo too).
//
// The photo strip is the teacher pages' own view; it plugs in through `photoStripMaker` when
// that subsystem registers it (with none registered the header has no strip).

#include <functional>
#include <optional>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/views/UIView.h"

// What the header needs of the photo strip.
class ParallaxPhotoStrip : public UIView {
public:
    using UIView::UIView;
    virtual void setDelegate(const Weak<NSObject>& delegate) = 0;
    virtual void setData(const std::optional<std::vector<Ref<NSObject>>>& photos) = 0;
    // The page's scrolling list moved: stretch the current photo with it.
    virtual void phscrollViewDidScroll(const Ref<UIScrollView>& scrollView) = 0;
};

class TarnexParallaxHeadView : public UIView {
public:
    // Makes the photo strip in a frame; set by the subsystem that owns the strip.
    static inline std::function<Ref<ParallaxPhotoStrip>(CGRect frame)> photoStripMaker;

    TarnexParallaxHeadView(CGRect frame, long style);
    explicit TarnexParallaxHeadView(CGRect frame);
    // No subviews.
    TarnexParallaxHeadView();
    void didInit() override;

    long style() const { return style_; }
    // Only non-zero styles are taken.
    void setStyle(long style);
    double contentInsertTop = 0;
    void setContentInsertTop(double top) { contentInsertTop = top; }
    const Ref<UIImageView>& imageView() const { return imageView_; }
    const Ref<ParallaxPhotoStrip>& constaionView() const { return constaionView_; }
    const std::vector<Ref<NSObject>>& data() const { return data_; }
    // A missing list is ignored; a non-empty one replaces the picture by the strip's photos.
    void setData(const std::optional<std::vector<Ref<NSObject>>>& photos);
    const Weak<NSObject>& delegate() const { return delegate_; }
    void setDelegate(const Weak<NSObject>& delegate);

    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);

private:
    bool built_ = true;
    long style_ = 0;
    Ref<UIImageView> imageView_;
    Ref<ParallaxPhotoStrip> constaionView_;
    std::vector<Ref<NSObject>> data_;
    Weak<NSObject> delegate_;
};
