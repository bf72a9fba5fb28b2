#pragma once
// A learning-headline article in one of four layouts: a cover on the right or not, and an
// author bar or a praise bar at the bottom. Read articles have a grey title.

#include "home/Model/NewsModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class InformationTableViewCell : public BaseTableViewCell {
public:
    // Layout types: 0 cover + author bar, 1 title + author bar, 2 cover + praise bar,
    // 3 title + praise bar; any other shows no body and no bar.
    enum : unsigned long { TypeImageAuthor = 0, TypeTextAuthor = 1, TypeImagePraise = 2, TypeTextPraise = 3 };
    using BaseTableViewCell::BaseTableViewCell;

    // 90 with a cover; without one 70, or, when the flag is set, 90 for a title over one line.
    static CGFloat hegihtForObject(const Ref<NewsModel>& model, bool measuresTitle);

    unsigned long type() const { return type_; }
    void setType(unsigned long type);
    const Ref<NewsModel>& newsModel() const { return newsModel_; }
    void setNewsModel(const Ref<NewsModel>& model);
    bool isLastCell = false;
    void setIsLastCell(bool last) { isLastCell = last; }
    void setIsNeedLine(bool need);
    Ref<NSAttributedString> getHeadLineAttributedString() const;

    Ref<UIView> textImageView, textView, bottomLearnView, bottomView;
    Ref<UILabel> imageTextLabel, textLabel, authorLabel, topTimeLabel, goodNumLabel, timeLabel, lineLabel;
    Ref<AsynImageView> iconImageView;
    Ref<UIImageView> goodImageView;

    void setUpView() override;
    void layoutSubviews() override;

private:
    // Sets the title and fits the label to one line or two.
    void layoutTitle(const Ref<UILabel>& label);
    void loadCover();
    unsigned long type_ = TypeImageAuthor;
    bool typeSet_ = false;
    Ref<NewsModel> newsModel_;
};
