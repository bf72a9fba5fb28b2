// The four course blocks of a teacher (video, class, one-to-one, institution) and the two row
// views the video and class blocks stack.
#include <algorithm>
#include <cmath>

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/courses/TeacherDetailsClassCourseCell.h"
#include "teacher/View/courses/TeacherDetailsOne2OneCourseView.h"
#include "teacher/View/courses/TeacherDetailsOrganizationView.h"
#include "teacher/View/courses/TeacherDetailsUseableClassCourseView.h"
#include "teacher/View/courses/TeacherDetailsUseableVideoCourseView.h"
#include "teacher/View/courses/TeacherDetailsVideoCourseCell.h"
#include "ui/widgets/labels/LineLabel.h"
#include "ui/widgets/UIBiasView.h"
#include "ui/widgets/categories/UIImage+utils.h"

using TeacherDetailViewKit::text;

namespace {

// Layout of the blocks, in points.
constexpr double kInset = 10, kTabHeight = 23;
constexpr double kVideoRow = 125, kVideoPitch = 135, kVideoUpper = 92, kAllButtonRoom = 58;
constexpr double kRowGap = 10, kBlockBottom = 13, kStatusButton = 118, kMinVideoButton = 107;
constexpr double kOneFirstRow = 55, kOneRow = 40;
constexpr long kVideoTagBase = 2222, kClassTagBase = 2222, kOneTagBase = 1111;

Ref<UIColor> blockHex(const char* rgb) { return UIColor_Util::colorWithHexString(rgb); }
const char *kDark = "333333", *kSecondary = "6A6A6A", *kLight = "9C9C9C", *kOrange = "FF7F00", *kRed = "F40000",
           *kGround = "F7F7F7", *kOneGround = "FEFEFE", *kSeparator = "E5E5E5", *kBar = "FFF7D3";

Ref<UILabel> label(double size, const char* rgb, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto l = TeacherDetailViewKit::label(size, blockHex(rgb));
    l->textAlignment = alignment;
    return l;
}

double textWidth(const std::string& s, double size) {
    return std::ceil(NSString_utils::stringLengthWithFont(s, UIFont::systemFontOfSize(size)));
}

// The orange title tab at the block's top left, optionally over a white 23-point bar.
void addTitleTab(UIView& block, const char* title, bool whiteBar) {
    if (whiteBar) {
        auto bar = make<UIView>(CGRect{kInset, 0, block.bounds().size.width - 2 * kInset, kTabHeight});
        bar->setBackgroundColor(UIColor::whiteColor());
        block.addSubview(bar);
    }
    auto tab = make<UIImageView>(UIImage::imageNamed("bg_title_orange.png"));
    tab->setFrame({0, 0, tab->frame().size.width, tab->frame().size.height});
    auto caption = label(12, "FFFFFF", NSTextAlignmentCenter);
    caption->textColor = UIColor::whiteColor();
    caption->setText(title);
    caption->setFrame({kInset, 0, 45, kTabHeight});
    tab->addSubview(caption);
    block.addSubview(tab);
}

// The arrow 10 from the right of `width`, with "详情" 3 to its left, level with `top`.
void addDetailHint(UIView& parent, double width, double top) {
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    CGSize a = arrow->frame().size;
    arrow->setFrame({width - kInset - a.width, top + 2, a.width, a.height});
    parent.addSubview(arrow);
    auto detail = label(12, kLight, NSTextAlignmentRight);
    detail->setText("详情");
    double w = textWidth("详情", 12);
    detail->setFrame({arrow->frame().origin.x - 3 - w, top, w, 14});
    parent.addSubview(detail);
}

Ref<UIButton> orangeButton(const std::string& title, CGRect frame) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setBackgroundImage(
        UIImage_utils::buttonImageFromColor(blockHex(kOrange), {0, 0, frame.size.width, frame.size.height}),
        UIControlStateNormal);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->titleLabel()->adjustsFontSizeToFitWidth = true;
    return button;
}

// A text of 12-point `valueColor` whose first `grey` characters are the light caption.
Ref<NSAttributedString> captioned(const std::string& s, unsigned long grey, const char* valueColor) {
    TextAttributes all;
    all.font = UIFont::systemFontOfSize(12);
    all.foregroundColor = blockHex(valueColor);
    auto out = make<NSMutableAttributedString>(s, all);
    TextAttributes caption;
    caption.foregroundColor = blockHex(kLight);
    out->addAttributes(caption, {0, std::min<unsigned long>(grey, out->length())});
    return out;
}

// The index a row or its button reports: its tag less the block's base.
long rowIndex(const Ref<UIView>& view, long base) { return view ? view->tag - base : -1; }

// The block's content: its width less 10 on each side.
Ref<UIView> insetContent(UIView& block) {
    auto content = make<UIView>(CGRect{kInset, 0, block.bounds().size.width - 2 * kInset, block.bounds().size.height});
    block.addSubview(content);
    return content;
}

long integerOf(const std::optional<std::string>& s) { return s ? std::atol(s->c_str()) : 0; }

}  // namespace

// --- video courses

void TeacherDetailsVideoCourseCell::didInit() {
    UIView::didInit();
    setBackgroundColor(blockHex(kGround));
    const double W = bounds().size.width, H = bounds().size.height;
    auto upper = make<UIView>(CGRect{0, 0, W, kVideoUpper});
    upper->setBackgroundColor(UIColor::whiteColor());
    addSubview(upper);
    titleLabel = label(16, kDark);
    titleLabel->setText(model ? model->title.value_or("") : "");
    titleLabel->setFrame({kInset, 0, W - 90, 40});
    upper->addSubview(titleLabel);
    freeLabel = label(16, kOrange, NSTextAlignmentRight);
    freeLabel->setText(model ? model->free_tips.value_or("") : "");
    freeLabel->setFrame({W - kInset - 80, 0, 80, 40});
    upper->addSubview(freeLabel);
    countLabel = label(12, kSecondary);
    countLabel->setText("课节数：" + (model ? model->course_items_count.value_or("") : ""));
    countLabel->setFrame({kInset, 40, W - 90, 16});
    upper->addSubview(countLabel);
    expireLabel = label(12, kSecondary);
    expireLabel->setText(model ? model->expire_desc.value_or("") : "");
    expireLabel->setFrame({kInset, 40 + 16 + 10, W - 90, 16});
    upper->addSubview(expireLabel);
    addDetailHint(*upper, W, 40);

    double strip = W;
    if (model && model->button.is_object()) {
        std::string name = text(model->button, "name").value_or("");
        double B = std::max(textWidth(name, 14) + 10, kMinVideoButton);
        statusBtn = orangeButton(name, {W - B, kVideoUpper, B, H - kVideoUpper});
        addSubview(statusBtn);
        strip = W - B;
    }
    studentLabel = label(14, kOrange, NSTextAlignmentCenter);
    studentLabel->adjustsFontSizeToFitWidth = true;
    studentLabel->setText(model ? model->student_count_desc.value_or("") : "");
    studentLabel->setFrame({0, kVideoUpper, strip, H - kVideoUpper});
    addSubview(studentLabel);
}

double TeacherDetailsUseableVideoCourseView::getViewHeight(size_t count, bool haveMore) {
    return kVideoPitch * static_cast<double>(count) + kBlockBottom + (haveMore ? kAllButtonRoom : 0);
}

void TeacherDetailsUseableVideoCourseView::didInit() {
    UIView::didInit();
    contentView = insetContent(*this);
}

void TeacherDetailsUseableVideoCourseView::rowTapped(const Ref<UITapGestureRecognizer>& tap) {
    if (auto d = delegate.lock())
        d->videoCourseView_didSelectRowAtIndexPath(self<TeacherDetailsUseableVideoCourseView>(),
                                                   rowIndex(tap->view(), kVideoTagBase));
}

void TeacherDetailsUseableVideoCourseView::applyTapped(const Ref<UIButton>& button) {
    if (auto d = delegate.lock())
        d->videoCourseView_didApply(self<TeacherDetailsUseableVideoCourseView>(), rowIndex(button, kVideoTagBase));
}

void TeacherDetailsUseableVideoCourseView::allTapped() {
    if (auto d = delegate.lock()) d->getAllVideoCourse(self<TeacherDetailsUseableVideoCourseView>());
}

void TeacherDetailsUseableVideoCourseView::setVideoCourses(const std::vector<Ref<VideoCourseModel>>& courses) {
    videoCourses = courses;
    addTitleTab(*this, "视频课", true);
    auto me = self<TeacherDetailsUseableVideoCourseView>();
    const double w = contentView->bounds().size.width;
    for (size_t i = 0; i < courses.size(); ++i) {
        auto row = make<TeacherDetailsVideoCourseCell>(CGRect{0, kTabHeight + kVideoPitch * static_cast<double>(i), w, kVideoRow},
                                                       courses[i]);
        row->tag = kVideoTagBase + static_cast<long>(i);
        row->userInteractionEnabled = true;
        row->addGestureRecognizer(make<UITapGestureRecognizer>(me, &TeacherDetailsUseableVideoCourseView::rowTapped));
        if (row->statusBtn) {
            row->statusBtn->tag = row->tag;
            row->statusBtn->addTarget(me, &TeacherDetailsUseableVideoCourseView::applyTapped, UIControlEventTouchUpInside);
        }
        contentView->addSubview(row);
    }
    if (isHaveMore) {
        const double H = bounds().size.height;
        allButton = UIButton::buttonWithType(UIButtonTypeCustom);
        allButton->setFrame({kInset, H - 48, bounds().size.width - 2 * kInset, 38});
        allButton->setBackgroundColor(UIColor::whiteColor());
        allButton->setTitle("全部视频课", UIControlStateNormal);
        allButton->setTitleColor(blockHex(kLight), UIControlStateNormal);
        allButton->addTarget(me, &TeacherDetailsUseableVideoCourseView::allTapped, UIControlEventTouchUpInside);
        addSubview(allButton);
    }
}

// --- class courses

double TeacherDetailsUseableClassCourseView::getCellHeight(const Ref<ClassCourseModel>& course) {
    long state = course ? course->promotionState() : 0;
    return state == 1 ? 169 : state ? 184 : 125;
}

double TeacherDetailsUseableClassCourseView::getViewHeight(const std::vector<Ref<ClassCourseModel>>& courses) {
    double sum = 0;
    for (const auto& c : courses) sum += getCellHeight(c) + kRowGap;
    return sum + kBlockBottom;
}

void TeacherDetailsClassCourseCell::didInit() {
    UIView::didInit();
    setBackgroundColor(blockHex(kGround));
    if (!model) return;
    status = model->promotionState();
    const double W = bounds().size.width;
    const double upper = TeacherDetailsUseableClassCourseView::getCellHeight(model) - 33;
    upperView = make<UIView>(CGRect{0, 0, W, upper});
    upperView->setBackgroundColor(UIColor::whiteColor());
    addSubview(upperView);
    const Json& market = model->market;
    auto marketText = [&](const char* key) { return text(market, key).value_or(""); };

    const bool joinLate = model->showsJoinLatePrice();
    priceLabel = label(14, joinLate ? kLight : kOrange, NSTextAlignmentRight);
    auto placePrice = [&](const std::string& s) {
        priceLabel->setText(s);
        double w = textWidth(s, 14), h = std::ceil(UIFont::systemFontOfSize(14)->lineHeight());
        priceLabel->setFrame({W - kInset - w, 20 - h / 2, w, h});
    };
    placePrice("￥" + model->price.value_or(""));
    upperView->addSubview(priceLabel);
    if (joinLate) {
        CGRect p = priceLabel->frame();
        auto bias = make<UIBiasView>(CGRect{p.origin.x - 5, p.origin.y, p.size.width + 10, p.size.height});
        bias->setLineColor(blockHex(kLight));
        bias->setLineWidth(0.5);
        upperView->addSubview(bias);
    }
    auto underPrice = [&](const Ref<UILabel>& l, const std::string& s) {
        l->setText(s);
        double w = textWidth(s, 12);
        CGRect p = priceLabel->frame();
        l->setFrame({W - kInset - w, p.origin.y + p.size.height + 5, w, 15});
        upperView->addSubview(l);
        marketPriceLabel = l;
    };
    if (status == 2) underPrice(label(12, kLight, NSTextAlignmentRight), "活动价:￥" + marketText("price"));
    if (status == 3) {
        auto before = make<LineLabel>();
        before->setFont(UIFont::systemFontOfSize(12));
        before->textColor = blockHex(kLight);
        before->textAlignment = NSTextAlignmentRight;
        underPrice(before, "￥" + marketText("pre_price"));
        priceLabel->textColor = blockHex(kRed);
        placePrice("活动价:￥" + marketText("price"));
    }
    nameLabel = label(16, kDark);
    nameLabel->setText(model->name.value_or(""));
    nameLabel->setFrame({kInset, 0, std::max(0.0, W - kInset - priceLabel->frame().size.width - 25), 40});
    upperView->addSubview(nameLabel);

    const double arrowWidth = UIImage::imageNamed("ic_arrow_gary_small.png")->size().width;
    const double timeTop = status == 2 || status == 3 ? 55 : 40;
    const double lineWidth = std::max(0.0, W - arrowWidth - 20 - 35);
    timeLabel = make<UILabel>(CGRect{kInset, timeTop, lineWidth, 16});
    timeLabel->setAttributedText(captioned("课程时间：" + model->str_time.value_or(""), 5, kSecondary));
    upperView->addSubview(timeLabel);
    wayLabel = make<UILabel>(CGRect{kInset, timeTop + 16 + 10, lineWidth, 16});
    wayLabel->setAttributedText(captioned("上课方式：" + model->lesson_way.value_or(""), 5, kSecondary));
    upperView->addSubview(wayLabel);
    addDetailHint(*upperView, W, timeTop);

    if (status >= 1) {
        marketView = make<UIView>(CGRect{0, upper - 44, W, 44});
        marketView->setBackgroundColor(blockHex(kBar));
        marketView->layer()->borderWidth = 0;
        auto top = make<UIView>(CGRect{0, 0, W, 0.5});
        top->setBackgroundColor(blockHex(kSeparator));
        marketView->addSubview(top);
        std::string s;
        std::vector<NSRange> red;
        const std::string tag = marketText("tag_name"), price = "活动价￥" + marketText("price");
        if (status == 1) {
            const std::string start = marketText("start_time"), lead = "本课程将在";
            const std::string head = lead + start + "参与" + tag + "，";
            s = head + price + "，敬请关注";
            red = {{NSString_length(lead), NSString_length(start)}, {NSString_length(head), NSString_length(price)}};
        } else {
            const std::string head = "距" + tag + (status == 2 ? "开始还有" : "结束还有");
            const std::string countdown = marketText("countdown_time_str");
            s = head + countdown;
            red = {{NSString_length(head), NSString_length(countdown)}};
        }
        TextAttributes all;
        all.font = UIFont::systemFontOfSize(13);
        all.foregroundColor = blockHex(kDark);
        auto attributed = make<NSMutableAttributedString>(s, all);
        TextAttributes highlight;
        highlight.foregroundColor = blockHex(kRed);
        for (const auto& r : red) attributed->addAttributes(highlight, r);
        marketLabel = make<UILabel>(CGRect{kInset, 5, W - 2 * kInset, 34});
        marketLabel->setNumberOfLines(0);
        marketLabel->setAttributedText(attributed);
        marketView->addSubview(marketLabel);
        upperView->addSubview(marketView);
    }

    statusLabel = label(14, kOrange, NSTextAlignmentCenter);
    statusLabel->adjustsFontSizeToFitWidth = true;
    statusLabel->setText(model->status_info.value_or(""));
    statusLabel->setFrame({0, upper, W - kStatusButton, 33});
    addSubview(statusLabel);
    statusBtn = orangeButton(model->status_name.value_or(""), {W - kStatusButton, upper, kStatusButton, 33});
    addSubview(statusBtn);
}

void TeacherDetailsUseableClassCourseView::didInit() {
    UIView::didInit();
    contentView = insetContent(*this);
}

void TeacherDetailsUseableClassCourseView::rowTapped(const Ref<UITapGestureRecognizer>& tap) {
    if (auto d = delegate.lock())
        d->classCourseView_didSelectRowAtIndexPath(self<TeacherDetailsUseableClassCourseView>(),
                                                   rowIndex(tap->view(), kClassTagBase));
}

void TeacherDetailsUseableClassCourseView::applyTapped(const Ref<UIButton>& button) {
    if (auto d = delegate.lock())
        d->classCourseView_didApply(self<TeacherDetailsUseableClassCourseView>(), rowIndex(button, kClassTagBase));
}

void TeacherDetailsUseableClassCourseView::setClassCourses(const std::vector<Ref<ClassCourseModel>>& courses) {
    classCourses = courses;
    addTitleTab(*this, "班课", true);
    auto me = self<TeacherDetailsUseableClassCourseView>();
    const double w = contentView->bounds().size.width;
    double y = kTabHeight;
    for (size_t i = 0; i < courses.size(); ++i) {
        const double h = getCellHeight(courses[i]);
        auto row = make<TeacherDetailsClassCourseCell>(CGRect{0, y, w, h}, courses[i]);
        row->tag = kClassTagBase + static_cast<long>(i);
        row->userInteractionEnabled = true;
        row->addGestureRecognizer(make<UITapGestureRecognizer>(me, &TeacherDetailsUseableClassCourseView::rowTapped));
        if (row->statusBtn) {
            row->statusBtn->tag = row->tag;
            row->statusBtn->addTarget(me, &TeacherDetailsUseableClassCourseView::applyTapped, UIControlEventTouchUpInside);
        }
        contentView->addSubview(row);
        y += h + kRowGap;
    }
}

// --- one-to-one courses

std::string TeacherDetailsOne2OneCourseView::getPricerange(const Ref<CourseModel>& course) {
    if (!course) return {};
    std::vector<std::string> prices;
    for (const auto* p : {&course->price_teacher, &course->price_student, &course->price_online, &course->price_discuss})
        if (!TeacherDetailViewKit::isEmpty(*p)) prices.push_back(**p);
    if (prices.empty()) return {};
    std::stable_sort(prices.begin(), prices.end(),
                     [](const std::string& a, const std::string& b) { return integerOf(a) < integerOf(b); });
    if (prices.front() == prices.back()) return "￥" + prices.front();
    return "￥" + prices.front() + " - ￥" + prices.back();
}

double TeacherDetailsOne2OneCourseView::getViewHeight(size_t count) { return kOneRow * static_cast<double>(count) + 15; }

void TeacherDetailsOne2OneCourseView::didInit() {
    UIView::didInit();
    contentView = insetContent(*this);
}

void TeacherDetailsOne2OneCourseView::rowTapped(const Ref<UITapGestureRecognizer>& tap) {
    if (auto d = delegate.lock())
        d->courseView_didSelectRowAtIndexPath(self<TeacherDetailsOne2OneCourseView>(), rowIndex(tap->view(), kOneTagBase));
}

void TeacherDetailsOne2OneCourseView::setCoursesArray(const std::vector<Ref<CourseModel>>& courses) {
    coursesArray = courses;
    auto me = self<TeacherDetailsOne2OneCourseView>();
    const double w = contentView->bounds().size.width;
    for (size_t i = 0; i < courses.size(); ++i) {
        const bool first = i == 0;
        const double h = first ? kOneFirstRow : kOneRow, y = first ? 0 : 15 + kOneRow * static_cast<double>(i);
        const double top = first ? kTabHeight : 0;
        auto row = make<UIView>(CGRect{0, y, w, h});
        row->setBackgroundColor(blockHex(kOneGround));
        row->tag = kOneTagBase + static_cast<long>(i);
        row->userInteractionEnabled = true;
        row->addGestureRecognizer(make<UITapGestureRecognizer>(me, &TeacherDetailsOne2OneCourseView::rowTapped));
        const std::string range = getPricerange(courses[i]);
        const double priceWidth = textWidth(range, 14);
        auto price = label(14, kOrange, NSTextAlignmentRight);
        price->setText(range);
        price->setFrame({w - kInset - priceWidth, top, priceWidth, h - top});
        row->addSubview(price);
        auto name = label(16, kDark);
        name->setText(courses[i] ? courses[i]->name.value_or("") : "");
        name->setFrame({kInset, top, std::max(0.0, w - priceWidth - 20), h - top});
        row->addSubview(name);
        auto line = make<UIView>(CGRect{0, h - 0.5, w, 0.5});
        line->setBackgroundColor(blockHex(kSeparator));
        row->addSubview(line);
        contentView->addSubview(row);
    }
    // The tab goes last so the first row's top stays under it.
    addTitleTab(*this, "一对一", false);
}

// --- institution

void TeacherDetailsOrganizationView::didInit() {
    UIView::didInit();
    contentView = make<UIView>(bounds());
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->userInteractionEnabled = true;
    contentView->addGestureRecognizer(
        make<UITapGestureRecognizer>(self<TeacherDetailsOrganizationView>(), &TeacherDetailsOrganizationView::tapped));
    addSubview(contentView);
}

void TeacherDetailsOrganizationView::setOrganizationInfo(const Ref<OrganizationModel>& info) {
    organizationInfo = info;
    if (!info) return;
    const double W = contentView->bounds().size.width, H = contentView->bounds().size.height;
    const double side = std::max(0.0, H - 2 * kInset);
    if (!logoView) {
        logoView = make<AsynImageView>(CGRect{kInset, kInset, side, side});
        contentView->addSubview(logoView);
        nameLabel = label(15, kDark);
        tipsLabel = label(13, kLight);
        contentView->addSubview(nameLabel);
        contentView->addSubview(tipsLabel);
        auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
        CGSize a = arrow->frame().size;
        arrow->setFrame({W - kInset - a.width, (H - a.height) / 2, a.width, a.height});
        contentView->addSubview(arrow);
    }
    if (!TeacherDetailViewKit::isEmpty(info->avatar_url)) {
        const double px = side * TeacherDetailViewKit::screenScale();
        logoView->setImageWithURL(NSURL::URLWithString(*info->avatar_url + AsynImageView::aliyunSuffix(1, px, px)));
    }
    const double x = kInset + side + kInset, textWidthLeft = std::max(0.0, W - (kInset + side) - 40);
    nameLabel->setText(info->name.value_or(""));
    nameLabel->setFrame({x, kInset, textWidthLeft, side / 2});
    tipsLabel->setText(info->tips.value_or(""));
    tipsLabel->setFrame({x, kInset + side / 2, textWidthLeft, side / 2});
}

void TeacherDetailsOrganizationView::tapped() {
    if (auto d = delegate.lock())
        d->didSelectOrganizationAction_withUrl(self<TeacherDetailsOrganizationView>(),
                                               organizationInfo ? organizationInfo->url : std::nullopt);
}
