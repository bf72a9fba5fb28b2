/*
 * Lays out a question as a card in a table row: a header above a thin line, then an optional
 * picture, the question text and a status. setData only stores the question and requests layout;
 * layoutSubviews then fills the labels and places them by their measured widths. heightWithData
 * works out the row height from the question alone, using the same font and margins as the layout,
 * so the two must be changed together.
 */
#include "qa/List/MyQuestionTableViewCell.h"

#include <cmath>

#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "qa/QaColors.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"

using namespace UIColor_VXCommon;

namespace {

Ref<UILabel> cardLabel(CGFloat size, const Ref<UIColor>& color, NSTextAlignment alignment) {
    auto label = make<UILabel>(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    label->textAlignment = alignment;
    return label;
}

// Only the first character of suffix is used. The sizes are pixels, not points: at screen scale 2
// the 84-point picture gives "@1e_168w_168h" and the fixed tail after the address.
std::string sizedPicture(const std::string& url, const char* suffix, long w, long h) {
    return url + "@" + suffix[0] + "e_" + std::to_string(w) + "w_" + std::to_string(h) + "h_1c_0i_1o_90Q_1x.png";
}

}  // namespace

void MyQuestionTableViewCell::setUpView() {
    setBackgroundColor(qaColor(0xF6F6F6));
    bgView = make<UIView>(CGRectZero);
    bgView->setBackgroundColor(UIColor::whiteColor());
    bgView->layer()->borderWidth = 0.5;
    bgView->layer()->borderColor = qaColor(0xE5E5E5);
    contentView()->addSubview(bgView);
    timeLabel = cardLabel(12, vx_grey_400(), NSTextAlignmentRight);
    subjectLabel = cardLabel(13, vx_grey_500(), NSTextAlignmentRight);
    integralLabel = cardLabel(12, vx_orange(), NSTextAlignmentRight);
    lineView = UIView_line::lineWithColor(qaColor(0xE5E5E5), CGRect{{0, 33}, {bounds().size.width, 0.5}});
    photoQuestionImgView = make<UIImageView>(CGRectZero);
    photoQuestionImgView->contentMode = UIViewContentModeScaleAspectFill;
    photoQuestionImgView->setClipsToBounds(true);
    // Image views ignore touches by default, so the tap recognizer would not fire without this.
    photoQuestionImgView->userInteractionEnabled = true;
    photoQuestionImgView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<MyQuestionTableViewCell>(), &MyQuestionTableViewCell::tapImage));
    questionLabel = cardLabel(14, vx_grey_600(), NSTextAlignmentLeft);
    questionLabel->setNumberOfLines(0);
    statusLabel = cardLabel(12, vx_grey_400(), NSTextAlignmentRight);
    for (const Ref<UIView>& v : {Ref<UIView>(subjectLabel), Ref<UIView>(timeLabel), Ref<UIView>(integralLabel), lineView,
                                 Ref<UIView>(photoQuestionImgView), Ref<UIView>(questionLabel), Ref<UIView>(statusLabel)})
        bgView->addSubview(v);
}

void MyQuestionTableViewCell::setData(const Ref<QuestionModel>& question) {
    // Null is ignored, so the cell goes on showing its previous question.
    if (!question) return;
    data_ = question;
    setNeedsLayout();
}

// Besides returning the text this sets the colour of statusLabel, which a reused cell may still
// have in red. Code 10 gives red while read_status is false, otherwise grey with the count, such
// as "3人回答". An unknown code returns nothing and leaves the colour alone.
std::optional<std::string> MyQuestionTableViewCell::getStatusText() {
    if (!data_) return std::nullopt;
    switch (data_->statusCode()) {
        case 0: statusLabel->textColor = vx_grey_400(); return std::string("待抢答");
        case 10:
            if (!data_->read_status) {
                statusLabel->textColor = vx_red();
                return std::string("有新回答");
            }
            statusLabel->textColor = vx_grey_400();
            return data_->answer_users.value_or("") + "人回答";
        case 20: statusLabel->textColor = vx_grey_400(); return std::string("已解答");
        case 30: statusLabel->textColor = vx_grey_400(); return std::string("已失效");
        case 40: statusLabel->textColor = vx_grey_400(); return std::string("已取消");
        default: return std::nullopt;
    }
}

void MyQuestionTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    if (!data_) return;
    CGSize cell = bounds().size;
    bgView->setFrame({{0, 20}, {cell.width, cell.height - 20}});
    CGFloat W = bgView->bounds().size.width, H = bgView->bounds().size.height;
    // The text has to be set before measuring, because the width is taken from the label. Rounding
    // up keeps a fraction of a point from cutting off the last character.
    auto fit = [](const Ref<UILabel>& label, const std::optional<std::string>& text) {
        label->setText(text.value_or(""));
        return CGFloat(std::ceil(UILabel_utils::labelLength(label)));
    };
    CGFloat w = fit(subjectLabel, data_->subject_name);
    subjectLabel->setFrame({{15, 0}, {w, 33}});
    CGFloat timeX = 15 + w + 5;
    w = fit(timeLabel, data_->display_time);
    timeLabel->setFrame({{timeX, 10}, {w, 13}});
    w = fit(integralLabel, data_->integral.value_or("") + "学分");
    integralLabel->setFrame({{W - 15 - w, 0}, {w, 33}});
    lineView->setFrame({{0, 33}, {W, 0.5}});
    CGFloat lineBottom = 33.5;
    questionLabel->setText(data_->content.value_or(""));
    if (data_->pic_url) {
        photoQuestionImgView->setHidden(false);
        photoQuestionImgView->setFrame({{15, lineBottom + 15}, {84, 84}});
        CGFloat scale = UIScreen::mainScreen()->scale();
        long side = long(84 * scale);
        UIImageView_WebCache::setImageWithURL(photoQuestionImgView, sizedPicture(*data_->pic_url, "1", side, side),
                                              UIImage::imageNamed("pic_empty"));
        // The text runs from y 53.5 to 127.5 and the status below it ends at 141.5, which fits the
        // 148-high card left when the 20-point gap is taken from a 168-high row.
        questionLabel->setFrame({{15 + 84 + 15, lineBottom + 20}, {W - 40 - 84, 74}});
    } else {
        photoQuestionImgView->setHidden(true);
        CGFloat screenW = UIScreen::mainScreen()->bounds().size.width;
        // This width must equal the one heightWithData measures with, or the text could wrap into
        // more lines than the row allows. For text 40 high the row is 133, the card 113, and the
        // status runs from 93 to 107.
        questionLabel->setFrame({{15, lineBottom + 20}, {screenW - 30, H + 20 - lineBottom - 20 - 40}});
    }
    auto status = getStatusText();
    statusLabel->setText(status.value_or(""));
    // Without a status the label gets empty text and zero width, so nothing stays from an earlier
    // question.
    w = status ? CGFloat(std::ceil(UILabel_utils::labelLength(statusLabel))) : 0;
    CGRect q = questionLabel->frame();
    statusLabel->setFrame({{W - 15 - w, q.origin.y + q.size.height}, {w, 14}});
}

// A picture fixes the row at 168 however long the text is. Otherwise the text is measured with a
// practically unlimited height, and 93 is added for the gap, header, margins and status line.
CGFloat MyQuestionTableViewCell::heightWithData(const Ref<QuestionModel>& question) {
    if (!question) return 0;
    if (question->pic_url) return 168;
    CGFloat width = UIScreen::mainScreen()->bounds().size.width - 30;
    TextAttributes font;
    font.font = UIFont::systemFontOfSize(14);
    CGRect r = NSString_Drawing::boundingRectWithSize(question->content.value_or(""), {width, 1e7},
                                                      NSStringDrawingUsesLineFragmentOrigin, font);
    return CGFloat(std::ceil(float(r.size.height))) + 93;
}

void MyQuestionTableViewCell::tapImage() {
    // The recognizer stays attached while the picture view is hidden, so a question without a
    // picture is turned away here.
    if (!data_ || !data_->pic_url) return;
    if (auto d = delegate.lock()) d->questionImagePressed(self<MyQuestionTableViewCell>());
}
