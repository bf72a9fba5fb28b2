// The subject picker and the grid row under its open second-level subjects.
#include "search/pickers/NewClassCategoryView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "search/pickers/NewClassCategoryRightTableViewCell.h"
#include "search/cards/SearchScale.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// An entry of exactly this name stands for a whole level: among the sections a tap reports the
// top-level subject, in the grid the second-level one. In the left list the entry itself is
// reported.
constexpr const char* kAll = "全部";
// Below every section number, which the header buttons carry as tags.
constexpr long kArrowTag = -1;

// The open state lives in the subject model, not in this view, so it survives reloads and is
// shared by whoever holds the same object. Null or unset counts as closed.
bool isOpen(const Ref<SubjectModel>& s) { return s && s->isSelected.value_or(0) != 0; }
std::string nameOf(const Ref<SubjectModel>& s) { return s ? s->name.value_or("") : ""; }
CGFloat oneLineWidth(const std::string& text) {
    // The same font as the buttons' titles; another size here would upset both the column widths
    // and the outline.
    return TextMeasurer::current()->widthOfText(text, *UIFont::systemFontOfSize(13));
}

}  // namespace

void NewClassCategoryView::didInit() {
    CategoryColumnsView::didInit();
    // The right table exists only once the base class's didInit has run.
    rightTableView->registerClass<NewClassCategoryRightTableViewCell>(kRightCellId);
}

// Turns a section of the right list into its subject: with selectIndex_ 2, section 1 is the second
// child of the third top-level entry. Any index out of range gives null, which the callers count
// on instead of checking for themselves.
Ref<SubjectModel> NewClassCategoryView::second(long section) const {
    if (selectIndex_ < 0 || selectIndex_ >= leftCount()) return nullptr;
    auto& top = categorysArr_[static_cast<size_t>(selectIndex_)];
    if (!top || section < 0 || section >= static_cast<long>(top->child.size())) return nullptr;
    return top->child[static_cast<size_t>(section)];
}

void NewClassCategoryView::reloadLeft() {
    // Reloading drops the table's selection, so the row is selected afterwards. NSIndexPath takes
    // the row first, then the section.
    leftTableView->reloadData();
    // The row of the selected entry shows as chosen whenever it is filled.
    selectRow(leftTableView, NSIndexPath(selectIndex_, 0), false, false);
}

void NewClassCategoryView::setCategorysArr(std::vector<Ref<SubjectModel>> subjects) {
    categorysArr_ = std::move(subjects);
    auto me = self<NewClassCategoryView>();
    // Takes away the message of an earlier empty list before deciding whether this one needs it.
    NoRecordView::hideRecordViewForView(me);
    if (categorysArr_.empty()) {
        NoRecordView::showRecordViewAddedTo(me, kEmptyMessage);
        return;
    }
    // Old positions may lie beyond the new list, so it starts at the first subject; a caller with
    // a choice to show calls setSubject_id afterwards.
    selectIndex_ = 0;
    subSelectIndex_ = 0;
    leftTableView->setHidden(false);
    reloadLeft();
    rightTableView->reloadData();
}

// Finds the id on one of three levels and turns it into positions. The third child of the second
// child of the first subject gives 0, 1, 2; a top-level match gives −1 for both lower levels. An
// id found nowhere leaves the positions alone, so straight after setCategorysArr the first
// subject's first section is opened.
void NewClassCategoryView::setSubject_id(int64_t subjectId) {
    subject_id_ = subjectId;
    for (size_t a = 0; a < categorysArr_.size(); ++a) {
        auto& top = categorysArr_[a];
        if (!top) continue;
        if (top->subject_id == subjectId) {
            selectIndex_ = static_cast<int64_t>(a), subSelectIndex_ = -1, thirdSelectIndex_ = -1;
            break;
        }
        // Deeper matches do not end the search; with unique ids at most one entry matches.
        for (size_t b = 0; b < top->child.size(); ++b) {
            auto& s = top->child[b];
            if (!s) continue;
            if (s->subject_id == subjectId) {
                selectIndex_ = static_cast<int64_t>(a), subSelectIndex_ = static_cast<int64_t>(b), thirdSelectIndex_ = 0;
                continue;
            }
            for (size_t c = 0; c < s->child.size(); ++c)
                if (s->child[c] && s->child[c]->subject_id == subjectId)
                    selectIndex_ = static_cast<int64_t>(a), subSelectIndex_ = static_cast<int64_t>(b),
                    thirdSelectIndex_ = static_cast<int32_t>(c);
        }
    }
    if (selectIndex_ < 0) return;
    if (!categorysArr_.empty()) selectRow(leftTableView, NSIndexPath(selectIndex_, 0), true, true);
    // A top-level choice has no section to open, so the right list is only refilled.
    if (subSelectIndex_ < 0) {
        rightTableView->reloadData();
        return;
    }
    auto s = second(static_cast<long>(subSelectIndex_));
    if (!s) return;
    // Set before the reload, because rightRowCount gives a section its grid row only while its
    // subject is open. The section's position and the grid cell below are read after the reload
    // for the same reason.
    s->isSelected = 1;
    rightTableView->reloadData();
    const long section = static_cast<long>(subSelectIndex_);
    if (!categorysArr_.empty()) {
        // The section's top at the top of the list, as far as the content lets it go.
        const CGFloat room = std::max<CGFloat>(0, rightTableView->contentSize().height - rightTableView->bounds().size.height);
        // With 900 points of content in a 400-point list the room is 500: a section starting at
        // 300 goes to the top, one at 620 stops at 500, so no blank space shows under the last
        // row.
        const CGFloat top = std::min(rightTableView->rectForSection(section).origin.y, room);
        rightTableView->setContentOffset(CGPointMake(0, top), true);
    }
    // The table gives no cell for a row that is off screen; that row gets its mark from rightCell
    // when it is made.
    if (thirdSelectIndex_ >= 0 && static_cast<size_t>(thirdSelectIndex_) < s->child.size())
        if (auto row = cast<NewClassCategoryRightTableViewCell>(rightTableView->cellForRowAtIndexPath(NSIndexPath(0, section))))
            row->setSelectSubjectId(subjectId);
}

std::string NewClassCategoryView::leftName(long row) const { return nameOf(categorysArr_[static_cast<size_t>(row)]); }

// An ordinary entry only switches the right list and reports nothing; the choice comes from a tap
// over there. The "全部" entry is reported at once and leaves the right list on its former subject.
void NewClassCategoryView::leftTapped(long row) {
    auto& entry = categorysArr_[static_cast<size_t>(row)];
    if (nameOf(entry) == kAll) {
        report(entry);
        return;
    }
    selectIndex_ = row;
    rightTableView->reloadData();
}

long NewClassCategoryView::rightSectionCount() const {
    if (selectIndex_ < 0 || selectIndex_ >= leftCount()) return 0;
    auto& top = categorysArr_[static_cast<size_t>(selectIndex_)];
    return top ? static_cast<long>(top->child.size()) : 0;
}

// Each second-level subject is a section whose header stays in view of the data, open or not,
// while its grid is a single row. Opening and closing is thus just a change of row count.
long NewClassCategoryView::rightRowCount(long section) const { return isOpen(second(section)) ? 1 : 0; }

CGFloat NewClassCategoryView::rightRowHeight(const NSIndexPath& indexPath) const {
    return NewClassCategoryRightTableViewCell::getCellHeightWithData(second(indexPath.section));
}

Ref<UITableViewCell> NewClassCategoryView::rightCell(const NSIndexPath& indexPath) {
    auto cell =
        cast<NewClassCategoryRightTableViewCell>(rightTableView->dequeueReusableCellWithIdentifier(kRightCellId, indexPath));
    // The model goes in first, because the id is looked up among its children. The buttons are
    // made only at layout, which applies the stored id once more.
    cell->setModel(second(indexPath.section));
    cell->setSelectSubjectId(subject_id_);
    return cell;
}

Ref<UIView> NewClassCategoryView::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    if (table != rightTableView) return nullptr;
    auto entry = second(section);
    const CGFloat w = table->bounds().size.width;
    auto header = make<UIView>(CGRectMake(0, 0, w, kHeaderHeight));
    header->setBackgroundColor(UIColor::whiteColor());
    if (section > 0) {
        auto line = make<UIView>(CGRectMake(15, 0, w - 15, 0.5));
        line->setBackgroundColor(vx_grey_200());
        header->addSubview(line);
    }
    auto button = make<UIButton>(CGRectMake(15, 0, w - 30, kHeaderHeight));
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    button->setTitleColor(vx_grey_600(), UIControlStateNormal);
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    button->setTitle(nameOf(entry), UIControlStateNormal);
    // sectionBtnClick reads the section back from this tag.
    button->tag = section;
    button->addTarget(self<NewClassCategoryView>(), &NewClassCategoryView::sectionBtnClick, UIControlEventTouchUpInside);
    // A "全部" header unfolds nothing, so it gets no arrow.
    if (nameOf(entry) != kAll) {
        // The arrow at its own size, flush right, turned over while the entry is open.
        auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_down_gray_n.png"));
        const CGSize size = arrow->frame().size;
        // Placed in the button's coordinates, where w − 30 is the right edge: with w at 270, an
        // arrow 12 wide runs from 228 to 240.
        arrow->setFrame(CGRectMake(w - 30 - size.width, (kHeaderHeight - size.height) / 2, size.width, size.height));
        arrow->tag = kArrowTag;
        // Headers are built anew, so the turn is read from the model each time.
        if (isOpen(entry)) arrow->setTransform(CGAffineTransformMakeRotation(M_PI));
        button->addSubview(arrow);
    }
    header->addSubview(button);
    return header;
}

void NewClassCategoryView::sectionBtnClick(const Ref<NSObject>& sender) {
    auto button = cast<UIView>(sender);
    if (!button) return;
    const long t = button->tag;
    auto s = second(t);
    if (!s) return;
    auto keep = self<NewClassCategoryView>();
    subSelectIndex_ = t;
    if (nameOf(s) == kAll) {
        // second returned a subject, which proves selectIndex_ is in range here.
        report(categorysArr_[static_cast<size_t>(selectIndex_)]);
        return;
    }
    // Only this section's flag changes, so several sections can be open at once. It is written
    // before the reload, which counts rows by it.
    const bool open = !isOpen(s);
    s->isSelected = open ? 1 : 0;
    if (auto arrow = button->viewWithTag(kArrowTag))
        arrow->setTransform(open ? CGAffineTransformMakeRotation(M_PI) : CGAffineTransformIdentity);
    rightTableView->reloadData();
    // Closing shortens the list and may move the header out of view; the section's rectangle is
    // now the header alone.
    if (!open) rightTableView->scrollRectToVisible(rightTableView->rectForSection(t), true);
}

// The end of a grid tap: the cell sends its event up the responder chain and the subject it
// carries is reported like a header's.
void NewClassCategoryView::routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) {
    if (eventName != kNewClassCategoryTableViewCellPressed) return;
    if (auto subject = cast<SubjectModel>(userInfo.object)) report(subject);
}

void NewClassCategoryView::report(const Ref<SubjectModel>& subject) {
    if (!subject) return;
    // The delegate is held weakly; once it is gone the choice is dropped.
    if (auto d = delegate.lock()) d->subjectPressed(subject);
}

// --- grid row

NewClassCategoryRightTableViewCell::NewClassCategoryRightTableViewCell(UITableViewCellStyle style,
                                                                       std::optional<std::string> reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)) {}

void NewClassCategoryRightTableViewCell::didInit() {
    UITableViewCell::didInit();
    selectionStyle = UITableViewCellSelectionStyleNone;
    btnView_ = make<UIView>();
    contentView()->addSubview(btnView_);
    // Has no parent yet: mark puts it into btnView_, and each layout pass takes it out again along
    // with the buttons.
    selectView_ = make<UIView>(CGRectMake(0, 0, kMinButtonWidth, 23));
    selectView_->tag = kMarkTag;
    // The outline lies over the chosen button and would otherwise swallow its taps.
    selectView_->userInteractionEnabled = false;
    selectView_->layer()->borderWidth = 1;
    selectView_->layer()->borderColor = vx_orange();
    selectView_->layer()->cornerRadius = 11;
    selectView_->setHidden(true);
}

long NewClassCategoryRightTableViewCell::columns() { return searchScreenIsLarge() ? 3 : 2; }

CGFloat NewClassCategoryRightTableViewCell::getCellHeightWithData(const Ref<SubjectModel>& entry) {
    const long n = entry ? static_cast<long>(entry->child.size()) : 0;
    const long c = columns();
    // Rounds up to whole lines: seven children in three columns give (7 + 2) / 3 = 3 lines, 132
    // points; no children give 0.
    return static_cast<CGFloat>((n + c - 1) / c) * kLineHeight;
}

void NewClassCategoryRightTableViewCell::setModel(const Ref<SubjectModel>& entry) {
    model = entry;
    setNeedsLayout();
}

std::vector<Ref<UIButton>> NewClassCategoryRightTableViewCell::buttons() const {
    std::vector<Ref<UIButton>> out;
    for (auto& v : btnView_->subviews())
        if (auto b = cast<UIButton>(v)) out.push_back(b);
    return out;
}

void NewClassCategoryRightTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    // Forgets the old position, since after a change of model it would mark an unrelated child
    // whenever the stored id is not among the new ones.
    selectIndex_ = -1;
    // Walks a copy, because removing a view changes the list being walked.
    for (auto& v : std::vector<Ref<UIView>>(btnView_->subviews())) v->removeFromSuperview();
    selectView_->setHidden(true);
    const CGSize s = bounds().size;
    btnView_->setFrame(CGRectMake(15, 0, s.width - 30, s.height));
    const long C = columns();
    const CGFloat W = btnView_->frame().size.width;
    // Spreads the columns so that the last one, at minimum width, ends at the right edge. With W
    // 300 and three columns the pitch is 123 / 2 + 59 = 120.5, so they start at 0, 120.5 and 241.
    // The division needs at least two columns, which columns() ensures.
    const CGFloat pitch = (W - static_cast<CGFloat>(C) * kMinButtonWidth) / static_cast<CGFloat>(C - 1) + kMinButtonWidth;
    const auto children = model ? model->child : std::vector<Ref<SubjectModel>>{};
    auto me = self<NewClassCategoryRightTableViewCell>();
    for (size_t i = 0; i < children.size(); ++i) {
        const long c = static_cast<long>(i) % C, l = static_cast<long>(i) / C;
        const std::string name = nameOf(children[i]);
        const CGFloat x = pitch * static_cast<CGFloat>(c);
        CGFloat width = std::max(oneLineWidth(name), kMinButtonWidth);
        // A long name is cut five points short of the next column: at a pitch of 120.5, a
        // 130-point name in the first column gets 115.5. The last column is cut at the grid's
        // right edge instead.
        if (c < C - 1 && x + width > pitch * static_cast<CGFloat>(c + 1)) width = pitch * static_cast<CGFloat>(c + 1) - x - 5;
        if (c == C - 1 && x + width > s.width - 30) width = s.width - 30 - x;
        auto button = make<UIButton>(CGRectMake(x, kLineHeight * static_cast<CGFloat>(l), width, kLineHeight));
        // The child's index travels in the tag; setSelectIndex finds the button by it and
        // subjectBtnPressed turns it back into the index.
        button->tag = kButtonTagBase + static_cast<long>(i);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        button->titleLabel()->setNumberOfLines(2);
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
        button->setTitleColor(vx_grey_500(), UIControlStateNormal);
        button->setTitleColor(vx_orange(), UIControlStateSelected);
        button->setTitle(name, UIControlStateNormal);
        button->addTarget(me, &NewClassCategoryRightTableViewCell::subjectBtnPressed, UIControlEventTouchUpInside);
        btnView_->addSubview(button);
    }
    // The new buttons all start unselected, so the mark is put on again from the stored id.
    setSelectSubjectId(selectSubjectId);
}

void NewClassCategoryRightTableViewCell::mark(const Ref<UIButton>& b) {
    for (auto& other : buttons()) other->setSelected(false);
    b->setSelected(true);
    // Adding it again brings it to the front, over buttons made since.
    btnView_->addSubview(selectView_);
    const CGRect f = b->frame();
    const CGFloat text = oneLineWidth(b->titleForState(UIControlStateNormal).value_or(""));
    // A 130-point title in a 115.5-point button gets an outline 130.5 by 37. A 40-point title in a
    // 59-point button gets one of 60 by 23, ten points beyond the text on either side.
    if (text > f.size.width) {
        // The title runs to two lines: the outline takes the button's whole height.
        selectView_->setFrame(CGRectMake(f.origin.x - 10, f.origin.y + 3, f.size.width + 15, 37));
        selectView_->layer()->cornerRadius = 17;
    } else {
        selectView_->setFrame(CGRectMake(f.origin.x - 10, f.origin.y + 11, text + 20, 23));
        selectView_->layer()->cornerRadius = 11;
    }
    selectView_->setHidden(false);
}

void NewClassCategoryRightTableViewCell::setSelectSubjectId(int64_t subjectId) {
    selectSubjectId = subjectId;
    if (model)
        for (size_t i = 0; i < model->child.size(); ++i)
            if (model->child[i] && model->child[i]->subject_id == subjectId) {
                selectIndex_ = static_cast<int64_t>(i);
                break;
            }
    // Before the first layout there are no buttons, so this only keeps the index; layoutSubviews
    // calls again once they exist.
    setSelectIndex(selectIndex_);
}

void NewClassCategoryRightTableViewCell::setSelectIndex(int64_t index) {
    selectIndex_ = index;
    if (index == -1) {
        for (auto& b : buttons()) b->setSelected(false);
        selectView_->setHidden(true);
        return;
    }
    auto b = cast<UIButton>(btnView_->viewWithTag(kButtonTagBase + static_cast<long>(index)));
    // An index without a button marks nothing, and a button already selected keeps its outline as
    // it is.
    if (b && !b->isSelected()) mark(b);
}

void NewClassCategoryRightTableViewCell::subjectBtnPressed(const Ref<NSObject>& sender) {
    auto b = cast<UIButton>(sender);
    if (!b || !model) return;
    // The receiver may close the picker during the event, so the cell is held until it returns.
    auto keep = self<NewClassCategoryRightTableViewCell>();
    if (!b->isSelected()) mark(b);
    const long i = b->tag - kButtonTagBase;
    // Tag 103 means child 3; a tag that fits no child sends nothing.
    if (i < 0 || i >= static_cast<long>(model->child.size())) return;
    auto chosen = model->child[static_cast<size_t>(i)];
    if (nameOf(chosen) == kAll) chosen = model;
    VXRouterUserInfo info;
    info.dictionary = Json::object();
    info.object = chosen;
    // Starts at this cell and climbs to NewClassCategoryView, so the cell needs no reference to
    // the picker.
    UIResponder_Router::routerEventWithName(keep, kNewClassCategoryTableViewCellPressed, info);
}
