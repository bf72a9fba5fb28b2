#include "me/NewMyprofileViewController.h"

#include "account/NonLoginView.h"
#include "app/Base/UserDefaultTool.h"

void NewMyprofileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("我的");
}

void NewMyprofileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Until the personal centre's own header lands, an anonymous user gets the sign-in and
    // registration entries of the not-logged-in placeholder here.
    if (UserDefaultTool::shareInstance()->isAnonymous())
        NonLoginView::showWithContent_inView("登录后，就可以查看我的信息啦~", view(), self<UIViewController>());
    else
        NonLoginView::dismissIn(view());
}
