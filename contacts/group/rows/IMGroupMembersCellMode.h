#pragma once
// The row of member avatars under the group detail's members caption: as many as fit on one
// line of the screen, spread evenly between 15-point margins.

#include <optional>
#include <vector>

#include "contacts/group/table/BaseModeCell.h"
#include "im/core/Models/GroupDetail.h"
#include "platform/uikit/images/UIImageView.h"

class IMGroupMembersCellMode : public BaseCellMode {
public:
    std::optional<std::vector<Ref<GroupDetailMember>>> memberArray;

    std::string getCellIdentifier() override { return "IMGroupMembersCellMode"; }
    double getCellHeight() override { return 60; }
    Ref<BaseModeCell> createModeCell() override;
};

class IMGroupMembersCell : public BaseModeCell {
public:
    using BaseModeCell::BaseModeCell;
    void didInit() override;

    std::vector<Ref<UIImageView>> imageViewArray;
    // The smallest n ≥ 1 with 50 + 65 × (n − 1) wider than the screen less 30.
    static long calculationMemberCount();
    void setMyCellMode(const Ref<BaseCellMode>& mode) override;
};
