/*
 * Shows a list of badges from a JSON array in a pop-up card with a close button. The card is the
 * table's data source and delegate: it gives each badge a section with a single row, so that
 * section headers can serve as the gaps between badges. For each row it sizes a reusable cell and
 * hands it the badge, from which the cell rebuilds its contents. Whether the badge has a label
 * selects one of two layouts, and the height calculation makes the same test, so the two have to
 * change together.
 */
#include "teacher/View/head/TeacherIdentificationPopView.h"

#include "app/Base/NSString+utils.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/head/TeacherIdentificationCell.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace TeacherDetailViewKit;

namespace {
// Data that is not an array counts as no badges, so the table gets no sections and the row
// callbacks never index into it.
long badgeCount(const Json& data) { return data.is_array() ? static_cast<long>(data.size()) : 0; }
}  // namespace

// --- the row

void TeacherIdentificationCell::setData(const Json& badge, bool) {
    data = badge;
    setUpSubview(badge);
}

// Has to be called before setData, because setUpSubview reads the cell's width when it lays out an
// icon row and does not run again on a later resize.
void TeacherIdentificationCell::setCellWidth(double width) {
    CGRect f = frame();
    setFrame({f.origin.x, f.origin.y, width, f.size.height});
}

double TeacherIdentificationCell::getCellHeight(const Json& badge) {
    if (isEmpty(text(badge, "label"))) return 16;
    // The 32 is the y at which setUpSubview places the description, below the 23-point tag and a
    // 9-point gap. A description measured at 48 points gives a row of 80.
    return NSString_utils::stringHeightWithFont(text(badge, "desc").value_or(""), UIFont::systemFontOfSize(13),
                                                {screenWidth() - 70, 1e7}) +
           32;
}

void TeacherIdentificationCell::setUpSubview(const Json& badge) {
    auto content = contentView();
    // A reused cell still holds the previous badge's views, which would show through the new ones.
    // The loop walks a copy of the list, since removing a view changes the original.
    auto old = content->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    const double b = 15, w = bounds().size.width;
    auto desc = label(13, UIColor_VXCommon::vx_grey_500());
    desc->setText(text(badge, "desc").value_or(""));
    if (isEmpty(text(badge, "label"))) {
        auto icon = make<AsynImageView>(CGRect{b, 0, 16, 16});
        if (auto url = sizedImageURL(text(badge, "url"), 16, 16)) icon->setImageWithURL(url);
        content->addSubview(icon);
        // 36 is the 15-point margin, the 16-point icon and a 5-point gap.
        desc->setFrame({36, 0, w - b - 16, 16});
    } else {
        auto tag = label(12, UIColor_Util::colorWithHexString(text(badge, "text_color").value_or("")));
        tag->textAlignment = NSTextAlignmentCenter;
        tag->setText(*text(badge, "label"));
        // The text is set first because the width is measured from it; the extra 12 leaves 6
        // points on either side of the centred text, so a 30-point label gets a 42-point tag.
        tag->setFrame({b, 0, UILabel_utils::labelLength(tag) + 12, 23});
        tag->layer()->borderWidth = 0.5;
        tag->layer()->borderColor = UIColor_Util::colorWithHexString(text(badge, "border_color").value_or(""));
        content->addSubview(tag);
        desc->setNumberOfLines(0);
        // Gives the label its width before labelHeight measures it; the height of 44 is
        // provisional and the next line replaces it.
        desc->setFrame({b, 32, screenWidth() - 90, 44});
        desc->setFrame({b, 32, screenWidth() - 90, UILabel_utils::labelHeight(desc)});
    }
    content->addSubview(desc);
}

// --- the card

void TeacherIdentificationPopView::didInit() {
    CustomPopView::didInit();
    contentView()->setBackgroundColor(UIColor::clearColor());
    setContentViewSize({screenWidth() - 40, 255});
    // Read after the content size is set, since the panel and the close button are placed from it.
    // A 320-point screen asks for 280, which makes the panel 260 wide.
    double cw = contentView()->bounds().size.width;
    auto panel = make<UIView>(CGRect{10, 15, cw - 20, 230});
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->layer()->cornerRadius = 5;
    contentView()->addSubview(panel);
    tableView = make<UITableView>(CGRect{0, 20, panel->frame().size.width, 190}, UITableViewStyleGrouped);
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->backgroundView = nullptr;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TeacherIdentificationPopView>()));
    tableView->setDelegate(self<TeacherIdentificationPopView>());
    panel->addSubview(tableView);
    closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // Overlaps the panel's top right corner, so it is added after the panel to lie above it.
    closeButton->setFrame({cw - 25, 5, 25, 25});
    closeButton->setBackgroundImage(UIImage::imageNamed("ic_shutdown_lightgary"), UIControlStateNormal);
    closeButton->addTarget(self<TeacherIdentificationPopView>(), &TeacherIdentificationPopView::cancelAction,
                           UIControlEventTouchUpInside);
    contentView()->addSubview(closeButton);
    tableView->allowsSelection = false;
    tableView->reloadData();
}

void TeacherIdentificationPopView::cancelAction() { dismiss(); }

long TeacherIdentificationPopView::numberOfSectionsInTableView(const Ref<UITableView>&) { return badgeCount(data); }

long TeacherIdentificationPopView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return 1; }

Ref<UITableViewCell> TeacherIdentificationPopView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<TeacherIdentificationCell>(table->dequeueReusableCellWithIdentifier("TableViewCell"));
    if (!cell) cell = make<TeacherIdentificationCell>(UITableViewCellStyleDefault, "TableViewCell");
    cell->setBackgroundColor(UIColor::whiteColor());
    cell->setCellWidth(table->frame().size.width);
    long s = indexPath.section;
    // The flag is false for the last badge alone: with three badges, sections 0 and 1 pass true
    // and section 2 passes false.
    cell->setData(data[static_cast<size_t>(s)], s != badgeCount(data) - 1);
    return cell;
}

std::optional<CGFloat> TeacherIdentificationPopView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                       const NSIndexPath& indexPath) {
    return TeacherIdentificationCell::getCellHeight(data[static_cast<size_t>(indexPath.section)]);
}

std::optional<CGFloat> TeacherIdentificationPopView::tableView_heightForHeaderInSection(const Ref<UITableView>&, long section) {
    // A grouped table takes a height of 0 as a request for its default spacing, hence 0.01 for the
    // first header and the footers. Three icon badges thus take 3 × 16 plus 2 × 15, about 78
    // points.
    return section == 0 ? 0.01 : 15;
}

std::optional<CGFloat> TeacherIdentificationPopView::tableView_heightForFooterInSection(const Ref<UITableView>&, long) {
    return 0.01;
}

bool TeacherIdentificationPopView::tableView_shouldHighlightRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) {
    return false;
}
