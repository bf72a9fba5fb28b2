/*
 * Rows and taps travel separate ways: the arrays in the data sources decide what is drawn, the
 * arrays in the delegates decide what a tap reports. A tap leaves through the weak rankDelegate or
 * secondDelegate, which gets the sender, the model and the row. Changing a list means setting both
 * of its arrays and then reloading the table.
 */
#pragma once
// The two side-by-side lists of the question subject picker: for each level a data source, a
// delegate, its protocol and its cell. The form owns the data sources and delegates; the lists
// only refer to them. Every row is 40 high.

#include <vector>

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "qa/Model/AllSubjectModel.h"
#include "ui/base/BaseTableViewCell.h"

// Declared ahead because the two protocols name the delegate classes, which in turn hold a weak
// reference to a protocol.
class FirstRankTableViewDelegate;
class SecondRankTableViewDelegate;

class FirstRankDelegate {
public:
    virtual ~FirstRankDelegate() = default;
    virtual void selectedTheRow_andModel_andRow(const Ref<FirstRankTableViewDelegate>& sender, const Ref<AllSubjectModel>& model,
                                                long row) = 0;
};

class SecondRankDelegate {
public:
    virtual ~SecondRankDelegate() = default;
    virtual void selectedSecondRank_andModel_andRow(const Ref<SecondRankTableViewDelegate>& sender, const Ref<ChildsModel>& model,
                                                    long row) = 0;
};

// A subject row: its name centred, #FD850B with white text while selected.
class AllSubjectsTableViewCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    Ref<UILabel> subjectLabel;
    Ref<AllSubjectModel> data;
    void setUpView() override;
    void setData(const Ref<AllSubjectModel>& model);
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
    // Left empty so that a touch alone does not restyle the row; only setSelected() changes its
    // colours.
    void setHighlighted(bool, bool) override {}

protected:
    // Background while not selected, read by setSelected() on each call.
    virtual Ref<UIColor> idleBackground() const;
};

class SecondSubjectsTableViewCell : public AllSubjectsTableViewCell {
public:
    using AllSubjectsTableViewCell::AllSubjectsTableViewCell;
    // Set by setDataWithChild(), which does not touch the inherited data; read the child from
    // here.
    Ref<ChildsModel> childData;
    void setDataWithChild(const Ref<ChildsModel>& child);

protected:
    Ref<UIColor> idleBackground() const override;
};

class FirstRankTableViewDataSource : public NSObject, public UITableViewDataSource {
public:
    std::vector<Ref<AllSubjectModel>> firstRankSubjectArray;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};

class FirstRankTableViewDelegate : public NSObject, public UITableViewDelegate {
public:
    // Must match firstRankSubjectArray row for row, since the tapped index is looked up here.
    std::vector<Ref<AllSubjectModel>> firstRankArray;
    // Weak, so the list's delegate does not keep its receiver alive; once that is gone, taps are
    // dropped.
    Weak<FirstRankDelegate> rankDelegate;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 40; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};

class SecondRankTableViewDataSource : public NSObject, public UITableViewDataSource {
public:
    std::vector<Ref<ChildsModel>> secondRankSubjectArray;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};

class SecondRankTableViewDelegate : public NSObject, public UITableViewDelegate {
public:
    // Must match secondRankSubjectArray row for row.
    std::vector<Ref<ChildsModel>> secondSubjectArray;
    Weak<SecondRankDelegate> secondDelegate;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 40; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
};
