/*
 * Fills the rows of both subject lists and turns a tap into a call on the picker's delegate. A
 * data source dequeues or creates a cell and gives it the model at that row; the list's delegate
 * looks up the row in its own array and reports the model with its index. The two vectors of a
 * level are separate, so they must hold the same subjects in the same order, or a tap reports
 * another subject than the one shown.
 */
#include "qa/Ask/SubjectRankLists.h"

#include "platform/uikit/text/UIFont.h"
#include "qa/QaColors.h"

void AllSubjectsTableViewCell::setUpView() {
    subjectLabel = make<UILabel>(contentView()->bounds());
    subjectLabel->setFont(UIFont::systemFontOfSize(13));
    subjectLabel->textAlignment = NSTextAlignmentCenter;
    subjectLabel->setBackgroundColor(UIColor::clearColor());
    subjectLabel->textColor = qaColor(0x9C9C9C);
    contentView()->addSubview(subjectLabel);
}

// A null model leaves data and label as they were. A model without a name still replaces both and
// shows an empty label, so a reused cell drops the former name.
void AllSubjectsTableViewCell::setData(const Ref<AllSubjectModel>& model) {
    if (!model) return;
    data = model;
    subjectLabel->setText(model->name.value_or(""));
}

void SecondSubjectsTableViewCell::setDataWithChild(const Ref<ChildsModel>& child) {
    if (!child) return;
    childData = child;
    subjectLabel->setText(child->name.value_or(""));
}

void AllSubjectsTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    subjectLabel->setFrame(bounds());
}

// Sets both colours for either state, so a reused cell loses its former look. idleBackground() is
// virtual, which lets the second-level cell share this code and keep its own unselected colour.
void AllSubjectsTableViewCell::setSelected(bool selected, bool animated) {
    BaseTableViewCell::setSelected(selected, animated);
    subjectLabel->setBackgroundColor(selected ? qaColor(0xFD850B) : idleBackground());
    subjectLabel->textColor = selected ? UIColor::whiteColor() : qaColor(0x9C9C9C);
    subjectLabel->setNeedsDisplay();
}

Ref<UIColor> AllSubjectsTableViewCell::idleBackground() const { return UIColor::whiteColor(); }
Ref<UIColor> SecondSubjectsTableViewCell::idleBackground() const { return qaColor(0xF6F6F9); }

long FirstRankTableViewDataSource::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(firstRankSubjectArray.size());
}

Ref<UITableViewCell> FirstRankTableViewDataSource::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                   const NSIndexPath& path) {
    auto cell = cast<AllSubjectsTableViewCell>(table->dequeueReusableCellWithIdentifier("firstRankCell"));
    if (!cell) {
        cell = make<AllSubjectsTableViewCell>(UITableViewCellStyleDefault, std::string("firstRankCell"));
        cell->setBackgroundColor(UIColor::whiteColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    // A row outside the array still returns a cell, just without new data.
    if (size_t(path.row) < firstRankSubjectArray.size()) cell->setData(firstRankSubjectArray[size_t(path.row)]);
    return cell;
}

void FirstRankTableViewDelegate::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) {
    // Scrolls the tapped row to the top of the list. In UIKit, selecting from code does not call
    // didSelect again, so this does not loop.
    table->selectRowAtIndexPath(path, true, UITableViewScrollPositionTop);
    // The cast turns a negative row into a huge number, so this one comparison rejects both ends
    // of the range.
    if (size_t(path.row) >= firstRankArray.size()) return;
    if (auto d = rankDelegate.lock())
        d->selectedTheRow_andModel_andRow(self<FirstRankTableViewDelegate>(), firstRankArray[size_t(path.row)], path.row);
}

long SecondRankTableViewDataSource::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return long(secondRankSubjectArray.size());
}

Ref<UITableViewCell> SecondRankTableViewDataSource::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                    const NSIndexPath& path) {
    auto cell = cast<SecondSubjectsTableViewCell>(table->dequeueReusableCellWithIdentifier("SecondRankCell"));
    if (!cell) {
        cell = make<SecondSubjectsTableViewCell>(UITableViewCellStyleDefault, std::string("SecondRankCell"));
        cell->setBackgroundColor(qaColor(0xF6F6F9));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    if (size_t(path.row) < secondRankSubjectArray.size()) cell->setDataWithChild(secondRankSubjectArray[size_t(path.row)]);
    return cell;
}

void SecondRankTableViewDelegate::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) {
    if (size_t(path.row) >= secondSubjectArray.size()) return;
    if (auto d = secondDelegate.lock())
        d->selectedSecondRank_andModel_andRow(self<SecondRankTableViewDelegate>(), secondSubjectArray[size_t(path.row)],
                                              path.row);
}
