// A finger on a row: the touch that lifts inside a cell taps the row in the table that holds
// it, as the harness's own row tap does; a touch a recogniser took, a cell that takes no
// touches and a touch dragged off the cell tap nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class Rows : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> log;
    long tapsSeen = 0;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 4; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Cell", p);
        cell->textLabel()->setText("row " + std::to_string(p.row));
        return cell;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didSelect " + std::to_string(p.row));
    }
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didDeselect " + std::to_string(p.row));
    }
    void recognised() { ++tapsSeen; }
};

class TableViewTouchTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        rows = make<Rows>();
        auto controller = make<UIViewController>();
        table = make<UITableView>(CGRectMake(0, 0, 320, 400));
        table->registerClass<UITableViewCell>("Cell");
        table->setDataSource(rows);
        table->setDelegate(rows);
        controller->view()->addSubview(table);
        showWindow(controller);
        layout();
    }
    Ref<UITableViewCell> cell(long row) { return table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)); }
    Ref<Rows> rows;
    Ref<UITableView> table;
};

TEST_F(TableViewTouchTest, ATapOnARowsLabelSelectsTheRowThroughTheDelegate) {
    tap(cell(1)->textLabel());
    tap(cell(2));
    EXPECT_EQ(rows->log, (std::vector<std::string>{"didSelect 1", "didDeselect 1", "didSelect 2"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath::indexPathForRow(2, 0));
    EXPECT_TRUE(cell(2)->isSelected());
}

TEST_F(TableViewTouchTest, TouchesTakenElsewhereSelectNothing) {
    enum Kind { kRecogniserTookIt, kCellTakesNoTouches, kFingerSlidOff };
    for (Kind kind : {kRecogniserTookIt, kCellTakesNoTouches, kFingerSlidOff}) {
        SCOPED_TRACE(kind);
        rows->log.clear();
        if (kind == kRecogniserTookIt) {
            cell(0)->addGestureRecognizer(make<UITapGestureRecognizer>(rows, &Rows::recognised));
            tap(cell(0)->textLabel());
            EXPECT_EQ(rows->tapsSeen, 1);
        } else if (kind == kCellTakesNoTouches) {
            cell(1)->userInteractionEnabled = false;
            tap(cell(1));
        } else {
            CGPoint from = cell(2)->convertPointToView({160, 22}, nullptr);
            drag(from, {from.x + 400, from.y}, 4);
        }
        EXPECT_TRUE(rows->log.empty());
        EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    }
}

}  // namespace
