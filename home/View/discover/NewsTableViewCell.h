#pragma once
// A headline article with no cover (title only) or one cover at the right of the title, and
// one bottom line: the source, or in the "article" style the date and the praise count. All
// content is applied at layout, so a read mark greys the title at the next layout.

#include <string>

#include "home/Model/NewsModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class NewsTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr CGFloat kCoverWidth = 94, kCoverHeight = 61;

    static CGFloat hegihtForObject(const Ref<NewsModel>& model);
    const Ref<NewsModel>& newsModel() const { return newsModel_; }
    void setNewsModel(const Ref<NewsModel>& model);
    std::string type;
    bool isLastCell = false;
    bool isNeedLine() const { return isNeedLine_; }
    void setIsNeedLine(bool need);
    Ref<NSAttributedString> getHeadLineAttributedString() const;

    Ref<UIView> textImageView;
    Ref<UILabel> imageTextLabel;
    Ref<AsynImageView> iconImageView;
    Ref<UIView> textView;
    Ref<UILabel> textLabel;  // the title of the title-only block
    Ref<UIView> bottomLearnView;
    Ref<UILabel> authorLabel;
    Ref<UIView> articleBottomView;
    Ref<UILabel> timeLabel;
    Ref<UIImageView> goodImageView;
    Ref<UILabel> countLabel;
    Ref<UIView> lineLabel;

    void setUpView() override;
    void layoutSubviews() override;

private:
    void layoutBottomLine(CGFloat authorWidth);
    Ref<NewsModel> newsModel_;
    bool isNeedLine_ = true;
};
