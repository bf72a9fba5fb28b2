/*
 * Fills the teaching plan pop-up with a table whose header carries the title and the summary. The
 * rows below are either one free-text row or one row for each lesson, and isOther() on the plan
 * decides which in the row count, the cell and the height alike, so the three have to change
 * together. Loading the view builds the table from data, and setAlert then adds the button to the
 * pop-up and shows it.
 */
#include "course/detail/CourseArrangementViewController.h"

#include "course/detail/cells/CourseArrangementTableViewCell.h"
#include "platform/foundation/text/NSString.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr double kSummaryMaxHeight = 999;
constexpr double kFreeTextMaxHeight = 9999;

// Starts 15 left of the content and, being 280 wide, ends at 265, which is 15 past the 250 content
// on the right as well.
Ref<UIView> line(double y) {
    auto l = make<UIView>(CGRect{-15, y, 280, 0.5});
    l->setBackgroundColor(vx_grey_300());
    return l;
}
}  // namespace

// A null plan gets the lesson list's height.
double CourseArrangementViewController::viewHeight(const Ref<CoursePlanModel>& plan) {
    return plan && plan->isOther() ? 200 : 324;
}

std::string CourseArrangementViewController::summaryText(const std::optional<std::string>& arrangement) {
    if (!arrangement) return "";
    // The length is taken through NSString_length and not from the string's size, which counts
    // bytes: in UTF-8 a Chinese character takes three, so a byte count would cut at 17 characters.
    if (NSString_length(*arrangement) <= kSummaryLimit) return *arrangement;
    return NSString_substringToIndex(*arrangement, kSummaryLimit) + "...";
}

bool CourseArrangementViewController::hasFreeText() const { return data && data->other_content && !data->other_content->empty(); }

void CourseArrangementViewController::setAlert(const Ref<CustomAlertView>& alert) {
    if (!alert) return;
    // The index returned here is the way back to the new button, whose title colour can be set
    // only after it was added.
    long cancel = alert->addButtonWithTitle("知道了", CustomAlertButtonKindCancel);
    if (auto button = alert->buttonAtIndex(cancel)) button->setTitleColor(vx_orange(), UIControlStateNormal);
    if (auto content = alert->contentView()) content->addSubview(line(0));
    alert->boxBackgroundColor = UIColor::whiteColor();
    alert->dismissedByTapOutside = [] {};
    alert->show();
}

void CourseArrangementViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The plan lives inside a pop-up: no bar of its own.
    if (customNavBar) customNavBar->setHidden(true);
    view()->setBackgroundColor(UIColor::whiteColor());
    tableView = make<UITableView>(CGRect{0, 0, kWidth, viewHeight(data)}, UITableViewStylePlain);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->showsVerticalScrollIndicator = false;
    auto me = self<CourseArrangementViewController>();
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(me));
    tableView->setDelegate(me);
    // The table takes the header's height from its frame, so headerView has to return a view that
    // is already fully sized.
    tableView->setTableHeaderView(headerView());
    view()->addSubview(tableView);
}

Ref<UIView> CourseArrangementViewController::headerView() const {
    auto title = make<UILabel>();
    title->setFont(UIFont::systemFontOfSize(14));
    title->textColor = vx_blue();
    title->setText("课程安排");
    double titleHeight = CourseArrangementTableViewCell::sizedHeight("课程安排", 14);
    double titleWidth = title->sizeThatFits({CourseArrangementTableViewCell::kTextWidth, CGFLOAT_MAX}).width;
    title->setFrame({0, 15, titleWidth, titleHeight});

    std::string summary = summaryText(data ? data->arrangement : std::nullopt);
    auto summaryLabel = make<UILabel>();
    summaryLabel->setFont(UIFont::systemFontOfSize(14));
    summaryLabel->textColor = vx_grey_600();
    summaryLabel->setNumberOfLines(0);
    summaryLabel->setText(summary);
    // Measured with the label's own font size and width; if either differs, the text is cut off or
    // leaves a gap.
    double summaryHeight = std::min(CourseArrangementTableViewCell::sizedHeight(summary, 14, kWidth), kSummaryMaxHeight);
    summaryLabel->setFrame({0, 15 + titleHeight + 10, kWidth, summaryHeight});

    // The 40 is the 15 above the title, the 10 under it and the 15 under the summary, so the
    // header ends where the line starts. A title of 17 and a summary of 34 give 91 for both.
    auto header = make<UIView>(CGRect{0, 0, kWidth, titleHeight + summaryHeight + 40});
    header->addSubview(title);
    header->addSubview(summaryLabel);
    header->addSubview(line(15 + titleHeight + 10 + summaryHeight + 15));
    return header;
}

// Free text that is absent or empty gives no row, and lesson content that is not a JSON array
// counts as no lessons.
long CourseArrangementViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    if (!data) return 0;
    if (data->isOther()) return hasFreeText() ? 1 : 0;
    return data->content.is_array() ? static_cast<long>(data->content.size()) : 0;
}

Ref<UITableViewCell> CourseArrangementViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    auto cell = make<CourseArrangementTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    if (!data) return cell;
    long entries = data->content.is_array() ? static_cast<long>(data->content.size()) : 0;
    cell->setCellCourseType(data->isOther() ? 1 : 0);
    // In a lesson list the last row goes without its separator: of 3 entries, row 2.
    cell->setIsHiddenSep(indexPath.row + 1 == entries);
    // The free text is wrapped in an object under "content", so the cell receives JSON for both
    // kinds of plan.
    if (data->isOther()) cell->setData(Json{{"content", data->other_content.value_or("")}});
    else if (indexPath.row < entries) cell->setData(data->content[static_cast<size_t>(indexPath.row)]);
    return cell;
}

std::optional<CGFloat> CourseArrangementViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath& indexPath) {
    if (!data) return 0.0;
    // The cap applies to the text alone and the 25 comes on top, so a row is at most 10024 high.
    if (data->isOther())
        return std::min(CourseArrangementTableViewCell::sizedHeight(data->other_content.value_or(""), 14, kWidth),
                        kFreeTextMaxHeight) +
               25;
    long entries = data->content.is_array() ? static_cast<long>(data->content.size()) : 0;
    if (indexPath.row >= entries) return 0.0;
    return CourseArrangementTableViewCell::lessonHeight(data->content[static_cast<size_t>(indexPath.row)]);
}
