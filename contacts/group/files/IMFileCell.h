#pragma once
// The group file row's cell: icon, name, description, date, the operation box or the state
// word by the row's state, a thin progress bar, and the delete panel a left swipe reveals.

#include "contacts/group/files/IMFileCellMode.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UISwipeGestureRecognizer.h"

class IMUIView;

class IMUIViewDelegate {
public:
    virtual ~IMUIViewDelegate() = default;
    virtual void userHitView(const Ref<IMUIView>& view) = 0;
};

// A box that reports a touch ending on it, or within 10 points around it.
class IMUIView : public UIView {
public:
    using UIView::UIView;
    Weak<IMUIViewDelegate> delegate;
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};

class IMProgressView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    Ref<UIView> progressView();
    void setProgressValue(double value);

private:
    Ref<UIView> bar_;
};

class IMFileCell : public BaseModeCell, public IMUIViewDelegate {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;

    Ref<UIView> fileCellView, fileContentView;
    Ref<UIImageView> flagImageView;
    Ref<UILabel> fileNameLable, descriptionLable, creatDateLable;
    Ref<IMUIView> operationView;
    Ref<UILabel> operationL, operationTip;
    Ref<IMProgressView> progressView;
    Ref<UIView> deleteView;
    Ref<UIButton> deleteBtn;

    void setMyCellMode(const Ref<BaseCellMode>& mode) override;
    void handleSwipeFrom(const Ref<UISwipeGestureRecognizer>& recognizer);
    void userHitView(const Ref<IMUIView>& view) override;
    void operationAction();
    void deleteAction();
    void setProgressViewValue(double value);
    Ref<UIImage> getFlagImage();
};
