#pragma once
// The student's videos page, as far as it hosts the offline cache tab: the tab's page as a
// child, the edit button that drives its edit mode, and the tab's own exit from edit mode.

#include "platform/uikit/UIButton.h"
#include "ui/base/BaseViewController.h"
#include "video/cache/VXCacheVideoViewController.h"

class VXMyVideoClassViewController : public BaseViewController, public VXCacheVideoViewControllerDelegate {
public:
    static constexpr long kCacheTab = 2;
    void viewDidLoad() override;
    void requestServer() override {}

    // The tab shown first; read once, when the view loads.
    long selectIndex = -1;
    void setSelectIndex(long index) { selectIndex = index; }
    bool isEdit = false;
    void setIsEdit(bool edit);

    Ref<VXCacheVideoViewController> cacheViewController;
    Ref<UIButton> editButton;

    void editButtonAction();
    void VXPlayHistoryViewControllerEditStateChange(const Ref<UIViewController>& page) override;

private:
    void selectCacheTab();
    void showEditButtonState();
};
