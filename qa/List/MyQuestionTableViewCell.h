#pragma once
// One question of the student's list as a card: subject, time and reward on a header line,
// the text with the photo on its left when there is one, and the state label under the text.
// It computes its own height from the question and reports a tap on its photo.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "qa/Model/QuestionModel.h"
#include "ui/base/BaseTableViewCell.h"

class MyQuestionTableViewCell;

class MyQuestionTableViewCellDelegate {
public:
    virtual ~MyQuestionTableViewCellDelegate() = default;
    virtual void questionImagePressed(const Ref<MyQuestionTableViewCell>& cell) = 0;
};

class MyQuestionTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;

    const Ref<QuestionModel>& data() const { return data_; }
    // A nil question is ignored: the card keeps the one it shows.
    void setData(const Ref<QuestionModel>& question);
    Weak<MyQuestionTableViewCellDelegate> delegate;

    Ref<UIView> bgView, lineView;
    Ref<UILabel> subjectLabel, timeLabel, integralLabel, questionLabel, statusLabel;
    Ref<UIImageView> photoQuestionImgView;

    static CGFloat heightWithData(const Ref<QuestionModel>& question);
    // The state text of the shown question; also colours the state label.
    std::optional<std::string> getStatusText();
    void tapImage();

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<QuestionModel> data_;
};
