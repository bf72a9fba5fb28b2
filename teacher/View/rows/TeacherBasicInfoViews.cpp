// The basic-info block of a teacher, its row control and the experience row.

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/images/UIImageView.h"
#include "teacher/View/rows/TeacherDetailEssentialInfoView.h"
#include "teacher/View/rows/TeacherDetailEssentialInfoViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/TeacherExperienceTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

namespace {
Ref<UIColor> hex(unsigned rgb) {
    // Each byte becomes a fraction of 255, so 0x333333 gives 51 / 255 = 0.2 in all three channels;
    // alpha is fixed at 1.
    return UIColor::colorWithRed(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1);
}
// Anything other than an array gives an empty string, which lets callers pass a null Json for a
// missing teacher or key.
std::string joined(const Json& list, const std::string& separator) {
    std::string out;
    if (!list.is_array()) return out;
    for (const auto& item : list) {
        auto text = jsonAsText(item);
        if (!text) continue;
        // Testing the output rather than the position means that items skipped at the front leave
        // no stray separator.
        if (!out.empty()) out += separator;
        out += *text;
    }
    return out;
}
}  // namespace

// --- row control

void TeacherDetailEssentialInfoViewCell::didInit() {
    UIControl::didInit();
    setBackgroundColor(UIColor::whiteColor());
    CGRect b = bounds();
    auto font = UIFont::systemFontOfSize(14);
    titleLabel = label(14, vx_grey_400());
    // The title is as wide as its text, measured at the same 14 points that the label uses.
    titleLabel->setFrame({10, 0, NSString_utils::stringLengthWithFont(title, font), b.size.height});
    titleLabel->setText(title);
    addSubview(titleLabel);
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    CGSize a = arrow->frame().size;
    // The image view takes its size from the image; the arrow is then centred vertically and ends
    // 10 points from the right edge. In a row 320 wide, an arrow 8 wide starts at 302.
    arrow->setFrame({b.size.width - 10 - a.width, (b.size.height - a.height) / 2, a.width, a.height});
    addSubview(arrow);
    // The hairline is inset by 10 on the left and runs out to the right edge. Like the arrow, it
    // is placed from the bounds at this moment and not moved later.
    auto line = make<UIView>(CGRect{10, b.size.height - 0.5, b.size.width - 10, 0.5});
    line->setBackgroundColor(vx_grey_200());
    addSubview(line);
}

void TeacherDetailEssentialInfoViewCell::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    // The press colour is set by hand here, and the white has to match the one from didInit or the
    // row would change after its first touch.
    setBackgroundColor(highlighted ? vx_grey_200() : UIColor::whiteColor());
}

// --- basic-info block

void TeacherDetailEssentialInfoView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
}

// The subviews are made here rather than in didInit, with widths taken from the current bounds, so
// the view needs its final width before this call. A null teacher still gets the header and the
// row, with empty values.
void TeacherDetailEssentialInfoView::setTeacherModel(const Ref<TeacherModel>& teacher) {
    teacherModel = teacher;
    const double w = bounds().size.width;
    headerLabel = make<UILabel>(CGRect{10, 0, w - 10, 44});
    headerLabel->setAttributedText(
        styledText({{"基本信息", 15, vx_grey_600()},
                    {"  " + (teacher ? teacher->view_times.value_or("") : "") + "人看过", 13, vx_grey_400()}}));
    addSubview(headerLabel);
    auto line = make<UIView>(CGRect{10, 43.5, w - 10, 0.5});
    line->setBackgroundColor(vx_grey_200());
    addSubview(line);
    positionCell = make<TeacherDetailEssentialInfoViewCell>(CGRect{0, 44, w, 44}, "位置:");
    auto value = label(14, vx_grey_500());
    // Starts to the right of the title and stops 20 points short of the edge, before the arrow's
    // margin: with w = 320 it covers 50 to 300.
    value->setFrame({50, 0, w - 70, 44});
    value->setText(teacher ? teacher->location.value_or("") : "");
    // A label takes no touches by default, so a tap on the value still reaches the row control.
    positionCell->addSubview(value);
    positionCell->addTarget(self<TeacherDetailEssentialInfoView>(), &TeacherDetailEssentialInfoView::positionCellPressed,
                            UIControlEventTouchUpInside);
    addSubview(positionCell);
}

std::string TeacherDetailEssentialInfoView::getSkill() const { return joined(teacherModel ? teacherModel->skill : Json(), "、"); }

std::string TeacherDetailEssentialInfoView::appendAreaName(const Json& areas) { return joined(areas, " "); }

// Stacks one label per region in a new block and returns it. With a container, its width is used
// and the block is added to it; without one, this view's width is used and placing the block is
// left to the caller.
Ref<UIView> TeacherDetailEssentialInfoView::addRangeViewContentView(const Ref<UIView>& container) {
    const double w = container ? container->bounds().size.width : bounds().size.width;
    auto block = make<UIView>(CGRect{0, 0, w, 0});
    if (container) container->addSubview(block);
    double y = 0;
    // The conditional yields a temporary copy, and binding it to a const reference keeps it alive
    // for the rest of the method.
    const Json& areas = teacherModel ? teacherModel->lesson_area : Json();
    // An unset flag, or one that cannot be read as a boolean, counts as false.
    bool online = teacherModel && teacherModel->is_online && jsonAsBool(Json(*teacherModel->is_online)).value_or(false);
    if (areas.is_array())
        for (const auto& area : areas) {
            std::string city = text(area, "city").value_or("");
            // The flag belongs to the teacher and not to the region, so either every city gets
            // this suffix or none does.
            if (online) city += "(支持在线授课)";
            // A region that is not an object or has no areas key shows its city with an empty list
            // below it.
            std::string names = appendAreaName(area.is_object() && area.contains("areas") ? area["areas"] : Json());
            auto l = make<UILabel>(CGRect{0, y, w, 0});
            l->setNumberOfLines(0);
            l->setAttributedText(styledText({{city + "\n", 14, hex(0x9C9C9C)}, {names, 14, hex(0x333333)}}));
            // The height can be measured only once the width, the unlimited line count and the
            // text are set, so the frame is written a second time.
            l->setFrame({0, y, w, UILabel_utils::labelAttributeHeight(l)});
            block->addSubview(l);
            // The gap of 10 follows the last label too: labels 40 and 60 tall start at 0 and 50,
            // and the block ends up 120 high.
            y += l->frame().size.height + 10;
        }
    block->setFrame({0, 0, w, y});
    return block;
}

// Restacks the labels below the one that changed, then resizes this view and reports the total.
// The total is read back from the labels' frames, so the changed label must already have its new
// height when it calls.
void TeacherDetailEssentialInfoView::comboLabel_didHeightChanged(const Ref<ComboLabel>& changed, double height) {
    auto place = [](const Ref<ComboLabel>& view, double y) {
        if (!view) return;
        CGRect f = view->frame();
        view->setFrame({f.origin.x, y, f.size.width, f.size.height});
    };
    auto bottom = [](const Ref<ComboLabel>& view) { return view ? view->frame().origin.y + view->frame().size.height : 0; };
    if (changed && changed == summaryView) {
        auto content = summaryView->contentView();
        if (content && !content->subviews().empty()) {
            auto first = content->subviews().front();
            CGRect f = first->frame();
            // The content's first subview is stretched to the new content height, as nothing else
            // here resizes it.
            first->setFrame({f.origin.x, f.origin.y, f.size.width, summaryView->contentViewHeight});
        }
        // The new height doubles as the next top, since the summary starts at 0. With a summary of
        // 120 and a feature label of 80, the feature label goes to 120 and the range label to 200.
        place(featureView, height);
        place(rangeView, bottom(featureView));
    } else if (changed && changed == featureView) {
        // The summary lies above and stays put, so only the range label moves. A change in the
        // range label itself has nothing below it to shift.
        place(rangeView, bottom(featureView));
    }
    auto d = delegate.lock();
    // Without a living delegate the method stops here, and this view's own frame stays as it was.
    if (!d) return;
    auto h = [](const Ref<ComboLabel>& view) { return view ? view->frame().size.height : 0; };
    double total = h(summaryView) + h(featureView) + h(rangeView);
    CGRect f = frame();
    // The frame is updated before the delegate is told, so the delegate can read the new height
    // from the view as well.
    setFrame({f.origin.x, f.origin.y, f.size.width, total});
    d->essentialInfoView_didHeightChanged(self<TeacherDetailEssentialInfoView>(), total);
}

// --- experience row

void TeacherExperienceTableViewCell::setUpView() {
    // Widths come from the screen, as the cell may not have its final size yet; this leaves 10
    // points on each side.
    const double w = screenWidth() - 20;
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
    setClipsToBounds(true);
    timeLabel = make<UILabel>(CGRect{10, 0, w, 44});
    timeLabel->setFont(UIFont::boldSystemFontOfSize(14));
    timeLabel->textColor = hex(0x333333);
    contentView()->addSubview(timeLabel);
    auto lineColour = UIColor::colorWithWhite(0.8, 0.3);
    lineImageView = make<UIView>(CGRect{10, 43, w, 0.5});
    lineImageView->setBackgroundColor(lineColour);
    contentView()->addSubview(lineImageView);
    // Height 0 is a placeholder until layoutSubviews stretches the label to the cell.
    desLabel = make<UILabel>(CGRect{10, 44, w, 0});
    desLabel->setFont(UIFont::systemFontOfSize(14));
    desLabel->textColor = hex(0x333333);
    desLabel->setNumberOfLines(0);
    contentView()->addSubview(desLabel);
    lineImageView1 = make<UIView>(CGRect{10, 0, w, 0.5});
    lineImageView1->setBackgroundColor(lineColour);
    contentView()->addSubview(lineImageView1);
}

void TeacherExperienceTableViewCell::setData(const Ref<ExperienceModel>& record) {
    if (record) data = record;
    // Shows the bottom line again, so a style that hides it must be set after the data.
    lineImageView1->setHidden(false);
    setNeedsLayout();
}

void TeacherExperienceTableViewCell::setCellStyle(int style) {
    BaseTableViewCell::setCellStyle(style);
    // Styles 0 and 3 hide the bottom line, 1 and 2 show it, and other values leave it as it is.
    if (style == 0 || style == 3) lineImageView1->setHidden(true);
    else if (style == 1 || style == 2) lineImageView1->setHidden(false);
}

double TeacherExperienceTableViewCell::heightWithData(const Ref<ExperienceModel>& record) {
    std::string content = record ? record->content.value_or("") : "";
    // The measured height plus 1, rounded up.
    double t = NSString_utils::stringHeightWithFont(content, UIFont::systemFontOfSize(14), {screenWidth() - 20, 1e7});
    // The 54 is the 44-point time row plus 10 of space, and 66 is the least height. The two meet
    // at t = 12, where 12 + 54 = 66; a text of 40 gives 94.
    return t + 10 < 22 ? 66 : t + 54;
}

void TeacherExperienceTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const double w = screenWidth() - 20, H = bounds().size.height;
    // The texts are filled in here, which is why setData only has to ask for a layout. Missing
    // dates leave just the dash.
    timeLabel->setText(data ? data->start_date.value_or("") + " - " + data->end_date.value_or("") : "");
    desLabel->setText(data ? data->content.value_or("") : "");
    // The width must equal the one used in heightWithData, or lines would break differently from
    // the measured text. The max keeps the height from going negative in a cell shorter than 44.
    desLabel->setFrame({(bounds().size.width - w) / 2, 44, w, std::max(H - 44, 0.0)});
    lineImageView1->setFrame({(bounds().size.width - w) / 2, H - 0.5, w, 0.5});
}
