/*
 * Builds the page first and fills it afterwards: viewDidLoad lays out the legend, the week grid
 * and the message area, then sends one request for the teacher's data. The reply goes through
 * handleReply, which stores the usable times in dataDic, replaces the message and switches the
 * underlines in the grid. Button tags link the two halves: setUpWeekView encodes row and column in
 * them, and updateWeekView decodes them into the keys of the reply.
 */
#include "findteacher/TeachingTime/TeachingTimeViewController.h"

#include "app/Base/NSString+utils.h"
#include "findteacher/TeachingTime/TeacherButtonView.h"
#include "network/api/APIClient+Map.h"
#include "network/core/Response.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/VXScreenFactor.h"

using namespace UIColor_VXCommon;

namespace {

// The values depend on each other: the header ends at 74 + 38 = 112, where the week grid starts,
// and the grid height of 131 is one title row of 29 plus three slot rows of 34. Change them
// together.
struct Layout {
    CGFloat headerY = 74, headerHeight = 38;
    CGFloat weekY = 112, weekHeight = 131, titleRowHeight = 29, slotRowHeight = 34;
    CGFloat bottomHeight = 44, bottomPadding = 10, messageY = 15, messageHeight = 13;
};
constexpr Layout kLayout;

constexpr const char* kDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
constexpr const char* kSlots[] = {"上午", "下午", "晚上"};

// Seven columns and six dividers of 0.5 fill the width exactly. For a width of 375, a column is
// 372 / 7, about 53.14, and the last one starts at about 321.86 and ends at 375.
CGFloat columnWidth(CGFloat W) { return (W - 3) / 7; }
CGFloat columnX(CGFloat W, long i) { return static_cast<CGFloat>(i) * (columnWidth(W) + 0.5); }

}  // namespace

void TeachingTimeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    setUpView();
    requestServer();
}

void TeachingTimeViewController::setUpView() {
    scrollView = make<UIScrollView>(view()->bounds());
    scrollView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(scrollView);
    // The order matters: the bottom view is placed under the frame of weekView, and the content
    // size is then taken from the bottom view.
    setUpHeaderView();
    setUpWeekView();
    setbottomView();
}

void TeachingTimeViewController::setUpHeaderView() {
    const CGFloat W = view()->bounds().size.width;
    headerView = make<UIView>(CGRectMake(0, kLayout.headerY, W, kLayout.headerHeight));
    headerView->setBackgroundColor(UIColor::whiteColor());
    auto square = make<UIView>(CGRectMake(10, 14, 10, 10));
    square->setBackgroundColor(vx_blue_200());
    square->layer()->cornerRadius = 1;
    headerView->addSubview(square);
    auto legend = make<UILabel>(CGRectMake(25, 12, W - 40, 13));
    legend->setText("蓝色代表可以约课");
    legend->setFont(UIFont::systemFontOfSize(12));
    legend->textColor = vx_grey_400();
    headerView->addSubview(legend);
    scrollView->addSubview(headerView);
}

void TeachingTimeViewController::setUpWeekView() {
    const CGFloat W = view()->bounds().size.width, k = VXScreenFactor::widthFactor();
    weekView = make<UIView>(CGRectMake(0, kLayout.weekY, W, kLayout.weekHeight * k));
    weekView->setBackgroundColor(UIColor::whiteColor());
    scrollView->addSubview(weekView);
    const CGFloat c = columnWidth(W);
    // Draws seven cells at one height. The text and tag arguments are functions of the column, so
    // the same code serves the day names and the slots.
    auto addRow = [&](CGFloat y, CGFloat h, const Ref<UIColor>& background, auto text, auto tag) {
        for (long i = 0; i < 7; ++i) {
            auto button = make<TeacherButtonView>(CGRectMake(columnX(W, i), y, c, h));
            button->setBackgroundColor(background);
            button->textLabel->setText(text(i));
            button->tag = tag(i);
            weekView->addSubview(button);
            // Dividers fill the gaps between columns, so the last column gets none.
            if (i < 6) {
                auto line = make<UIView>(CGRectMake(columnX(W, i) + c, y, 0.5, h));
                line->setBackgroundColor(vx_grey_200());
                weekView->addSubview(line);
            }
        }
    };
    addRow(
        0, kLayout.titleRowHeight * k, vx_grey_50(), [](long i) { return std::string(kDays[i]); },
        [](long i) { return kDayTag - i; });
    for (long r = 0; r < 3; ++r)
        addRow(
            kLayout.titleRowHeight * k + kLayout.slotRowHeight * k * static_cast<CGFloat>(r), kLayout.slotRowHeight * k,
            UIColor::whiteColor(), [r](long) { return std::string(kSlots[r]); }, [r](long i) { return kSlotTag + 10 * r + i; });
}

void TeachingTimeViewController::setbottomView() {
    const CGFloat W = view()->bounds().size.width;
    bottomView = make<UIView>(CGRectMake(0, CGRectGetMaxY(weekView->frame()), W, kLayout.bottomHeight));
    bottomView->setBackgroundColor(UIColor::whiteColor());
    auto font = UIFont::systemFontOfSize(13);
    const std::string caption = "老师留言：";
    // The caption is as wide as its measured text, so the message can begin right where it ends.
    auto label = make<UILabel>(
        CGRectMake(10, kLayout.messageY, NSString_utils::stringLengthWithFont(caption, font), kLayout.messageHeight));
    label->setText(caption);
    label->setFont(font);
    label->textColor = vx_grey_400();
    bottomView->addSubview(label);
    const CGFloat x = CGRectGetMaxX(label->frame());
    noticeInfo = make<UILabel>(CGRectMake(x, kLayout.messageY, W - 10 - x, kLayout.messageHeight));
    noticeInfo->setFont(font);
    noticeInfo->textColor = vx_red();
    // Zero lifts the line limit, so a longer message can wrap once updateBottomWith has enlarged
    // the frame.
    noticeInfo->setNumberOfLines(0);
    noticeInfo->setText(kInitialMessage);
    bottomView->addSubview(noticeInfo);
    scrollView->addSubview(bottomView);
    fitContent();
}

// Must run after each change to the frame of bottomView, or the scroll range would no longer match
// the content.
void TeachingTimeViewController::fitContent() {
    scrollView->setContentSize({view()->bounds().size.width, CGRectGetMaxY(bottomView->frame()) + kLayout.bottomPadding});
}

void TeachingTimeViewController::requestServer() {
    CustomProgressHUD::showInView(view());
    // Without a teacher nothing is asked and no answer will come: the indicator goes at once.
    if (!teacher_id || teacher_id->empty()) {
        CustomProgressHUD::hideViewForView(view());
        return;
    }
    auto me = self<TeachingTimeViewController>();  // the reply updates the page even off screen
    APIClient::networkTeachingTimeWithTeacher_id(
        *teacher_id,
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            // An absent response only removes the indicator; the page keeps its initial message
            // and hidden underlines.
            if (!response) return CustomProgressHUD::hideViewForView(me->view());
            me->handleReply(response->result, response->code, response->message);
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            HUDView::showMessage(kFailedText, me->view());
        });
}

void TeachingTimeViewController::handleReply(const Json& result, long code, const std::string& message) {
    CustomProgressHUD::hideViewForView(view());
    // Code 1 means success here. With another code the reply's message is shown and the page stays
    // as it was.
    if (code != 1) return HUDView::showMessage(message, view());
    if (!result.is_object()) return;
    const Json& usable = jsonValue(result, "usable_time");
    // dataDic ends up an object whatever the reply holds, so the lookups by day can rely on that.
    // Empty times leave the grid untouched, and empty words leave the current message in place.
    dataDic = usable.is_object() ? usable : Json::object();
    const std::string words = jsonString(result, "leave_words");
    if (!words.empty()) updateBottomWith(words);
    if (!dataDic.empty()) updateWeekView();
}

void TeachingTimeViewController::updateWeekView() {
    for (const auto& sub : weekView->subviews()) {
        auto button = std::dynamic_pointer_cast<TeacherButtonView>(sub);
        // Weekday names have tags up to kDayTag and are skipped, as are the divider views, which
        // fail the cast.
        if (!button || button->className() != "TeacherButtonView" || button->tag <= kDayTag) continue;
        // The remainder is the column and the quotient the row. Tag 271 gives offset 13, so column
        // 3 and row 1: "thursday" and "afternoon".
        const long offset = button->tag - kSlotTag;
        auto week = weekKeyName(offset % 10);
        auto day = dayKeyName(offset / 10);
        bool bookable = false;
        // A value that can't be read as a boolean counts as not bookable.
        if (week && day) bookable = jsonAsBool(jsonValue(jsonValue(dataDic, *week), *day)).value_or(false);
        button->lineLabel->setHidden(!bookable);
    }
}

void TeachingTimeViewController::updateBottomWith(const std::string& text) {
    noticeInfo->setText(text);
    CGRect f = noticeInfo->frame();
    const CGFloat height = NSString_utils::stringHeightWithFont(text, noticeInfo->font(), {f.size.width, 10000});
    f.size.height = height;
    // From its first position the label moves from 15 to 13, so the extra 28 points are 13 above
    // the text and 15 below. A text 32 high makes the view 60 high.
    f.origin.y -= 2;
    noticeInfo->setFrame(f);
    CGRect b = bottomView->frame();
    b.size.height = height + 28;
    bottomView->setFrame(b);
    fitContent();
}

// The index is the grid column, Monday being 0; outside 0 to 6 there is no key.
std::optional<std::string> TeachingTimeViewController::weekKeyName(long index) {
    static const char* const keys[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    if (index < 0 || index > 6) return std::nullopt;
    return keys[index];
}

std::optional<std::string> TeachingTimeViewController::dayKeyName(long index) {
    static const char* const keys[] = {"morning", "afternoon", "evening"};
    if (index < 0 || index > 2) return std::nullopt;
    return keys[index];
}

// Searches the row keys for a match and returns the caption at the same index, so "evening" gives
// the third entry of kSlots. This relies on both lists keeping the same order; an unknown key
// gives no name.
std::optional<std::string> TeachingTimeViewController::dayName(const std::string& key) {
    for (long i = 0; i < 3; ++i)
        if (dayKeyName(i) == key) return kSlots[i];
    return std::nullopt;
}
