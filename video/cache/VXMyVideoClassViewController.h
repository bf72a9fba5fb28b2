#pragma once
// The student's videos: three tabs side by side under a tab header, the bought courses, the
// study record and the offline cache, with one edit button that drives the edit mode of the
// last two; back leaves a run of these pages and video channels in one step.

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"
#include "video/cache/VXCacheVideoViewController.h"

class VXPlayHistoryViewController;
class VXVideoClassListViewController;
class VXPlayHistoryHeaderView;

class VXPlayHistoryHeaderViewDelegate {
public:
    virtual ~VXPlayHistoryHeaderViewDelegate() = default;
    virtual void VXPlayHistoryHeaderView_selectedIndex(const Ref<VXPlayHistoryHeaderView>& header, long index) = 0;
};

class VXPlayHistoryHeaderView : public UIView {
public:
    static constexpr long kFirstTag = 20152479;
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;
    Weak<VXPlayHistoryHeaderViewDelegate> delegate;
    long selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(long index);
    void buttonAction(const Ref<NSObject>& sender);
    Ref<UIButton> currentButton() const;

    Ref<UIButton> button1, button2, button3;
    Ref<UIView> slideView, bottomLine;

private:
    void placeSlide();
    long selectedIndex_ = -1;
};

// The tabs' paging scroll view; a class of its own so that the page's tab strip is told apart
// from the scroll views inside the tabs.
class VXPlayHistoryScrollView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
};

class VXMyVideoClassViewController : public BaseViewController,
                                     public UIScrollViewDelegate,
                                     public VXPlayHistoryHeaderViewDelegate,
                                     public VXCacheVideoViewControllerDelegate {
public:
    static constexpr long kCacheTab = 2;
    void viewDidLoad() override;
    void requestServer() override {}
    void backAction(const Ref<NSObject>& sender) override;

    // Both read once, when the view loads.
    long selectIndex = -1;
    void setSelectIndex(long index) { selectIndex = index; }
    bool showHistory = false;
    void setShowHistory(bool show) { showHistory = show; }
    bool isEdit = false;
    void setIsEdit(bool edit);

    Ref<VXPlayHistoryHeaderView> headerView;
    Ref<VXPlayHistoryScrollView> scrollView;
    Ref<VXVideoClassListViewController> classListViewController;
    Ref<VXPlayHistoryViewController> historyViewController;
    Ref<VXCacheVideoViewController> cacheViewController;
    Ref<UIButton> editButton;

    void editButtonAction();
    void VXPlayHistoryHeaderView_selectedIndex(const Ref<VXPlayHistoryHeaderView>& header, long index) override;
    void VXPlayHistoryViewControllerEditStateChange(const Ref<UIViewController>& page) override;

private:
    void showEditButtonCurrectState();
    void showEditButtonState();
    void showTabState(bool edit, bool empty);
};
