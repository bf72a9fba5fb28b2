#include "findteacher/Teacher/TeacherBaseInfoView.h"

#include "app/Base/Model/CourseModel.h"
#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"

using namespace NSString_utils;

namespace {

Ref<UIColor> baseInfoGrey(CGFloat white) { return UIColor::colorWithWhite(white, 1); }
Ref<UIColor> hairlineColor() { return baseInfoGrey(229 / 255.0); }
constexpr CGFloat kRowGap = 10;
constexpr CGFloat kHeaderHeight = 40;
constexpr CGFloat kCaptionHeight = 30;
constexpr const char* kNoTag = "暂无";

Ref<UILabel> factLabel(bool caption) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(13));
    l->setBackgroundColor(UIColor::clearColor());
    l->setNumberOfLines(0);
    if (caption) l->textColor = baseInfoGrey(0.4);
    return l;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return "\n";
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// The section header: an icon and a grey caption on the left, not a control of anything.
Ref<UIButton> sectionHeader(const std::string& image, const std::string& title) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->setFrame({{10, 0}, {90, kHeaderHeight}});
    b->setImage(UIImage::imageNamed(image), UIControlStateNormal);
    b->setTitle(title, UIControlStateNormal);
    b->setTitleColor(baseInfoGrey(0.4), UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    b->titleEdgeInsets = {0, 10, 0, 0};
    b->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    b->setBackgroundColor(UIColor::clearColor());
    return b;
}

}  // namespace

// --- CourseContentView

void CourseContentView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    const char* captions[] = {"所在位置:", "教学科目:", "实际教龄:", "授课方式:", "授课范围:"};
    Ref<UILabel>* captionLabels[] = {&locateStrLabel, &courseNameStrLabel, &studentAgeStrLabel, &courseMethodStrLabel,
                                     &courseRangeStrLabel};
    Ref<UILabel>* valueLabels[] = {&locateLabel, &courseNameLabel, &studentAgeLabel, &courseMethodLabel, &courseRangeLabel};
    for (size_t i = 0; i < 5; ++i) {
        *captionLabels[i] = factLabel(true);
        (*captionLabels[i])->setText(captions[i]);
        *valueLabels[i] = factLabel(false);
        addSubview(*captionLabels[i]);
        addSubview(*valueLabels[i]);
    }
}

std::vector<std::string> CourseContentView::valueTexts(const Ref<TeacherModel>& data) {
    std::vector<std::string> subjects, ways, range;
    std::string age = "0年";
    if (data) {
        for (auto& c : data->courses)
            if (c) subjects.push_back(c->subject_all_name.value_or(""));
        if (data->lesson_ways.is_object())
            for (auto& [key, value] : data->lesson_ways.items()) ways.push_back(getStrByNil(value) + " ");
        if (data->access_area.is_array())
            for (auto& area : data->access_area) range.push_back(getStrByNil(area));
        const std::string schoolAge = data->school_age.value_or("0");
        long years = 0;
        try {
            years = std::stol(schoolAge);
        } catch (...) {
            years = 0;
        }
        age = years == -1 ? "30年以上" : schoolAge + "年";
    }
    std::string waysText;
    for (auto& w : ways) waysText += w;
    if (!data) return {"", "", age, "", ""};
    return {data->location.value_or(""), joinedLines(subjects), age, ways.empty() ? "\n" : waysText, joinedLines(range)};
}

void CourseContentView::setData(const Ref<TeacherModel>& data) {
    if (data) {
        data_ = data;
        loadView(data);
    }
    setNeedsLayout();
}

void CourseContentView::loadView(const Ref<TeacherModel>& data) {
    using namespace UILabel_utils;
    const CGFloat W = frame().size.width;
    const auto texts = valueTexts(data);
    Ref<UILabel> captions[] = {locateStrLabel, courseNameStrLabel, studentAgeStrLabel, courseMethodStrLabel, courseRangeStrLabel};
    Ref<UILabel> values[] = {locateLabel, courseNameLabel, studentAgeLabel, courseMethodLabel, courseRangeLabel};
    CGFloat y = kRowGap;
    for (size_t i = 0; i < 5; ++i) {
        auto& caption = captions[i];
        auto& value = values[i];
        TextAttributes coloured;
        coloured.font = value->font();
        coloured.foregroundColor = baseInfoGrey(0.2);
        value->setAttributedText(make<NSAttributedString>(texts[i], coloured));
        caption->setFrame({{10, y}, {labelLength(caption), 0}});
        caption->setFrame({{10, y}, {caption->frame().size.width, labelHeight(caption)}});
        const CGFloat x = CGRectGetMaxX(caption->frame());
        value->setFrame({{x, y}, {W - 10 - x, 0}});
        value->setFrame({{x, y}, {W - 10 - x, labelAttributeHeight(value)}});
        if (value == courseNameLabel || value == courseMethodLabel || value == courseRangeLabel) value->sizeToFit();
        if (caption == courseMethodStrLabel) {
            CGRect f = caption->frame();
            f.size.height = value->frame().size.height;
            caption->setFrame(f);
        }
        y = CGRectGetMaxY(value->frame()) + kRowGap;
    }
    CGRect f = frame();
    f.size.height = CGRectGetMaxY(courseRangeLabel->frame()) + kRowGap;
    setFrame(f);
}

CGFloat CourseContentView::getViewHeight(const Ref<NSObject>&) {
    loadView(data_);
    return frame().size.height;
}

// --- TeacherBaseInfoView

void TeacherBaseInfoView::didInit() {
    BaseView::didInit();
    setUpView();
}

void TeacherBaseInfoView::setUpView() {
    const CGFloat W = frame().size.width;
    setBackgroundColor(UIColor::whiteColor());
    addSubview(UIView_line::lineWithColor(hairlineColor(), {{0, 0}, {W, 1}}));
    addSubview(sectionHeader("ic_basicinformation", "基本信息"));
    addSubview(UIView_line::lineWithColor(hairlineColor(), {{10, kHeaderHeight}, {W - 20, 0.5}}));
    courseContentView = make<CourseContentView>(CGRect{{0, kHeaderHeight}, {W, 44}});
    addSubview(courseContentView);
    const CGFloat factsBottom = CGRectGetMaxY(courseContentView->frame());
    line2 = UIView_line::lineWithColor(hairlineColor(), {{10, factsBottom}, {W - 20, 0.5}});
    addSubview(line2);
    specicaltyLabel = make<UILabel>(CGRect{{10, factsBottom}, {200, kCaptionHeight}});
    specicaltyLabel->setText("教学特点:");
    specicaltyLabel->setFont(UIFont::systemFontOfSize(12));
    specicaltyLabel->textColor = baseInfoGrey(0.4);
    specicaltyLabel->textAlignment = NSTextAlignmentLeft;
    specicaltyLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(specicaltyLabel);
    specialtyTagView = make<SpecialtyTagView>(CGRect{{10, CGRectGetMaxY(specicaltyLabel->frame())}, {W - 20, 44}});
    specialtyTagView->addTag(kNoTag);
    addSubview(specialtyTagView);
}

void TeacherBaseInfoView::setData(const Ref<TeacherModel>& data) {
    if (data) {
        data_ = data;
        loadData();
    }
    layoutSubviews();
}

void TeacherBaseInfoView::loadData() {
    courseContentView->setData(data_);
    specialtyTagView->removeAllTags();
    std::vector<std::string> skills;
    if (data_ && data_->skill.is_array())
        for (auto& s : data_->skill) skills.push_back(getStrByNil(s));
    if (skills.empty()) skills.push_back(kNoTag);
    specialtyTagView->addTags(skills);
    CGRect tags = specialtyTagView->frame();
    tags.size.height = specialtyTagView->contentSize().height + 10;
    specialtyTagView->setFrame(tags);
    CGRect f = frame();
    f.size.height = courseContentView->frame().size.height + tags.size.height + specicaltyLabel->frame().size.height + 40;
    setFrame(f);
}

void TeacherBaseInfoView::layoutSubviews() {
    BaseView::layoutSubviews();
    const CGFloat W = bounds().size.width;
    const CGFloat factsBottom = CGRectGetMaxY(courseContentView->frame());
    line2->setFrame({{10, factsBottom}, {W - 20, 0.5}});
    specicaltyLabel->setFrame({{10, factsBottom}, {200, kCaptionHeight}});
    specialtyTagView->setFrame({{10, CGRectGetMaxY(specicaltyLabel->frame())}, {W - 20, specialtyTagView->frame().size.height}});
}
