/*
 * Fills a drop-down with lesson rows and reports the chosen one. Each row is drawn in two steps:
 * setDic sets the texts and the colours for open or closed lessons, then setDefaultSelectedWith
 * may turn the title orange. A choice passes through selectedContentBlock whether or not the
 * lesson can be evaluated; only the closing of the list depends on that.
 */
#include "evaluation/Write/CommentClassDropDown.h"

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kDropDownCellId = "CommentDrropDownCell";
}  // namespace

void CommentDropDownCell::setUpView() {
    className = make<UILabel>(CGRectZero);
    status = make<UILabel>(CGRectZero);
    for (const auto& label : {className, status}) {
        label->setFont(UIFont::systemFontOfSize(14));
        label->setBackgroundColor(UIColor::clearColor());
        contentView()->addSubview(label);
    }
    className->textColor = vx_grey_600();
    status->textColor = vx_grey_500();
    auto selected = make<UIView>(CGRectZero);
    selected->setBackgroundColor(vx_grey_300());
    setSelectedBackgroundView(selected);
}

void CommentDropDownCell::setDic(const Json& lesson) {
    dic = lesson;
    if (!lesson.is_null()) {
        className->setText(jsonText(lesson, "display_title"));
        status->setText(jsonText(lesson, "comment_status_name"));
        const bool open = jsonBool(lesson, "can_comment");
        status->textColor = open ? vx_grey_500() : vx_grey_300();
        className->textColor = open ? vx_grey_600() : vx_grey_300();
    }
    // The status width depends on its text, so new content needs a new layout.
    setNeedsLayout();
}

// Reads the stored dic, so it must follow setDic. Lessons are matched by title alone: two with the
// same title are both highlighted.
void CommentDropDownCell::setDefaultSelectedWith(const std::string& title) {
    if (jsonText(dic, "display_title") == title) className->textColor = vx_orange();
    else className->textColor = jsonBool(dic, "can_comment") ? vx_grey_600() : vx_grey_300();
}

void CommentDropDownCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGRect b = contentView()->bounds();
    const CGFloat y = b.size.height / 2 - 7;
    // The status is sized first because the title gets the remainder. In a 320-point row a
    // 42-point status text gives width 52 at x = 253, and a title 228 wide, ending 10 points
    // before it.
    const CGFloat statusWidth = NSString_Drawing::sizeWithFont(status->text(), status->font()).width + 10;
    status->setFrame({b.size.width - 15 - statusWidth, y, statusWidth, 15});
    className->setFrame({15, y, status->frame().origin.x - 10 - 15, 15});
}

void CommentClassDropDown::setDefaultClass(const std::optional<std::string>& title) {
    defaultClass = title;
    // The highlight is applied while cells are built, so visible rows need a reload to show it.
    if (table()) table()->reloadData();
}

Ref<UITableViewCell> CommentClassDropDown::tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                           const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<CommentDropDownCell>(tableView->dequeueReusableCellWithIdentifier(kDropDownCellId));
    if (!cell) cell = make<CommentDropDownCell>(UITableViewCellStyleDefault, kDropDownCellId);
    const size_t row = static_cast<size_t>(indexPath.row);
    // A row beyond the data gives a null lesson instead of an out-of-range access.
    cell->setDic(data.is_array() && row < data.size() ? data[row] : Json());
    if (defaultClass) cell->setDefaultSelectedWith(*defaultClass);
    return cell;
}

void CommentClassDropDown::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) {
    const size_t row = static_cast<size_t>(indexPath.row);
    Json entry = row < list().size() ? Json(list()[row]) : Json();
    // The full entry from data takes precedence over the one from list() when both have this row.
    if (data.is_array() && row < data.size()) entry = data[row];
    // The local copy keeps the handler valid even if the member is replaced while hiding or during
    // the call.
    auto selected = selectedContentBlock;
    if (jsonBool(entry, "can_comment")) hideDropDown();
    if (selected) selected(entry, indexPath.row);
    tableView->deselectRowAtIndexPath(indexPath, true);
}
