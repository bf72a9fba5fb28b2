#include "foundation/kit/VXCKBaseViewController.h"

#include <cstdio>

#include "foundation/kit/categories/UIViewController+VXCKNaviItem.h"
#include "foundation/kit/VXCKUIApperance.h"
#include "platform/foundation/NSLog.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {
bool isPushedScreen(const UIViewController* vc, const Ref<UINavigationController>& nav) {
    return nav && !nav->viewControllers().empty() && nav->viewControllers().front().get() != vc;
}
}  // namespace

VXCKBaseViewController::~VXCKBaseViewController() { NSLog("内存释放 dealloc:{}", description_); }

void VXCKBaseViewController::didInit() {
    UIViewController::didInit();
    // The subclass's name, kept for the log line of the destructor.
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(this));
    description_ = "<" + className() + ": " + address + ">";
}

void VXCKBaseViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(VXCKUIApperance::sharedInstance()->bgColor);
    automaticallyAdjustsScrollViewInsets = true;
    extendedLayoutIncludesOpaqueBars = false;
    edgesForExtendedLayout = UIRectEdgeLeft | UIRectEdgeBottom | UIRectEdgeRight;
    if (isPushedScreen(this, navigationController()))
        UIViewController_VXCKNaviItem::VXCK_setNaviBackArrow(self<UIViewController>());
    refreshHidesBottomBarWhenPushed();
    NSLog("内存释放 viewDidLoad:{}", description_);
}

void VXCKBaseViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) {
        if (hidesNavigationBarWhenPushed() != nav->isNavigationBarHidden())
            nav->setNavigationBarHidden(hidesNavigationBarWhenPushed(), animated);
    }
    if (!willAppearSeen_) {
        willAppearSeen_ = true;
        viewWillAppearFisrtHandle();
    } else {
        viewWillAppearUnFisrtHandle();
    }
}

void VXCKBaseViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    if (!didAppearSeen_) {
        didAppearSeen_ = true;
        viewDidAppearFisrtHandle();
    } else {
        viewDidAppearUnFisrtHandle();
    }
}

void VXCKBaseViewController::viewWillAppearFisrtHandle() { NSLog("{} viewWillFistAppealed", className()); }
void VXCKBaseViewController::viewWillAppearUnFisrtHandle() { NSLog("{} viewWillAppearUnFisrtHandle", className()); }
void VXCKBaseViewController::viewDidAppearFisrtHandle() { NSLog("{} viewDidFistAppealed", className()); }
void VXCKBaseViewController::viewDidAppearUnFisrtHandle() { NSLog("{} viewDidAppearUnFisrtHandle", className()); }

UIStatusBarStyle VXCKBaseViewController::preferredStatusBarStyle() const {
    return VXCKUIApperance::sharedInstance()->statusStyle;
}

void VXCKBaseViewController::setTitle(const std::string& title) {
    UIViewController::setTitle(title);
    UIViewController_VXCKNaviItem::VXCK_setNaviTitle(self<UIViewController>(), title);
}

bool VXCKBaseViewController::computedHidesBottomBarWhenPushed() const { return isPushedScreen(this, navigationController()); }
