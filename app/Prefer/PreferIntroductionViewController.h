#pragma once
// The second onboarding screen: the packaged interest list ("Perfers.json") as pages of tag
// buttons under a strip of category tabs, one page per category, neighbours showing at the
// sides; the subjects chosen are sent once and the screen dismisses itself. No flow opens it.

#include <vector>

#include "home/Model/PreferSubjectSectionModel.h"
#include "home/View/prefer/PreferPageView.h"
#include "home/View/prefer/SelectPreferTabView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class PreferIntroductionViewController : public BaseViewController,
                                         public SelectPreferTabViewDelegate,
                                         public PreferPageViewDelegate,
                                         public UIScrollViewDelegate {
public:
    // The page pitch and the page itself, before the screen ratio.
    static constexpr CGFloat kPagePitch = 216, kPageWidth = 258, kPageHeight = 250;

    ~PreferIntroductionViewController() override;

    Ref<SelectPreferTabView> selectPreferTabView;
    Ref<UIScrollView> scrollView;
    std::vector<Ref<PreferPageView>> pageViews;
    Ref<UIButton> okBtn;
    std::vector<Ref<PreferSubjectSectionModel>> perfers;

    // Pages rest on whole multiples of this, narrower than the scroll view.
    CGFloat pageWidth() const { return pageWidth_; }
    // The ratio the layout is drawn at on this screen.
    static CGFloat screenRatio();

    void okBtnAction(const Ref<NSObject>& sender);

    // --- delegates
    void selectPreferTabView_didSelectButtonAtIndex(const Ref<SelectPreferTabView>& view, unsigned long index) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& scrollView, CGPoint velocity,
                                                                    CGPoint* targetContentOffset) override;

    void viewDidLoad() override;
    void viewDidAppealedFistHangdle() override;

private:
    void offsetDidChange(CGFloat x);
    CGFloat pageWidth_ = kPagePitch;
    CGFloat dragStartX_ = 0;
};
