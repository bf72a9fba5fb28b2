#include "teacher/View/TeacherDetailViewKit.h"

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+line.h"

namespace TeacherDetailViewKit {

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double screenScale() { return UIScreen::mainScreen()->scale(); }

std::optional<std::string> text(const Json& dictionary, const char* key) {
    if (!dictionary.is_object() || !dictionary.contains(key)) return std::nullopt;
    return jsonAsText(dictionary[key]);
}

Ref<NSAttributedString> styledText(const std::vector<Run>& runs) {
    auto out = make<NSMutableAttributedString>();
    for (const auto& run : runs) {
        TextAttributes attributes;
        attributes.font = UIFont::systemFontOfSize(run.size);
        attributes.foregroundColor = run.color;
        out->appendAttributedString(make<NSAttributedString>(run.text, attributes));
    }
    return out;
}

Ref<NSURL> sizedImageURL(const std::optional<std::string>& url, double width, double height) {
    if (isEmpty(url)) return nullptr;
    return AsynImageView::aliyunURL(NSURL::URLWithString(*url), {width, height});
}

void applyRowBackgrounds(UITableViewCell& cell) {
    cell.setBackgroundView(make<UIView>());
    auto selected = make<UIView>(cell.bounds());
    selected->setBackgroundColor(UIColor_VXCommon::vx_grey_300());
    cell.setSelectedBackgroundView(selected);
}

Ref<UILabel> label(double size, const Ref<UIColor>& color) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    l->setBackgroundColor(UIColor::clearColor());
    return l;
}

void placeBottomLine(UITableViewCell& cell, Ref<UIView>& line) {
    CGRect b = cell.bounds();
    CGRect frame{kSideInset, b.size.height - 0.5, b.size.width - kSideInset, 0.5};
    if (!line) {
        line = UIView_line::lineWithColor(UIColor_VXCommon::vx_grey_200(), frame);
        cell.addSubview(line);
    }
    line->setFrame(frame);
}

}  // namespace TeacherDetailViewKit
