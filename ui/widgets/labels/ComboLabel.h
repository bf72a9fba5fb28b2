#pragma once
// A foldable row: a title, a one-line summary and an arrow; a tap unfolds the caller's
// content view below (and folds it again). Folding is offered only when the summary does not
// fit, unless the caller decides.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class ComboLabel;

class ComboLabelDelegate {
public:
    virtual ~ComboLabelDelegate() = default;
    virtual void comboLabel_didHeightChanged(const Ref<ComboLabel>& label, double height) { (void)label, (void)height; }
};

class ComboLabel : public UIView {
public:
    static constexpr double kAnimationDuration = 0.2;

    explicit ComboLabel(CGRect frame = CGRectZero);
    void didInit() override;

    const std::string& foldTitle() const { return foldTitle_; }
    void setFoldTitle(const std::string& title);
    std::string unFoldTitle;
    void setUnFoldTitle(const std::string& title) { unFoldTitle = title; }
    const std::string& summary() const { return summary_; }
    void setSummary(const std::string& summary);
    // Made on first use, below the row.
    const Ref<UIView>& contentView();
    double contentViewHeight = 0;
    bool isFold() const { return isFold_; }
    void setIsFold(bool fold);
    bool foldEnabled() const { return foldEnabled_; }
    void setFoldEnabled(bool enabled);
    bool isAutoFoldEnabled() const { return isAutoFoldEnabled_; }
    void setIsAutoFoldEnabled(bool enabled);
    Weak<ComboLabelDelegate> delegate;

    const Ref<UILabel>& titleLabel() const { return titleLabel_; }
    const Ref<UILabel>& summaryLabel() const { return summaryLabel_; }
    const Ref<UIImageView>& arrowView() const { return arrowView_; }
    const Ref<UIView>& bottomLine() const { return bottomLine_; }

    void tapped();

private:
    void animateFold(bool fold);
    std::string foldTitle_;
    std::string summary_;
    bool isFold_ = true;
    bool foldEnabled_ = true;
    bool isAutoFoldEnabled_ = true;
    Ref<UILabel> titleLabel_;
    Ref<UILabel> summaryLabel_;
    Ref<UIImageView> arrowView_;
    Ref<UIView> bottomLine_;
    Ref<UIView> contentView_;
};
