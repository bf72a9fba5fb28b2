/*
 * Shows one group announcement and lets an admin delete it. The row object splits the content into
 * lines once, and both its height and the cell's labels are taken from that result, so they agree.
 * At each bind the cell rebuilds the line labels and lays out the footer from right to left. A tap
 * on the delete label goes from the cell to the row, which asks for confirmation, calls the IM
 * manager and, on success, removes its section from the table.
 */
#include "contacts/group/rows/IMAnnouncementCellMode.h"

#include <algorithm>

#include "chat/tools/IMLinshiTool.h"
#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMDialog.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"

using GroupPageLook::hex;

Ref<BaseModeCell> IMAnnouncementCellMode::createModeCell() {
    return make<IMAnnouncementCell>(UITableViewCellStyleDefault, getCellIdentifier());
}

// Splits on first use and keeps the result, so a later change of groupNotice does not alter the
// lines. The optional tells "not split yet" from "split into nothing": a null notice or empty
// content gives no lines and a row height of 50.
const std::vector<std::string>& IMAnnouncementCellMode::contentArray() {
    if (!lines_) {
        lines_.emplace();
        // The font size and the width less 30 must match those of the labels made in
        // setMyCellMode, or lines would be cut off or break too early.
        if (groupNotice && !groupNotice->content.empty())
            *lines_ =
                IMLinshiTool::splitMsg(groupNotice->content, UIFont::systemFontOfSize(14), GroupPageLook::screenWidth() - 30);
    }
    return *lines_;
}

void IMAnnouncementCellMode::deleteAnnouncement() {
    dialog = make<IMDialog>();
    // The row owns the dialog, so callbacks that held the row strongly could keep both alive; each
    // callback locks the weak reference again when it runs.
    Weak<IMAnnouncementCellMode> weak = weakSelf<IMAnnouncementCellMode>();
    dialog->showWithContent(
        "是否删除公告",
        [weak] {
            auto me = weak.lock();
            if (!me || !me->groupNotice) return;
            VXIMManager::shareInstance()->removeGroupNotice(me->groupNotice->noticeId, me->groupId,
                                                            [weak](const Ref<NSError>& error) {
                                                                auto row = weak.lock();
                                                                if (!row) return;
                                                                if (error) {
                                                                    HUDView::imShowError("删除失败");
                                                                    return;
                                                                }
                                                                // The table changes after the server has confirmed,
                                                                // and not at all if the row no longer belongs to a
                                                                // section or table. The section goes as a whole, so
                                                                // another row in it would go too.
                                                                if (auto section = row->sectionMode())
                                                                    if (auto table = section->customTableViewController())
                                                                        table->removeSections({section});
                                                            });
        },
        nullptr);
}

void IMAnnouncementCell::didInit() {
    BaseModeCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    authorNameLable = make<UILabel>();
    releaseTimeLable = make<UILabel>();
    for (const auto& label : {authorNameLable, releaseTimeLable}) {
        label->textColor = hex("#6d6e6e");
        label->setFont(UIFont::systemFontOfSize(13));
        contentView()->addSubview(label);
    }
    // The 30 extra points put 15 on either side of the centred text, which widens the tap area and
    // spaces it from the time.
    const double deleteWidth = NSString_Drawing::sizeWithFont("删除", UIFont::systemFontOfSize(13)).width + 30;
    deleteL = make<IMUILable>(CGRect{0, 0, deleteWidth, 15});
    deleteL->setText("删除");
    deleteL->textColor = hex("#8cc8fd");
    deleteL->setFont(UIFont::systemFontOfSize(13));
    deleteL->textAlignment = NSTextAlignmentCenter;
    deleteL->userInteractionEnabled = true;
    deleteL->delegate = std::static_pointer_cast<IMUILableDelegate>(self<IMAnnouncementCell>());
    contentView()->addSubview(deleteL);
}

void IMAnnouncementCell::setMyCellMode(const Ref<BaseCellMode>& m) {
    BaseModeCell::setMyCellMode(m);
    // A reused cell still holds the previous row's lines. They are removed before the type check,
    // so a row of another type does not show them either.
    for (const auto& label : contentArray) label->removeFromSuperview();
    contentArray.clear();
    auto mode = std::dynamic_pointer_cast<IMAnnouncementCellMode>(m);
    if (!mode) return;
    const double W = GroupPageLook::screenWidth(), H = mode->getCellHeight();
    const auto& lines = mode->contentArray();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines are 20 points apart. Three lines start at y 15, 35 and 55 and end at 70; the row
        // is 20 × 3 + 50 = 110 high, so the footer at H − 30 starts at 80.
        auto label = make<UILabel>(CGRect{15, 15 + 20 * static_cast<double>(i), W - 30, 15});
        label->setFont(UIFont::systemFontOfSize(14));
        label->textColor = hex("#3c3d3d");
        label->setText(lines[i]);
        contentView()->addSubview(label);
        contentArray.push_back(label);
    }
    const auto font = UIFont::systemFontOfSize(13);
    // x is the right edge still free in the footer. On a 320-point screen it starts at 305; a
    // delete label 56 wide moves it to 249, and a time 120 wide plus a gap of 15 moves it to 114.
    // Without the delete label the time moves up to the right margin.
    double x = W - 15;
    const double y = H - 30;
    if (mode->ifCanDelete) {
        const double w = deleteL->frame().size.width;
        deleteL->setFrame({x - w, y, w, 15});
        deleteL->setHidden(false);
        x -= w;
    } else {
        deleteL->setHidden(true);
    }
    const auto& notice = mode->groupNotice;
    if (notice && !notice->create_date.empty()) {
        const double w = NSString_Drawing::sizeWithFont(notice->create_date, font).width;
        releaseTimeLable->setFrame({x - w, y, w, 15});
        releaseTimeLable->setText(notice->create_date);
        releaseTimeLable->setHidden(false);
        x -= w + 15;
    } else {
        releaseTimeLable->setHidden(true);
    }
    if (notice && !notice->creator.empty()) {
        const double u = NSString_Drawing::sizeWithFont(notice->creator, font).width;
        // A name wider than the space left is pinned to the left margin and cut to fit. With x at
        // 114, a name of 80 starts at 34, while one of 130 gets the 99 points from 15 to 114.
        if (u > x - 15) authorNameLable->setFrame({15, y, x - 15, 15});
        else authorNameLable->setFrame({x - u, y, u, 15});
        authorNameLable->setText(notice->creator);
        authorNameLable->setHidden(false);
    } else {
        authorNameLable->setHidden(true);
    }
}

void IMAnnouncementCell::userHitLable(const Ref<IMUILable>&) {
    if (auto mode = std::dynamic_pointer_cast<IMAnnouncementCellMode>(cellMode())) mode->deleteAnnouncement();
}
