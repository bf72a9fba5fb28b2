/*
 * Shows a flat list of JSON categories with one row marked. The mark is an index into the stored
 * array, so setCategoryArray has to come before setCurrentCategoryID, which searches that array.
 * Both work before the view has loaded: they reload the table only if it exists, and viewDidLoad
 * builds one that reads the stored state. A tap moves the mark, passes the category to the block
 * and then pops the page.
 */
#include "search/pickers/CourseFilterCategoryViewController.h"

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "search/cards/SearchScale.h"

namespace {

Ref<UIColor> hex(const char* text) { return UIColor_Util::colorWithHexString(text); }

// Finds the separator again in a reused cell, so that each cell gets just one.
constexpr long kLineTag = 4401;

}  // namespace

void CourseFilterCategoryViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择类别");
    const CGRect b = view()->bounds();
    const CGFloat top = searchTopBarsHeight();
    tableView = make<UITableView>(CGRectMake(0, top, b.size.width, b.size.height - top), UITableViewStylePlain);
    tableView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->registerClass<UITableViewCell>(kCellId);
    auto me = self<CourseFilterCategoryViewController>();
    tableView->setDataSource(Weak<UITableViewDataSource>(me));
    tableView->setDelegate(Weak<UITableViewDelegate>(me));
    view()->addSubview(tableView);
}

void CourseFilterCategoryViewController::setCategoryArray(Json& categories) {
    if (!categories.is_array()) categories = Json::array();
    // The caller's own array grows by this entry, so passing the same array in twice would put the
    // row in twice. A value that is not an array has become an empty one, which leaves this row
    // alone in the list.
    categories.insert(categories.begin(), Json{{"id", "-1"}, {"name", "全部类别"}});
    categoryArray_ = categories;
    if (tableView) tableView->reloadData();
}

void CourseFilterCategoryViewController::setCurrentCategoryID(const std::string& categoryId) {
    // Ids are compared as text: with "-1", "12" and "30" in the list, "30" marks row 2 and "7"
    // leaves row 0 marked.
    marked_ = 0;
    for (size_t i = 0; i < categoryArray_.size(); ++i)
        if (jsonString(categoryArray_[i], "id") == categoryId) {
            marked_ = static_cast<long>(i);
            break;
        }
    if (tableView) tableView->reloadData();
}

long CourseFilterCategoryViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(categoryArray_.size());
}

std::optional<CGFloat> CourseFilterCategoryViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                             const NSIndexPath&) {
    return kRowHeight;
}

Ref<UITableViewCell> CourseFilterCategoryViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                         const NSIndexPath& indexPath) {
    auto cell = table->dequeueReusableCellWithIdentifier(kCellId, indexPath);
    auto line = cell->contentView()->viewWithTag(kLineTag);
    if (!line) {
        // Made once per cell and sized from the screen: 355 points wide on a 375-point screen,
        // along the row's last half point.
        line = make<UIView>(CGRectMake(10, kRowHeight - 0.5, UIScreen::mainScreen()->bounds().size.width - 20, 0.5));
        line->tag = kLineTag;
        line->setBackgroundColor(hex("F1F1F1"));
        cell->contentView()->addSubview(line);
    }
    // Colour and check are set both ways for every row, since a reused cell still carries the look
    // of its former row.
    const bool marked = indexPath.row == marked_;
    cell->textLabel()->textAlignment = NSTextAlignmentLeft;
    cell->textLabel()->setText(jsonString(categoryArray_[static_cast<size_t>(indexPath.row)], "name"));
    cell->textLabel()->textColor = marked ? hex("437CBE") : hex("333333");
    cell->setAccessoryView(marked ? make<UIImageView>(UIImage::imageNamed("ic_arrow_blue_checkmark.png")) : nullptr);
    return cell;
}

void CourseFilterCategoryViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(categoryArray_.size())) return;
    // The block or the pop may release this page while the method is still running.
    auto keep = self<CourseFilterCategoryViewController>();
    marked_ = indexPath.row;
    table->reloadData();
    // The first row hands over its "-1" entry like any other, so the receiver has to handle that
    // id.
    if (selectBlock) selectBlock(categoryArray_[static_cast<size_t>(indexPath.row)]);
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
