/*
 * Shows a teacher's evaluation summary in one of two forms, both built inside contentView after
 * clear has emptied it. setComment_block keeps the block, parses its list and lets setUpSubviews
 * draw the scores and the first evaluation; setNoCommmentSubview draws the invitation with its
 * button instead. The host picks the form and can ask getViewHeight for the height beforehand,
 * since the frames are computed from the view's size at build time. Taps go to the weakly held
 * delegate, either to open the evaluations or to write one.
 */
#include "teacher/View/courses/TeacherDetailsClassCommentView.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace TeacherDetailViewKit;

namespace {
Ref<UIColor> darkGrey() { return UIColor::colorWithWhite(0.384, 1); }
Ref<UIColor> lightGrey() { return UIColor::colorWithWhite(0.667, 1); }
Ref<UIColor> lineGrey() { return UIColor::colorWithWhite(0.898, 1); }
Ref<UIColor> orange() { return UIColor::colorWithRed(1, 0.498, 0, 1); }

// Grown by screen width / 320 on the wide screens.
double wideFactor() {
    auto s = UIScreen::mainScreen();
    // Wide means scale 3, or scale 2 with a height of exactly 667.
    bool wide = s->scale() == 3 || (s->scale() == 2 && s->bounds().size.height == 667);
    // A width of 375 gives about 1.17, so a 40 wide label becomes about 46.9; other screens keep
    // their sizes.
    return wide ? s->bounds().size.width / 320 : 1;
}

// Accepts a number or a numeric string, so 4.8 and "4.8" give the same score. A missing key,
// another type or text that does not start with a number gives 0.
double score(const Json& block, const char* key) {
    if (!block.contains(key)) return 0;
    const Json& v = block[key];
    if (v.is_number()) return v.get<double>();
    return v.is_string() ? std::atof(v.get<std::string>().c_str()) : 0;
}

std::string format1(const char* pattern, double value) {
    char text[64];
    // The size limit cuts a longer result instead of writing past the buffer; the patterns used
    // here stay well below it.
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

Ref<UIView> hairline(double y, double w) {
    // The line ends at y rather than starting there: for 65 it covers 64.5 to 65 and stays inside
    // a header 65 high.
    auto line = make<UIView>(CGRect{0, y - 0.5, w, 0.5});
    line->setBackgroundColor(lineGrey());
    return line;
}
}  // namespace

void TeacherDetailsClassCommentView::didInit() {
    UIView::didInit();
    CGRect f = frame();
    // Sized once from the frame given at creation. The builders take their width from it, so the
    // view needs its real width by now.
    contentView = make<UIView>(CGRect{10, 0, f.size.width - 20, f.size.height});
    contentView->setBackgroundColor(UIColor::whiteColor());
    addSubview(contentView);
}

double TeacherDetailsClassCommentView::labelheight(const std::string& text, const Ref<UIFont>& font, double width) {
    // The huge height leaves the text free to wrap to as many lines as the width demands.
    return NSString_utils::stringSizeWithFont(text, font, {width, 1e7}).height;
}

double TeacherDetailsClassCommentView::getViewHeight(const std::optional<std::string>& count,
                                                     const std::optional<std::string>& info) {
    // A count that is absent or does not convert is treated as 0, and the block then takes no
    // room.
    long n = count ? jsonAsLong(Json(*count)).value_or(0) : 0;
    if (n <= 0) return 0;
    // The 40 is the 10 margin on both sides of contentView and again of the text. With a text 34
    // high the result is 169; the body then gets 109 and the text label 39, which is 5 to spare.
    return labelheight(info.value_or(""), UIFont::systemFontOfSize(14), screenWidth() - 40) + 135;
}

void TeacherDetailsClassCommentView::clear() {
    // Works on a copy, because removing a view changes the list being walked.
    auto old = contentView->subviews();
    for (const auto& v : old) v->removeFromSuperview();
}

void TeacherDetailsClassCommentView::setComment_block(const Json& block) {
    // Each early return leaves the views already built in place; only a block with a usable
    // evaluation reaches setUpSubviews.
    if (!block.is_object() || block.empty()) return;
    comment_block = block;
    const Json& list = block.contains("comment_list") ? block["comment_list"] : Json();
    if (!list.is_array() || list.empty()) return;
    auto comments = CommentModel::initWithNSArrayDic(list);
    if (comments.empty()) return;
    // Only the first evaluation is shown, and setUpSubviews reads it without a null check, so it
    // must be set before that call.
    commmentModel = comments.front();
    setUpSubviews();
}

void TeacherDetailsClassCommentView::setUpSubviews() {
    // Makes a repeated call replace the earlier views rather than stack a second set over them.
    clear();
    auto me = self<TeacherDetailsClassCommentView>();
    const double w = contentView->frame().size.width, h = frame().size.height;
    auto header = make<UIControl>(CGRect{0, 0, w, 65});
    header->addTarget(me, &TeacherDetailsClassCommentView::turnToCommentsView, UIControlEventTouchUpInside);
    auto title = label(15, darkGrey());
    title->setFrame({10, 10, 60, 20});
    title->setText("课程评价");
    auto count = label(12, lightGrey());
    count->setFrame({80, 12, 200, 18});
    count->setText(text(comment_block, "total_number").value_or("") + "条评价");
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    CGSize a = arrow->frame().size;
    arrow->setFrame({w - 10 - a.width, 12, a.width, a.height});
    auto average = label(15, orange());
    average->setFrame({10, 37.5, 40 * wideFactor(), 20});
    average->setText(format1("%.1f分", score(comment_block, "stars_level")));
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{title, count, arrow, average}) header->addSubview(v);
    // The partial scores follow the average's right edge in steps of 80: with factor 1 they start
    // at 50, 130 and 210.
    double x = average->frame().origin.x + average->frame().size.width;
    const std::pair<const char*, const char*> parts[] = {
        {"描述相符 %.1f", "desc_match"}, {"教学态度 %.1f", "service_attitude"}, {"响应速度 %.1f", "teach_result"}};
    for (const auto& [pattern, key] : parts) {
        auto part = label(13.5, lightGrey());
        part->setFrame({x, 37.5, 80, 20});
        part->setText(format1(pattern, score(comment_block, key)));
        header->addSubview(part);
        x += 80;
    }
    header->addSubview(hairline(65, w));
    contentView->addSubview(header);

    // A control of its own with the same action as the header, so a tap on the evaluation opens
    // the list too.
    auto body = make<UIControl>(CGRect{0, 65, w, h - 60});
    body->addTarget(me, &TeacherDetailsClassCommentView::turnToCommentsView, UIControlEventTouchUpInside);
    const auto& c = commmentModel;
    auto name = label(14, lightGrey());
    name->setFrame({10, 10, (w - 20) / 2, 20});
    // The evaluation may come without a user; the name is then left blank.
    name->setText(c->user ? c->user->realname.value_or("") : "");
    auto date = label(12, lightGrey());
    date->setFrame({10 + (w - 20) / 2, 10, (w - 20) / 2, 20});
    date->textAlignment = NSTextAlignmentRight;
    date->setText(c->create_time.value_or(""));
    double bh = body->frame().size.height;
    auto info = label(14, darkGrey());
    info->setNumberOfLines(0);
    // Leaves 35 above for name and date and 35 below for the course line, which starts at bh - 30.
    info->setFrame({10, 35, w - 20, bh - 70});
    info->setText(c->info.value_or(""));
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{name, date, info}) body->addSubview(v);
    body->addSubview(hairline(bh, w));
    contentView->addSubview(body);

    // The course line: the name gives way so the hours always fit.
    auto font = UIFont::systemFontOfSize(13);
    std::string prefix = c->is_class == "1" ? "班课: " : "课程: ";
    std::string nameText = prefix + (c->course ? c->course->course_name.value_or("") : "");
    std::string detailText = (c->course ? c->course->lesson_way_name.value_or("") : "") + " " +
                             (c->course ? c->course->hours.value_or("") : "") + "小时";
    // Measured on its own because this part keeps its full width even when the name is cut.
    double detailWidth = NSString_utils::stringLengthWithFont(detailText, font);
    double whole = NSString_utils::stringLengthWithFont(nameText + "  " + detailText, font);
    // The 25 is the margin of 10 on both sides plus the gap of 5. With w 300 and details 100 wide,
    // a name that is too long gets 175; the details then run from 190 to 290.
    double nameWidth = whole > w - 25 ? (w - 25) - detailWidth : NSString_utils::stringLengthWithFont(nameText, font);
    courseNameLabel = label(13, lightGrey());
    courseNameLabel->setFrame({10, bh - 30, nameWidth, 20});
    courseNameLabel->setText(nameText);
    courseDetailLabel = label(13, lightGrey());
    courseDetailLabel->setFrame({10 + nameWidth + 5, bh - 30, detailWidth, 20});
    courseDetailLabel->setText(detailText);
    body->addSubview(courseNameLabel);
    body->addSubview(courseDetailLabel);
}

// setComment_block does not fall back to this form; it has to be called explicitly when there are
// no evaluations.
void TeacherDetailsClassCommentView::setNoCommmentSubview() {
    clear();
    auto me = self<TeacherDetailsClassCommentView>();
    const double w = contentView->frame().size.width;
    auto header = make<UIControl>(CGRect{0, 0, w, 30});
    header->addTarget(me, &TeacherDetailsClassCommentView::turnToCommentsView, UIControlEventTouchUpInside);
    auto title = label(15, darkGrey());
    title->setFrame({10, 0, w - 40, 30});
    title->setText("课程评价");
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_gary_small.png"));
    CGSize a = arrow->frame().size;
    arrow->setFrame({w - 10 - a.width, 10, a.width, a.height});
    header->addSubview(title);
    header->addSubview(arrow);
    header->addSubview(hairline(30, w));
    contentView->addSubview(header);
    const std::pair<double, const char*> lines[] = {{50, "空空如也~"}, {80, "如果你上过老师的课，就写两句吧 :)"}};
    for (const auto& [y, words] : lines) {
        auto l = label(14, lightGrey());
        l->setFrame({0, y, w, 20});
        l->textAlignment = NSTextAlignmentCenter;
        l->setText(words);
        contentView->addSubview(l);
    }
    double k = wideFactor();
    writeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Centred by starting half its width left of the middle; both numbers carry the factor k, so
    // they must be changed together.
    writeButton->setFrame({w / 2 - 60 * k, 110, 120 * k, 30});
    writeButton->setBackgroundColor(orange());
    writeButton->setTitle(std::string("为老师写评价"), UIControlStateNormal);
    writeButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    writeButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    writeButton->addTarget(me, &TeacherDetailsClassCommentView::btnAction, UIControlEventTouchUpInside);
    contentView->addSubview(writeButton);
}

void TeacherDetailsClassCommentView::turnToCommentsView() {
    // The delegate is held weakly: once it is gone the tap does nothing.
    if (auto d = delegate.lock()) d->didSelectCommentAction(self<TeacherDetailsClassCommentView>());
}

// Reached only from the button of the empty form, and kept apart from the tap that opens the list.
void TeacherDetailsClassCommentView::btnAction() {
    if (auto d = delegate.lock()) d->addCommentAction(self<TeacherDetailsClassCommentView>());
}
