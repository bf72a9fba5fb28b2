#pragma once
// The base of screens whose content is one scroll view filling the view: the scroll view's
// top insets follow the own bar, with its height while it shows and without it while hidden.
#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/base/screens/BaseViewController.h"

class BaseScrollViewController : public BaseViewController, public virtual UIScrollViewDelegate {
public:
    ~BaseScrollViewController() override;

    // Subclasses may answer a view of their own (the table and collection screens do).
    virtual Ref<UIScrollView> scrollView() const { return scrollView_; }
    void setScrollView(const Ref<UIScrollView>& scrollView) { scrollView_ = scrollView; }
    // The own bar's height is at present in the top insets.
    bool hasAutoAdjustsInsets = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void adjustScrollViewInset();

private:
    Ref<UIScrollView> scrollView_;
    Ref<UINavigationBar> observedBar_;
};
