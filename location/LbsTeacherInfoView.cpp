#include "location/LbsTeacherInfoView.h"

#include "platform/foundation/Json.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/UIColor.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/UIColor+VXCommon.h"
#include "ui/widgets/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIColor> rgb(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
Ref<UILabel> label(const Ref<UIView>& parent, CGFloat size, const Ref<UIColor>& colour) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    l->setBackgroundColor(UIColor::clearColor());
    parent->addSubview(l);
    return l;
}
bool truthy(const std::optional<std::string>& v) { return v && (*v == "1" || *v == "true"); }
long asInteger(const std::optional<std::string>& v) {
    try {
        return v ? std::stol(*v) : 0;
    } catch (...) {
        return 0;
    }
}
}  // namespace

LbsTeacherInfoView::LbsTeacherInfoView(CGRect frame, LBSScreenClass::Kind kind) : UIView(frame), kind_(kind) {}

LbsTeacherInfoView::Fonts LbsTeacherInfoView::fontsFor(LBSScreenClass::Kind kind) {
    switch (kind) {
    case LBSScreenClass::Inch47: return {16, 13, 14, 13, 13, 13};
    case LBSScreenClass::Inch55: return {18, 15, 16, 15, 15, 15};
    default: return {14, 12, 12, 12, 11, 12};
    }
}

std::string LbsTeacherInfoView::teachAgeText(const Ref<TeacherModel>& teacher) {
    if (!teacher) return "";
    if (asInteger(teacher->teacher_type) == 2) return "在校大学生";
    if (asInteger(teacher->school_age) == -1) return "30年以上教龄";
    return teacher->school_age.value_or("0") + "年教龄";
}

std::string LbsTeacherInfoView::footerText(const Ref<TeacherModel>& teacher) {
    if (!teacher) return "";
    std::vector<std::string> items;
    if (teacher->footer_item_list.is_array())
        for (const auto& item : teacher->footer_item_list)
            if (item.is_string()) items.push_back(item.get<std::string>());
    std::string text;
    if (asInteger(teacher->free_course_count) >= 1) {
        for (const auto& item : items) text += item + "·";
        return text + teacher->free_course_count.value_or("") + "免费课";
    }
    for (size_t i = 0; i < items.size(); ++i) text += items[i] + (i + 1 < items.size() ? "·" : "");
    return text;
}

void LbsTeacherInfoView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    autoresizesSubviews = true;
    const Fonts f = fontsFor(kind_);
    cellContentView = make<UIView>();
    cellContentView->setBackgroundColor(rgb(244, 244, 244));
    addSubview(cellContentView);
    headerContentView = make<UIView>();
    headerContentView->setBackgroundColor(UIColor::whiteColor());
    cellContentView->addSubview(headerContentView);
    lineView = make<UIView>();
    lineView->setBackgroundColor(vx_grey_200());
    cellContentView->addSubview(lineView);
    avatarImageView = make<AsynImageView>();
    avatarImageView->layer()->cornerRadius = 2;
    avatarImageView->setClipsToBounds(true);
    avatarImageView->contentMode = UIViewContentModeScaleAspectFill;
    headerContentView->addSubview(avatarImageView);
    videoImageView = make<UIImageView>(UIImage::imageNamed("ic_video_darkgray_small.png"));
    headerContentView->addSubview(videoImageView);
    priceLabel = label(headerContentView, 13, UIColor::orangeColor());
    priceLabel->textAlignment = NSTextAlignmentRight;
    nameLabel = label(headerContentView, f.name, rgb(51, 51, 51));
    onlineEducationImageView = make<UIImageView>(kind_ == LBSScreenClass::Inch47   ? UIImage::imageNamed("ic_onlinevideo_hd4.7")
                                                 : kind_ == LBSScreenClass::Inch55 ? UIImage::imageNamed("ic_onlinevideo_hd5.5")
                                                                                   : UIImage::imageNamed("ic_onlinevideo.png"));
    headerContentView->addSubview(onlineEducationImageView);
    promotionLabel = label(headerContentView, 10, UIColor::whiteColor());
    promotionLabel->textAlignment = NSTextAlignmentCenter;
    promotionLabel->setBackgroundColor(rgb(238, 66, 15));
    promotionLabel->setHidden(true);
    promotionImageView = make<UIImageView>(UIImage::imageNamed("ic_triangle_orange.png"));
    promotionImageView->setHidden(true);
    headerContentView->addSubview(promotionImageView);
    teachAgeLabel = label(headerContentView, f.age, UIColor::orangeColor());
    teachingNameLabel = label(headerContentView, f.subject, rgb(51, 51, 51));
    signatureLabel = label(headerContentView, f.signature, rgb(156, 156, 156));
    addressLabel = label(cellContentView, f.distance, rgb(156, 156, 156));
    addressLabel->textAlignment = NSTextAlignmentRight;
    positionImageView = make<UIImageView>(kind_ == LBSScreenClass::Inch47   ? UIImage::imageNamed("ic_lightgary_position_hd4.7")
                                          : kind_ == LBSScreenClass::Inch55 ? UIImage::imageNamed("ic_lightgary_position_hd5.5")
                                                                            : UIImage::imageNamed("ic_gray_position"));
    cellContentView->addSubview(positionImageView);
    introductionLabel = label(cellContentView, f.footer, rgb(156, 156, 156));
}

void LbsTeacherInfoView::setData(const Ref<TeacherModel>& teacher) {
    if (teacher) data_ = teacher;
    setNeedsLayout();
}

void LbsTeacherInfoView::layoutSubviews() {
    UIView::layoutSubviews();
    const Fonts f = fontsFor(kind_);
    const CGSize size = bounds().size;
    const CGFloat W = size.width - 20, bodyH = size.height - 10;
    cellContentView->setFrame(CGRectMake(10, 10, W, bodyH));
    const CGFloat footerH = f.footer + 14, U = bodyH - footerH;
    headerContentView->setFrame(CGRectMake(0, 0, W, U));
    lineView->setFrame(CGRectMake(10, U, W - 20, 0.5));
    if (!data_) return;

    const CGFloat avatar = U - 20;
    avatarImageView->setFrame(CGRectMake(10, 10, avatar, avatar));
    avatarImageView->setImageWithURL(data_->avatar_url ? NSURL::URLWithString(*data_->avatar_url) : nullptr);
    videoImageView->setFrame(CGRectMake(10, 10 + avatar - 14, 14, 14));
    videoImageView->setHidden(!truthy(data_->has_video));
    const CGFloat A = 10 + avatar + 10;

    priceLabel->setAttributedText(nullptr);
    priceLabel->setText("￥" + data_->min_price.value_or("") + "起");
    priceLabel->setHidden(!truthy(data_->has_course));
    const CGFloat pw = UILabel_utils::labelLength(priceLabel) + 2;
    priceLabel->setFrame(CGRectMake(W - 10 - pw, 10, pw, f.name + 4));

    nameLabel->setText(data_->name.value_or(""));
    const CGFloat nw = UILabel_utils::labelLength(nameLabel) + 2;
    nameLabel->setFrame(CGRectMake(A, 10, nw, f.name + 4));
    onlineEducationImageView->setFrame(CGRectMake(A + nw + 4, 10 + (f.name + 4 - 14) / 2, 14, 14));
    onlineEducationImageView->setHidden(!truthy(data_->is_online));

    const std::string tag = jsonText(data_->market, "tag_name");
    promotionLabel->setHidden(tag.empty());
    promotionImageView->setHidden(tag.empty());
    if (!tag.empty()) {
        promotionLabel->setText(tag);
        const CGFloat tw = UILabel_utils::labelLength(promotionLabel, tag, UIFont::systemFontOfSize(12));
        promotionLabel->setFrame(CGRectMake(W - tw, -9, tw, 18));
        promotionImageView->setFrame(CGRectMake(W - tw - 6, -9, 6, 9));
    }

    const CGFloat line = (U - 10 - (f.name + 4) - 10) / 3;
    teachAgeLabel->setText(teachAgeText(data_));
    const CGFloat aw = UILabel_utils::labelLength(teachAgeLabel) + 2;
    teachAgeLabel->setFrame(CGRectMake(A, 10 + f.name + 4 + 2, aw, line));
    teachingNameLabel->setText(data_->show_subject.value_or(""));
    teachingNameLabel->setFrame(CGRectMake(A + aw + 8, teachAgeLabel->frame().origin.y, W - A - aw - 18, line));
    signatureLabel->setText(data_->short_introduce.value_or(""));
    signatureLabel->setFrame(CGRectMake(A, CGRectGetMaxY(teachAgeLabel->frame()) + 2, W - A - 10, line));

    addressLabel->setText(data_->show_distance.value_or(""));
    const CGFloat dw = UILabel_utils::labelLength(addressLabel) + 2;
    addressLabel->setFrame(CGRectMake(W - 10 - dw, U, dw, footerH));
    positionImageView->setFrame(CGRectMake(W - 10 - dw - 12, U + (footerH - 12) / 2, 10, 12));
    introductionLabel->setText(footerText(data_));
    introductionLabel->setFrame(CGRectMake(10, U, W - dw - 40, footerH));
}
