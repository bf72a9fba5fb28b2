#include "search/panels/SearchHighFilterContentCell.h"

#include <map>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "search/filterbar/HighFilterButton.h"
#include "search/cards/SearchScale.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

std::vector<std::string> splitParts(const std::string& joined) {
    std::vector<std::string> parts;
    if (joined.empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t comma = joined.find(',', start);
        parts.push_back(joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

std::string joinParts(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

long partValue(const std::string& part) { return FilterValue(part).integerValue(); }

}  // namespace

// --- the option button

void HighFilterButton::didInit() {
    UIButton::didInit();
    layer()->borderWidth = 1;
    layer()->borderColor = vx_grey_300();
    layer()->cornerRadius = 2;
    titleLabel()->setFont(UIFont::systemFontOfSize(12));
    setTitleColor(vx_grey_500(), UIControlStateNormal);
    setTitleColor(vx_orange(), UIControlStateSelected);
    setTitleColor(vx_orange(), UIControlStateSelected | UIControlStateHighlighted);
}

void HighFilterButton::setSelected(bool selected) {
    UIButton::setSelected(selected);
    layer()->borderColor = selected ? vx_orange() : vx_grey_300();
}

void HighFilterButton::setTitle(const std::string& title) {
    UIButton::setTitle(title, UIControlStateNormal);
    CGSize size =
        NSString_Drawing::sizeWithFont(title, UIFont::systemFontOfSize(12), CGSizeMake(100, kHeight), NSLineBreakByWordWrapping);
    if (size.width > 55) {
        CGRect f = frame();
        f.size.width = kWideWidth;
        setFrame(f);
    }
}

// --- the row

const std::vector<HighFilterOption>& SearchHighFilterContentCell::optionsForKey(const std::string& key) {
    static const std::map<std::string, std::vector<HighFilterOption>> table = {
        {"is_free", {{"不限", {}}, {"免费", 1}, {"付费", 2}}},
        {"teacher_main_part", {{"不限", {}}, {"个体老师", 2}, {"机构", 1}}},
        {"teacher_qualification", {{"教师认证", 2}, {"专业证书", 4}}},
        {"school_age", {{"不限", {}}, {"1-5年", 1}, {"5-10年", 2}, {"10-15年", 3}, {"15年以上", 4}}},
        {"sex", {{"不限", {}}, {"女老师", "0"}, {"男老师", "1"}}},
        {"teacher_type", {{"不限", {}}, {"专业老师", 1}, {"在校学生", 2}, {"达人", 3}}},
        {"org_type", {{"不限", {}}, {"公司", 2}, {"工作室", 1}, {"学校", 3}}},
        {"start_date", {{"不限", {}}, {"1周内", 1}, {"1个月内", 2}, {"2个月内", 3}}},
        {"week", {{"周一", 1}, {"周二", 2}, {"周三", 3}, {"周四", 4}, {"周五", 5}, {"周六", 6}, {"周日", 7}}},
        {"teach_method", {{"不限", {}}, {"可线上授课", 1}}},
    };
    static const std::vector<HighFilterOption> none;
    auto it = table.find(key);
    return it == table.end() ? none : it->second;
}

bool SearchHighFilterContentCell::isMultipleChoice(const std::string& key) {
    return key == "teacher_qualification" || key == "week";
}

CGFloat SearchHighFilterContentCell::heightForCellWithData(const Ref<FilterItem>& item) {
    const std::string key = item ? item->key.value_or("") : "";
    if (key == "week") return 106;
    if (key == "school_age") return searchScreenIsLarge() ? 74 : 106;
    return 74;
}

void SearchHighFilterContentCell::setUpView() {
    setClipsToBounds(true);
    titleLabel = make<UILabel>(CGRectMake(15, 12, 200, 15));
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = vx_grey_600();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(titleLabel);
}

std::vector<Ref<HighFilterButton>> SearchHighFilterContentCell::buttons() const {
    std::vector<Ref<HighFilterButton>> out;
    for (auto& view : contentView()->subviews())
        if (auto button = cast<HighFilterButton>(view)) out.push_back(button);
    return out;
}

void SearchHighFilterContentCell::cellForData(const Ref<FilterItem>& item) {
    filterItem = item;
    dataArray = optionsForKey(item ? item->key.value_or("") : "");
    for (auto& button : buttons()) button->removeFromSuperview();
    titleLabel->setText(item ? item->displayName.value_or("") : "");
    updateView();
}

bool SearchHighFilterContentCell::optionSelected(size_t index) const {
    if (!filterItem) return false;
    const FilterValue& value = filterItem->value();
    const HighFilterOption& option = dataArray[index];
    if (isMultipleChoice(filterItem->key.value_or(""))) {
        if (value.isNone()) return false;
        for (auto& part : splitParts(value.stringValue()))
            if (part == option.value.stringValue()) return true;
        return false;
    }
    if (value.isNone()) return index == 0;
    // Integer compare: the text "2" and the number 2 are the same choice here.
    return index > 0 && option.value.integerValue() == value.integerValue();
}

void SearchHighFilterContentCell::updateView() {
    const CGFloat width = contentView()->bounds().size.width;
    const CGRect label = titleLabel->frame();
    Ref<HighFilterButton> previous;
    for (size_t i = 0; i < dataArray.size(); ++i) {
        CGPoint origin = CGPointMake(label.origin.x, CGRectGetMaxY(label) + 10);
        if (previous) {
            const CGRect p = previous->frame();
            if (CGRectGetMaxX(p) + 5 + HighFilterButton::kWidth + 10 > width) origin = CGPointMake(15, CGRectGetMaxY(p) + 5);
            else origin = CGPointMake(CGRectGetMaxX(p) + 5, p.origin.y);
        }
        auto button = make<HighFilterButton>(CGRectMake(origin.x, origin.y, HighFilterButton::kWidth, HighFilterButton::kHeight));
        button->setTitle(dataArray[i].name);
        button->tag = kFirstTag + static_cast<long>(i);
        button->setSelected(optionSelected(i));
        button->addTarget(self<SearchHighFilterContentCell>(), &SearchHighFilterContentCell::btnclick,
                          UIControlEventTouchUpInside);
        contentView()->addSubview(button);
        previous = button;
    }
}

void SearchHighFilterContentCell::btnclick(const Ref<NSObject>& sender) {
    auto tapped = cast<HighFilterButton>(sender);
    if (!tapped || !filterItem) return;
    const long index = tapped->tag - kFirstTag;
    if (index < 0 || index >= static_cast<long>(dataArray.size())) return;
    const HighFilterOption& option = dataArray[static_cast<size_t>(index)];
    auto keep = self<SearchHighFilterContentCell>();
    const std::string key = filterItem->key.value_or("");
    if (!isMultipleChoice(key)) {
        for (auto& button : buttons()) button->setSelected(false);
        tapped->setSelected(true);
        filterItem->setValue(option.value);
        if (key == "teacher_main_part")
            if (auto d = delegate.lock()) d->searchHighFilteContentCellDidSelectClass(filterItem);
        return;
    }
    std::vector<std::string> parts =
        filterItem->value().isNone() ? std::vector<std::string>{} : splitParts(filterItem->value().stringValue());
    if (tapped->isSelected()) {
        tapped->setSelected(false);
        for (auto& part : parts) {
            if (partValue(part) != option.value.integerValue()) continue;
            const std::string found = part;
            std::erase(parts, found);
            break;
        }
    } else {
        tapped->setSelected(true);
        parts.push_back(option.value.stringValue());
    }
    filterItem->setValue(joinParts(parts));  // "" stores nothing
}
