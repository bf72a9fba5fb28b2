/*
 * Shows one JSON entry as body text with an optional heading. The row height and the body's frame
 * both come from contentHeight, so they agree on where the text wraps. heightWithData_isLast needs
 * no cell; setData keeps the entry and loadViewData places the labels for it.
 */
#include "course/detail/cells/CourseDetailADescriptTableViewCell.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
std::string descriptField(const Json& entry, const char* key) { return TeacherDetailViewKit::text(entry, key).value_or(""); }
double contentHeight(const std::string& content) {
    return NSString_utils::stringHeightWithFont(content, UIFont::systemFontOfSize(14),
                                                {TeacherDetailViewKit::screenWidth() - 20, CGFLOAT_MAX});
}
}  // namespace

void CourseDetailADescriptTableViewCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    titleLabel = TeacherDetailViewKit::label(13, vx_grey_400());
    contentLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    contentLabel->setNumberOfLines(0);
    contentLabel->lineBreakMode = NSLineBreakByCharWrapping;
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(contentLabel);
}

double CourseDetailADescriptTableViewCell::heightWithData_isLast(const Json& data, bool isLast) {
    // Under a heading the body starts at 15 + 14 + 8 = 37 and 2 remain below it; without one it
    // starts at 17 and ends with the row. A 50 point body gives 89 or 67, and 104 or 82 when last.
    double h = contentHeight(descriptField(data, "content")) + (descriptField(data, "tag").empty() ? 17 : 39);
    return isLast ? h + 15 : h;
}

void CourseDetailADescriptTableViewCell::setData(const Json& data) {
    // Compares the JSON by value, so an equal entry costs no layout. Null leaves the former texts
    // in place.
    if (data.is_null() || data == data_) return;
    data_ = data;
    loadViewData();
}

void CourseDetailADescriptTableViewCell::loadViewData() {
    double W = TeacherDetailViewKit::screenWidth();
    std::string tag = descriptField(data_, "tag"), content = descriptField(data_, "content");
    contentLabel->setText(content);
    double h = contentHeight(content);
    titleLabel->setHidden(tag.empty());
    if (!tag.empty()) {
        titleLabel->setText(tag);
        titleLabel->setFrame({10, 15, 200, 14});
        contentLabel->setFrame({10, 15 + 14 + 8, W - 20, h});
    } else {
        // Framed in both branches, because a reused cell may still have the body placed under a
        // heading.
        contentLabel->setFrame({10, 17, W - 20, h});
    }
}

void CourseDetailADescriptTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
    if (auto b = backgroundView()) b->setFrame(bounds());
}
