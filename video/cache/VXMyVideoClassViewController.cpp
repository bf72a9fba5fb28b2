#include "video/cache/VXMyVideoClassViewController.h"

#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "ui/widgets/UIColor+VXCommon.h"

void VXMyVideoClassViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor_VXCommon::vx_grey_100());
    setTitle("我的视频");
    CGSize size = view()->bounds().size;
    cacheViewController = make<VXCacheVideoViewController>();
    cacheViewController->delegate = std::static_pointer_cast<VXCacheVideoViewControllerDelegate>(self<VXMyVideoClassViewController>());
    addChildViewController(cacheViewController);
    cacheViewController->view()->setFrame(CGRectMake(0, kNavBarHeight, size.width, size.height - kNavBarHeight));
    view()->addSubview(cacheViewController->view());
    cacheViewController->didMoveToParentViewController(self<UIViewController>());

    editButton = UIButton::buttonWithType(UIButtonTypeCustom);
    editButton->setFrame(CGRectMake(0, 0, 40, 40));
    editButton->setTitle("编辑", UIControlStateNormal);
    editButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    editButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    editButton->addTarget(self<VXMyVideoClassViewController>(), &VXMyVideoClassViewController::editButtonAction,
                          UIControlEventTouchUpInside);
    editButton->setHidden(true);
    addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(editButton)));
    if (selectIndex == kCacheTab) selectCacheTab();
}

void VXMyVideoClassViewController::selectCacheTab() {
    editButton->setHidden(false);
    AnalyticsSDK::shared()->event("PageMineMyVideoLesson_DownloadPage");
    cacheViewController->shoudLoadData();
    showEditButtonState();
}

void VXMyVideoClassViewController::editButtonAction() { setIsEdit(!isEdit); }

void VXMyVideoClassViewController::setIsEdit(bool edit) {
    isEdit = edit;
    if (selectIndex != kCacheTab) return;
    cacheViewController->setIsEdit(edit);
    showEditButtonState();
}

void VXMyVideoClassViewController::showEditButtonState() {
    isEdit = cacheViewController->isEdit();
    editButton->setTitle(isEdit ? "完成" : "编辑", UIControlStateNormal);
    bool empty = cacheViewController->isEmpty();
    editButton->setTitleColor(empty ? UIColor_VXCommon::vx_grey_300() : UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    editButton->setEnabled(!empty);
}

void VXMyVideoClassViewController::VXPlayHistoryViewControllerEditStateChange(const Ref<UIViewController>&) {
    isEdit = false;
    editButton->setTitle("编辑", UIControlStateNormal);
    editButton->setEnabled(!cacheViewController->isEmpty());
    editButton->setTitleColor(editButton->isEnabled() ? UIColor_VXCommon::vx_orange() : UIColor_VXCommon::vx_grey_300(),
                              UIControlStateNormal);
}
