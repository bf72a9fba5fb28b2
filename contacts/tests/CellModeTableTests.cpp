/*
 * Checks the mode objects behind the contacts tables: sections and rows that report their changes
 * to a table, cells bound to a mode, and sizes that depend on the screen. The table's recorded
 * updates show which changes reached it and with which indexes. Modes and cells point at each
 * other, so the tests look at both ends after a change. The screen profile is a shared setting, so
 * a test that depends on width sets it first.
 */
#include <gtest/gtest.h>

#include "contacts/dialog/IMDialog.h"
#include "contacts/group/rows/IMDefaultCell.h"
#include "contacts/group/rows/IMGroupMembersCellMode.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class CellModeTableTest : public UIKitTest {
protected:
    // Fresh plain rows, each its own object, so tests can compare them by identity.
    static std::vector<Ref<BaseCellMode>> rows(int n) {
        std::vector<Ref<BaseCellMode>> out;
        for (int i = 0; i < n; ++i) out.push_back(make<BaseCellMode>());
        return out;
    }
    // The setting must be written before the reload, which is what makes the main screen take it
    // up.
    void useScreen(const std::string& profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
};

// Follows one section from standing alone, through a shown table, to being taken out again.
TEST_F(CellModeTableTest, RowChangesKeepTheLinksAndTellTheTableOnlyWhileShown) {
    auto section = make<SectionMode>();
    auto first = rows(2);
    // Not in a controller: the rows change, the table hears nothing.
    section->setRows(first);
    // Setting the rows also gives each row its link back to the section, even without a table.
    EXPECT_EQ(first[0]->sectionMode(), section);

    auto table = make<CustomTableViewController>(CGRect{0, 0, 320, 400});
    showWindow(make<UIViewController>());
    keyWindow()->addSubview(table->view());
    table->setSections({section});
    // Drops what showing the section recorded, so the indexes checked below count from the first
    // insert.
    table->tableView->recordedUpdates.clear();

    auto more = rows(2);
    // With first as f0, f1 and more as m0, m1, the order goes from f0 f1 to f0 f1 m0, then to m1
    // f0 f1 m0.
    section->insertRows({more[0]}, first[1], InsertTypeAfter);  // after the last: appended
    section->insertRows({more[1]}, first[0], InsertTypeBefore);
    section->insertRows(rows(1), make<BaseCellMode>(), InsertTypeBefore);  // not a row: nothing
    ASSERT_EQ(section->getRowsCount(), 4);
    EXPECT_EQ((*section->getRows())[0], more[1]);
    EXPECT_EQ((*section->getRows())[3], more[0]);

    auto stranger = make<BaseCellMode>();
    // f0 now sits at index 1, which is the row the delete must name. The stranger is passed over
    // without spoiling the removal of f0.
    section->removeRows({first[0], stranger});
    section->removeRows({});
    EXPECT_EQ(section->getRowsCount(), 3);
    EXPECT_FALSE(first[0]->sectionMode());
    const auto& updates = table->tableView->recordedUpdates;
    // Two inserts and one delete: the insert beside an unknown row and the empty removal must
    // record nothing.
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0].kind, "insertRows");
    EXPECT_EQ(updates[0].rows[0].row, 2);
    EXPECT_EQ(updates[1].rows[0].row, 0);
    EXPECT_EQ(updates[2].kind, "deleteRows");
    EXPECT_EQ(updates[2].rows[0].row, 1);
    EXPECT_EQ(updates[2].animation, UITableViewRowAnimationFade);
    EXPECT_EQ(table->tableView->numberOfRowsInSection(0), 3);

    // A section taken out keeps no link; a reference section not in the list changes nothing.
    table->insertSections({make<SectionMode>()}, make<SectionMode>(), InsertTypeAfter);
    EXPECT_EQ(table->sectionArray().size(), 1u);
    // Removal has to clear the section's link as well as the table's count.
    table->removeSections({section});
    EXPECT_FALSE(section->customTableViewController());
    EXPECT_EQ(table->tableView->numberOfSections(), 0);
}

// Covers rebinding a cell between modes, then the mapping of index taps to sections.
TEST_F(CellModeTableTest, BindingMovesTheWeakLinksAndIndexTapsAreClamped) {
    auto a = make<BaseCellMode>(), b = make<BaseCellMode>();
    auto cell = a->createModeCell();
    EXPECT_EQ(a->getCellIdentifier(), "Cell");
    EXPECT_EQ(a->getCellHeight(), 44);
    cell->setMyCellMode(a);
    // Binding the same mode twice must keep the link; clearing the old mode's link after setting
    // the new one would lose it here.
    cell->setMyCellMode(a);
    EXPECT_EQ(a->modeCell(), cell);
    cell->setMyCellMode(b);
    EXPECT_FALSE(a->modeCell());
    EXPECT_EQ(b->modeCell(), cell);
    cell->setMyCellMode(nullptr);
    EXPECT_FALSE(b->modeCell());
    EXPECT_FALSE(cell->cellMode());

    auto table = make<CustomTableViewController>(CGRect{0, 0, 320, 400});
    (void)table->view();
    table->setSections({make<SectionMode>(), make<SectionMode>(), make<SectionMode>()});
    // The offset is added to the tapped index and the sum held within the three sections: 1 - 2 =
    // -1 gives 0, 9 + 1 = 10 gives 2, and 0 + 1 = 1 stays.
    table->Offset = -2;
    EXPECT_EQ(table->tableView_sectionForSectionIndexTitle_atIndex(table->tableView, "A", 1), 0);
    table->Offset = 1;
    EXPECT_EQ(table->tableView_sectionForSectionIndexTitle_atIndex(table->tableView, "Z", 9), 2);
    EXPECT_EQ(table->tableView_sectionForSectionIndexTitle_atIndex(table->tableView, "B", 0), 1);
}

// The widths are literal results for three screens, such as 320 - 45 = 275 for the value's right
// edge, so a changed margin shows up here.
TEST_F(CellModeTableTest, RowsAndDialogsFollowTheScreenWidth) {
    const struct {
        const char* screen;
        long avatars;
        double valueRight;
    } cases[] = {{"320x568@2", 5, 275}, {"375x667@2", 6, 330}, {"414x736@3", 7, 369}};
    for (const auto& c : cases) {
        useScreen(c.screen);
        EXPECT_EQ(IMGroupMembersCell::calculationMemberCount(), c.avatars) << c.screen;
        // Neither picture nor title: the value spans from 15 to W − 45.
        auto mode = make<IMDefaultCellMode>();
        mode->value = "未设置";
        auto cell = std::dynamic_pointer_cast<IMDefaultCell>(mode->createModeCell());
        cell->setMyCellMode(mode);
        EXPECT_EQ(cell->valueLable()->frame().origin.x, 15) << c.screen;
        EXPECT_EQ(cell->valueLable()->frame().origin.x + cell->valueLable()->frame().size.width, c.valueRight) << c.screen;
    }
    // A member row with fewer members than places fills the first places only.
    useScreen("320x568@2");
    auto members = make<IMGroupMembersCellMode>();
    // Two members on a screen with room for five must make two picture views, not five.
    members->memberArray = std::vector<Ref<GroupDetailMember>>{make<GroupDetailMember>(), make<GroupDetailMember>()};
    auto row = std::dynamic_pointer_cast<IMGroupMembersCell>(members->createModeCell());
    row->setMyCellMode(members);
    ASSERT_EQ(row->imageViewArray.size(), 2u);
    EXPECT_EQ(row->imageViewArray[1]->frame().origin.x, 75);
    // Rebinding the same cell to a mode without members has to remove the earlier pictures.
    row->setMyCellMode(make<IMGroupMembersCellMode>());
    EXPECT_TRUE(row->imageViewArray.empty());

    // A question of four or more lines shows three; an empty one only the buttons.
    showWindow(make<UIViewController>());
    auto longQuestion = make<IMDialog>();
    // 400 unbroken letters need more than three lines, so the height stops at 3 * 40 + 64 = 184;
    // the empty question below keeps just the 64.
    longQuestion->showWithContent(std::string(400, 'x'), nullptr, nullptr);
    EXPECT_EQ(longQuestion->contentView->frame().size.height, 3 * 40 + 64);
    longQuestion->cancelBtnAction();
    auto empty = make<IMDialog>();
    bool confirmed = false;
    empty->showWithContent(
        "", [&] { confirmed = true; }, nullptr);
    EXPECT_EQ(empty->contentView->frame().size.height, 64);
    // Confirming must both run the callback and take the dialog off the screen.
    tap(empty->comfireBtn);
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(empty->view()->superview());
}

}  // namespace
