/*
 * Lays out a tag and a text line side by side, both sized to their content. setData only stores
 * the course and asks for a layout; layoutSubviews then reads the subjects and name, fills both
 * views and measures them, so texts and frames change together.
 */
#include "course/lists/CourseTypeTableViewCell.h"

#include <cmath>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr double kTagTop = 3, kRowLineHeight = 20, kTagPadding = 10, kGap = 5;
constexpr double kTagFontSize = 10, kDescFontSize = 14;

double widthOf(const std::string& text, double size) {
    return std::ceil(NSString_Drawing::sizeWithFont(text, UIFont::systemFontOfSize(size)).width);
}
}  // namespace

void CourseTypeTableViewCell::setUpView() {
    tagButton = UIButton::buttonWithType(UIButtonTypeCustom);
    tagButton->setFrame({10, kTagTop, 0, kRowLineHeight});
    auto tag = UIImage::imageNamed("bg_tag_right_blue");
    // The cap insets keep the image's edges unstretched while the tag grows with its text. Without
    // the image the tag has no background.
    if (tag) tagButton->setBackgroundImage(tag->resizableImageWithCapInsets({5, 5, 8, 5}), UIControlStateNormal);
    tagButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    tagButton->titleLabel()->setFont(UIFont::systemFontOfSize(kTagFontSize));
    tagButton->userInteractionEnabled = false;
    descLabel = make<UILabel>();
    descLabel->setFont(UIFont::systemFontOfSize(kDescFontSize));
    descLabel->textColor = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    descLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(tagButton);
    contentView()->addSubview(descLabel);
}

// Layout is requested even for null or the same course, so passing a course again shows changes
// made inside it.
void CourseTypeTableViewCell::setData(const Ref<CourseModel>& data) {
    if (data) data_ = data;
    setNeedsLayout();
}

// Subjects A, B and C with the name N give "B,C,N". The first subject is left out because the tag
// shows it, and null entries are skipped.
std::string CourseTypeTableViewCell::transformCourse() const {
    if (!data_ || data_->subjects.empty()) return "";
    std::string text;
    auto append = [&text](const std::string& part) {
        if (!text.empty()) text += ",";
        text += part;
    };
    for (size_t i = 1; i < data_->subjects.size(); ++i)
        if (data_->subjects[i]) append(data_->subjects[i]->name.value_or(""));
    if (data_->name && !data_->name->empty()) append(*data_->name);
    return text;
}

void CourseTypeTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    std::string first = data_ && !data_->subjects.empty() && data_->subjects[0] ? data_->subjects[0]->name.value_or("") : "";
    tagButton->setTitle(first, UIControlStateNormal);
    // The padding is shared by both sides of the tag. A text 20 wide gives a tag of 30, and the
    // line starts at 10 + 30 + 5 = 45. Without a first subject the tag is still 10 wide.
    tagButton->setFrame({10, kTagTop, widthOf(first, kTagFontSize) + kTagPadding, kRowLineHeight});
    std::string desc = transformCourse();
    descLabel->setText(desc);
    descLabel->setFrame({CGRectGetMaxX(tagButton->frame()) + kGap, kTagTop, widthOf(desc, kDescFontSize), kRowLineHeight});
}
