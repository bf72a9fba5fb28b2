/*
 * Fills the row from a CourseInfoModel top to bottom: the blocks are framed from the edges of
 * those before them, so a name that wraps pushes the tags, price and badges down. setData keeps
 * the model and loadViewData does the whole layout. heightWithData works out the row height
 * separately, from the name alone, so a block added or resized in the layout also needs
 * kMinimumHeight adjusted. Taps leave through a weak delegate, the coupon with the model and the
 * badge with its link.
 */
#include "course/detail/cells/CourseDetailABaseInfoTableViewCell.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "course/detail/cells/CertView.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;
using TeacherDetailViewKit::screenScale;
using TeacherDetailViewKit::screenWidth;

namespace {

// Matched exactly against the badge text; only a badge that equals it becomes tappable.
constexpr const char* kRefundAnyTime = "随时退";

std::string text(const std::optional<std::string>& t) { return t.value_or(""); }

// A tag's width: its text measured in 12 point within 150 × 20, plus 5.
double tagWidth(const std::string& t) {
    // The tags draw at 10 point but are measured at 12, so the text has a little more room than
    // the 5 added here.
    return std::ceil(NSString_utils::stringSizeWithFont(t, UIFont::systemFontOfSize(12), {150, 20}).width) + 5;
}

Ref<UILabel> tagLabel() {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(10));
    l->textAlignment = NSTextAlignmentCenter;
    l->layer()->cornerRadius = 2;
    l->layer()->masksToBounds = true;
    return l;
}

}  // namespace

void CourseDetailABaseInfoTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    auto content = contentView();

    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::boldSystemFontOfSize(18));
    nameLabel->textColor = vx_grey_600();
    nameLabel->setNumberOfLines(0);
    introLabel = TeacherDetailViewKit::label(13, vx_grey_400());
    lessonWayLabel = tagLabel();
    lessonWayLabel->textColor = UIColor::whiteColor();
    lessonWayLabel->setBackgroundColor(vx_blue());
    statusLabel = tagLabel();
    statusLabel->layer()->borderWidth = 1 / screenScale();
    priceLabel = make<UILabel>();
    originalPriceLabel = make<UILabel>();

    couponButton = UIButton::buttonWithType(UIButtonTypeCustom);
    couponButton->setTitle(std::string("领取优惠券"), UIControlStateNormal);
    couponButton->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    couponButton->setTitleColor(vx_orange(), UIControlStateNormal);
    couponButton->setTitleColor(vx_orange(), UIControlStateHighlighted);
    // The caps of 4 and 6 points keep the image's border unstretched while its middle fills the
    // button.
    if (auto image = UIImage::imageNamed("ic_lesson_receivecoupons_n.png"))
        couponButton->setBackgroundImage(image->resizableImageWithCapInsets({4, 6, 4, 6}), UIControlStateNormal);
    couponButton->addTarget(self<CourseDetailABaseInfoTableViewCell>(), &CourseDetailABaseInfoTableViewCell::couponButtonAction,
                            UIControlEventTouchUpInside);
    couponButton->setHidden(true);

    certView = make<UIView>();
    certView->setBackgroundColor(UIColor::whiteColor());
    auto top = make<UIView>(CGRect{0, 0, screenWidth(), 1 / screenScale()});
    top->setBackgroundColor(vx_grey_200());
    top->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    certView->addSubview(top);

    for (const auto& v : std::vector<Ref<UIView>>{nameLabel, introLabel, lessonWayLabel, statusLabel, priceLabel,
                                                  originalPriceLabel, couponButton, certView})
        content->addSubview(v);
}

double CourseDetailABaseInfoTableViewCell::heightWithData(const Ref<CourseInfoModel>& data) {
    if (!data) return kMinimumHeight;
    double name = NSString_utils::stringHeightWithFont(text(data->name), UIFont::boldSystemFontOfSize(18),
                                                       {screenWidth() - 20, CGFLOAT_MAX});
    // 183 covers a name up to 24 high and only the excess is added, so a name measuring 43 gives
    // 183 + 19 = 202. The font and the width used for measuring have to stay those of nameLabel,
    // or the row and its contents drift apart.
    return name > 24 ? kMinimumHeight + (name - 24) : kMinimumHeight;
}

Ref<NSAttributedString> CourseDetailABaseInfoTableViewCell::getPriceStr(const std::string& price, const Ref<UIFont>& font,
                                                                        const Ref<UIColor>& fontColor, bool hasLine) {
    TextAttributes sign;
    sign.font = UIFont::systemFontOfSize(font->pointSize() - 3);
    sign.foregroundColor = fontColor;
    TextAttributes amount;
    amount.font = font;
    amount.foregroundColor = fontColor;
    // Both runs carry the line in the text's own colour, so it crosses the sign and the amount as
    // one stroke.
    if (hasLine) {
        sign.strikethroughStyle = amount.strikethroughStyle = 1;
        sign.strikethroughColor = amount.strikethroughColor = fontColor;
    }
    auto out = make<NSMutableAttributedString>();
    out->appendAttributedString(make<NSAttributedString>("￥", sign));
    out->appendAttributedString(make<NSAttributedString>(price, amount));
    return out;
}

void CourseDetailABaseInfoTableViewCell::setData(const Ref<CourseInfoModel>& data) {
    // Compares pointers, so passing a model again after editing it in place redraws nothing;
    // loadViewData has to be called for that. Null leaves the cell as it was.
    if (!data || data == data_) return;
    data_ = data;
    loadViewData();
}

void CourseDetailABaseInfoTableViewCell::loadViewData() {
    const auto& m = data_;
    if (!m) return;
    double W = screenWidth();

    // Width and text go in before the height, because the height is measured from the label
    // itself.
    nameLabel->setFrame({10, 20, W - 20, 0});
    nameLabel->setText(text(m->name));
    nameLabel->setFrame({10, 20, W - 20, UILabel_utils::labelHeight(nameLabel)});
    double nameBottom = nameLabel->frame().origin.y + nameLabel->frame().size.height;

    introLabel->setText(text(m->intro));
    introLabel->setFrame({10, nameBottom + 10, W - 20, 14});

    std::string way = text(m->lesson_way);
    lessonWayLabel->setText(way);
    // The tags sit 37 below the name: a gap of 10, the introduction's 14 and a gap of 13.
    lessonWayLabel->setFrame({10, nameBottom + 10 + 14 + 13, tagWidth(way), 18});
    auto wayFrame = lessonWayLabel->frame();

    // No state at all leaves the tag empty in the colour of an unknown word.
    std::string status = m->course_status.is_object() ? m->statusName() : "";
    auto color = m->course_status.is_object() ? getColorFromStr(m->statusColor()) : getColorFromStr(std::nullopt);
    statusLabel->setText(status);
    statusLabel->textColor = color;
    statusLabel->layer()->borderColor = color;
    statusLabel->setFrame({wayFrame.origin.x + wayFrame.size.width + 5, wayFrame.origin.y, tagWidth(status), 18});

    std::string price = m->showChaban() ? text(m->chaban_price) : text(m->price);
    auto bold = UIFont::boldSystemFontOfSize(18);
    priceLabel->setAttributedText(getPriceStr(price, bold, vx_orange_600(), false));
    // The whole string is measured in bold 18 although the sign is drawn smaller, which leaves the
    // frame slightly wider than the text.
    auto priceSize = NSString_utils::stringSizeWithFont("￥" + price, bold, {150, 20});
    priceLabel->setFrame({10, wayFrame.origin.y + 18 + 14, std::ceil(priceSize.width), std::ceil(priceSize.height)});
    auto priceFrame = priceLabel->frame();

    // A missing old price hides the label, while an empty one falls back to the regular price,
    // even when priceLabel is showing chaban_price.
    originalPriceLabel->setHidden(!m->original_price);
    if (m->original_price) {
        std::string old = m->original_price->empty() ? text(m->price) : *m->original_price;
        auto small = UIFont::systemFontOfSize(12);
        originalPriceLabel->setAttributedText(getPriceStr(old, small, vx_grey_400(), true));
        auto oldSize = NSString_utils::stringSizeWithFont("￥" + old, small, {150, 20});
        originalPriceLabel->setFrame({priceFrame.origin.x + priceFrame.size.width + 5, priceFrame.origin.y + 6,
                                      std::ceil(oldSize.width), std::ceil(oldSize.height)});
    }

    couponButton->setHidden(!m->coupon || m->coupon->empty());
    // 82 is the button's width of 72 plus a right margin of 10.
    couponButton->setFrame({W - 82, priceFrame.origin.y, 72, priceFrame.size.height});

    certView->setFrame({0, priceFrame.origin.y + priceFrame.size.height + 15, W, 37});
    // The former badges have to leave the strip before new ones are made, or each reload would
    // stack another set on top.
    for (const auto& badge : certViews) badge->removeFromSuperview();
    certViews.clear();
    double x = 10;
    // Without a list of names the strip stays as an empty band under its hairline.
    const Json names = m->certs.is_object() && m->certs.contains("name") ? m->certs["name"] : Json();
    if (names.is_array())
        for (const auto& name : names) {
            // The width of 90 is provisional, as the badge sizes itself to its text and x then
            // advances by the final width. A 40 point text gives a badge of 64, so the next one
            // starts at 10 + 64 = 74.
            auto badge = make<CertView>(CGRect{x, 0.5, 90, 37}, jsonAsText(name).value_or(""));
            if (badge->titleName == kRefundAnyTime)
                badge->addTarget(self<CourseDetailABaseInfoTableViewCell>(), &CourseDetailABaseInfoTableViewCell::certTapAction,
                                 UIControlEventTouchUpInside);
            certView->addSubview(badge);
            certViews.push_back(badge);
            x += badge->frame().size.width;
        }
}

void CourseDetailABaseInfoTableViewCell::couponButtonAction() {
    if (auto d = delegate.lock())
        d->courseDetailABaseInfoTableViewCell_couponButtonSelected(self<CourseDetailABaseInfoTableViewCell>(), data_);
}

void CourseDetailABaseInfoTableViewCell::certTapAction() {
    // A missing model or link still reaches the delegate, as an empty string.
    std::string url = data_ && data_->certs.is_object() ? TeacherDetailViewKit::text(data_->certs, "url").value_or("") : "";
    if (auto d = delegate.lock())
        d->courseDetailABaseInfoTableViewCell_certViewTapAction(self<CourseDetailABaseInfoTableViewCell>(), url);
}

void CourseDetailABaseInfoTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // The base layout may narrow the content view, while the frames above are worked out against
    // the full screen width, so it is stretched back after the base call.
    contentView()->setFrame(bounds());
    if (auto b = backgroundView()) b->setFrame(bounds());
}
