#pragma once
// A list row around one evaluation card, white with a hairline along its top; the card may be
// in its compact form (no avatar and name).

#include "evaluation/List/BaseCommentListCellContentView.h"
#include "ui/base/BaseTableViewCell.h"

class PersonalValuationTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    Ref<BaseCommentListCellContentView> card;

    void setUpView() override;
    void setNotHaveAvater(bool compact) { card->setNotShowAvater(compact); }
    void setData(const Ref<CommentModel>& model) { card->setData(model); }
    void setCommentDelegate(const Weak<CommentTableViewCellDelegate>& delegate) { card->setCommentDelegate(delegate); }
    const std::vector<Ref<AsynImageView>>& photoViews() const { return card->photoViews; }
    static CGFloat heightForCourseModel(const Ref<CommentModel>& model, bool notHaveAvater) {
        return BaseCommentListCellContentView::heightWithData(model, notHaveAvater);
    }
    void layoutSubviews() override;

private:
    Ref<UIView> line_;
};
