#include "findteacher/Recommend/RecommendTeacherViewController.h"

#include "findteacher/View/FittedTitle.h"

void RecommendTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setFittedTitle(*this, kTitle);
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGSize size = view()->bounds().size;
    recommendView = make<RecommendTeacherView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    view()->addSubview(recommendView);
}
