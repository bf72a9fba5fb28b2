#pragma once
// The "群信息" block of the group information page: the group's description folded to one
// line (a tap anywhere unfolds or folds it), the creation time and the "班课详情" button.

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/views/UIView.h"

class GroupDesCellView;
class UIButton;
class UIImageView;
class UILabel;

class GroupDesCellViewDelegate {
public:
    virtual ~GroupDesCellViewDelegate() = default;
    virtual void groupDesCellViewHeightChanged(const Ref<GroupDesCellView>&) {}
    virtual void groupDesCellDetailTapAction(const Ref<GroupDesCellView>&) {}
};

class GroupDesCellView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    Ref<UILabel> titleLabel, timeLabel, contentLabel;
    Ref<UIButton> detailBtn;
    Ref<UIImageView> arrowView;
    Ref<UIView> topLine, bottomLine;
    double foldedHeight = 0;
    double contentHeight = 0;
    bool opened = false;
    Weak<GroupDesCellViewDelegate> delegate;

    const Json& data() const { return data_; }
    // The "im_group_detail" dictionary; none is ignored.
    void setData(const Json& data);
    // Folds or unfolds, as a tap on the view does.
    void toggle();
    void detailBtnAction();

    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void applyHeights();
    Json data_;
};
