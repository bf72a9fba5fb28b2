/*
 * Gives the recommend form the full width and the height left under the bar, measured once from
 * the view's bounds on load.
 */
#include "findteacher/Recommend/RecommendTeacherViewController.h"

void RecommendTeacherViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    view()->setBackgroundColor(UIColor::whiteColor());
    const CGSize size = view()->bounds().size;
    recommendView = make<RecommendTeacherView>(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    view()->addSubview(recommendView);
}
