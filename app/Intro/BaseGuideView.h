#pragma once
// One page of the intro's animated mode: a 300 x 220 animation that plays once over its
// resting image, a title picture under it and, on the first page only, a go icon that asks
// the guide for the next page. Heights come from one table per screen class.

#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "ui/base/BaseView.h"

class BaseGuideViewDelegate {
public:
    virtual ~BaseGuideViewDelegate() = default;
    virtual void gotoNextPage() = 0;
};

class BaseGuideView : public BaseView {
public:
    static constexpr double kAnimationDuration = 1;

    explicit BaseGuideView(CGRect frame);
    void didInit() override;

    Ref<UIImageView> imageView;
    Ref<UIImageView> titleImageView;
    Ref<UIImageView> goImageView;
    std::vector<Ref<UIImage>> animationImageArray;
    Ref<UIImage> baseImage;
    Weak<BaseGuideViewDelegate> delegate;

    // How far from the top (index 0) or from the bottom (1: title, 2: go icon) on this screen.
    static CGFloat getY(long index);
    void setAnimationImageArray(const std::vector<Ref<UIImage>>& frames);
    void setBaseImage(const Ref<UIImage>& image);
    void startAnimation();
    void showDifferentViewAtIndex(long index);
    void initImgeView();

private:
    void goTapped();
};
