#pragma once
// A headline article with a row of up to three covers under its title, then the source line
// or, in the "article" style, the date and the praise count.

#include <string>

#include "home/Model/NewsModel.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/BaseTableViewCell.h"

class ImageNewsTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr size_t kMaxCovers = 3;

    static CGFloat hegihtForObject(const Ref<NewsModel>& model);
    const Ref<NewsModel>& newsModel() const { return newsModel_; }
    void setNewsModel(const Ref<NewsModel>& model);
    std::string type;
    bool isLastCell = false;
    bool isNeedLine() const { return isNeedLine_; }
    void setIsNeedLine(bool need);
    Ref<NSAttributedString> getHeadLineAttributedString() const;

    Ref<UILabel> textLabel;  // the title
    Ref<UIView> imagesView;
    Ref<UILabel> authorLabel;
    Ref<UIView> articleBottomView;
    Ref<UILabel> timeLabel;
    Ref<UIImageView> iconImageView;  // the praise icon
    Ref<UILabel> countLabel;
    Ref<UIView> lineLabel;

    void setUpView() override;
    void layoutSubviews() override;

private:
    Ref<NewsModel> newsModel_;
    bool isNeedLine_ = true;
};
