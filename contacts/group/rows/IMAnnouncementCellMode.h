#pragma once
// One group announcement as a row: its content in lines of the page width, then author, time
// and, for an admin, "删除". The group detail page shows the latest one without delete.

#include <optional>
#include <string>
#include <vector>

#include "contacts/group/rows/IMUILable.h"
#include "contacts/group/table/BaseModeCell.h"
#include "im/core/Models/GroupDetail.h"

class IMDialog;

class IMAnnouncementCellMode : public BaseCellMode {
public:
    explicit IMAnnouncementCellMode(Ref<GroupNotice> notice) : groupNotice(std::move(notice)) {}

    Ref<GroupNotice> groupNotice;
    long groupId = 0;
    bool ifCanDelete = false;
    Ref<IMDialog> dialog;

    const std::vector<std::string>& contentArray();
    std::string getCellIdentifier() override { return "IMAnnouncementCellMode"; }
    double getCellHeight() override { return 20 * static_cast<double>(contentArray().size()) + 50; }
    Ref<BaseModeCell> createModeCell() override;

    void deleteAnnouncement();

private:
    std::optional<std::vector<std::string>> lines_;
};

class IMAnnouncementCell : public BaseModeCell, public IMUILableDelegate {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;

    std::vector<Ref<UILabel>> contentArray;
    Ref<UILabel> authorNameLable;
    Ref<UILabel> releaseTimeLable;
    Ref<IMUILable> deleteL;

    void setMyCellMode(const Ref<BaseCellMode>& mode) override;
    void userHitLable(const Ref<IMUILable>& label) override;
};
