// The bubbles and group lists of the result map.
#include <algorithm>

#include "location/maps/SearchAnnotation.h"
#include "platform/uikit/drawing/CGContext.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/UIScreen.h"
#include "search/cards/OrgnizationTableViewCell.h"
#include "search/cards/SearchCourseBTableViewCell.h"
#include "search/results/SearchMapResultViews.h"
#include "search/results/SearchResultModels.h"
#include "search/cards/SearchTeacherTableViewCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

// --- the bubble

void SearchInfoBubbleView::didInit() {
    // The base step runs first, then the shared wiring. The block only calls the virtual
    // clickAction, so each kind of bubble decides what a tap reports without registering its own
    // handler.
    UIControl::didInit();
    // Clear, so the map shows through in the corners on either side of the arrow.
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(false);
    // The control keeps the block, so a strong reference inside it would make the bubble keep
    // itself alive. With the weak one, a tap that arrives after the bubble is gone does nothing.
    Weak<SearchInfoBubbleView> weak = weakSelf<SearchInfoBubbleView>();
    addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->clickAction();
        },
        UIControlEventTouchUpInside);
}

// Subclasses place their content here during didInit, so the frame handed to the constructor must
// already have its final height. A bubble 137 high gives a card 125 high.
CGRect SearchInfoBubbleView::cardFrame() const {
    const CGRect b = bounds();
    return CGRect{0, 0, b.size.width, b.size.height - kCardInset};
}

// Runs down the left side, along the bottom with the arrow, up the right side and back. For bounds
// of 300 by 137 at the origin, w is 298, h is 135 and b is 124: the arrow leaves the bottom edge
// at x 142, reaches its tip at (149, 135) and returns at x 156, and the right side stands at x
// 296.
Ref<UIBezierPath> SearchInfoBubbleView::outlinePath(CGRect bounds) {
    const CGFloat x = bounds.origin.x, y = bounds.origin.y;
    const CGFloat w = bounds.size.width - 2, h = bounds.size.height - 2;
    const CGFloat b = h - kArrowHeight;
    auto path = UIBezierPath::bezierPath();
    path->moveToPoint(CGPoint{x + 1, y + 1});
    path->addLineToPoint(CGPoint{x + 1, b});
    path->addLineToPoint(CGPoint{(w - kArrowWidth) / 2, b});
    path->addLineToPoint(CGPoint{w / 2, h});
    path->addLineToPoint(CGPoint{(w - kArrowWidth) / 2 + kArrowWidth, b});
    path->addLineToPoint(CGPoint{w - 2, b});
    path->addLineToPoint(CGPoint{w - 2, y + 1});
    path->addLineToPoint(CGPoint{x + 1, y + 1});
    path->closePath();
    return path;
}

// Redraws the whole outline on each pass. The state is saved and restored around it, so the shadow
// and colours set here do not leak into later drawing in the same context.
void SearchInfoBubbleView::drawRect(CGRect) {
    CGContextRef c = UIGraphicsGetCurrentContext();
    if (!c) return;
    CGContextSaveGState(c);
    CGContextSetShadowWithColor(c, CGSize{1, 2}, 5, vx_grey_200());
    // Fill and stroke as one picture, so the shadow falls once behind the whole outline and
    // never across the card.
    CGContextBeginTransparencyLayer(c, nullptr);
    // The path is built from the current bounds on each draw, so it follows a resized bubble.
    CGContextAddPath(c, outlinePath(bounds()));
    CGContextSetFillColorWithColor(c, isHighlighted() ? vx_grey_200() : UIColor::whiteColor());
    CGContextSetStrokeColorWithColor(c, vx_grey_200());
    // Two device pixels on any screen: 1 point at 2x, about 0.67 at 3x.
    CGContextSetLineWidth(c, 2 / UIScreen::mainScreen()->scale());
    CGContextDrawPath(c, kCGPathFillStroke);
    CGContextEndTransparencyLayer(c);
    CGContextRestoreGState(c);
}

// The fill colour is chosen in drawRect, so a change of the pressed state shows only after a
// redraw is asked for.
void SearchInfoBubbleView::setHighlighted(bool highlighted) {
    UIControl::setHighlighted(highlighted);
    setNeedsDisplay();
}

// The base step comes first. The content then fills the card and stretches with the bubble while
// its margins stay fixed, which keeps the arrow's band free below it.
void SearchTeacherBInfoView::didInit() {
    SearchInfoBubbleView::didInit();
    contentView = make<SearchTeacherBContentView>(cardFrame(), 1);
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // Touches must land on the bubble itself, since it is the control that tracks the press, turns
    // grey and fires the tap.
    contentView->userInteractionEnabled = false;
    addSubview(contentView);
}

// Keeps the model for the later tap as well as showing it. The bubble is not resized here, so its
// height has to be taken from heightForTeacherModel for the same teacher beforehand.
void SearchTeacherBInfoView::setTeacherModel(const Ref<SearchTeacherModel>& teacher) {
    teacherModel = teacher;
    contentView->setData(teacher);
}

// The delegate is held weakly; once its owner is gone the tap is dropped silently.
void SearchTeacherBInfoView::clickAction() {
    if (auto d = delegate.lock()) d->searchTeacherInfoViewDidSelectTeacher(teacherModel);
}

// Built like the teacher bubble, with the content's own background cleared so that the white or
// grey fill painted by drawRect shows through.
void SearchCourseInfoView::didInit() {
    SearchInfoBubbleView::didInit();
    contentView = make<SearchCourseContentBView>(cardFrame());
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView->userInteractionEnabled = false;
    contentView->setBackgroundColor(UIColor::clearColor());
    addSubview(contentView);
}

// As with teachers, the model is stored for the tap, and the frame must already fit this course.
void SearchCourseInfoView::setCourseModel(const Ref<ClassCourseListModel>& course) {
    courseModel = course;
    contentView->setData(course);
}

void SearchCourseInfoView::clickAction() {
    if (auto d = delegate.lock()) d->searchCourseInfoViewDidSelectCourse(courseModel);
}

// The content view takes no touches here either, so a press anywhere on the card belongs to the
// bubble.
void SearchOrgnizationInfoView::didInit() {
    SearchInfoBubbleView::didInit();
    contentView = make<SearchOrgnizationContentView>(cardFrame());
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    contentView->userInteractionEnabled = false;
    contentView->setBackgroundColor(UIColor::clearColor());
    addSubview(contentView);
}

void SearchOrgnizationInfoView::setOrgnizationModel(const Ref<SearchOrgnizationModel>& org) {
    orgnizationModel = org;
    contentView->setModel(org);
}

// The inverse of cardFrame: content 90 high asks for a bubble of 102, and cardFrame then gives the
// content its 90 back.
CGFloat SearchOrgnizationInfoView::heightForOrgnizationModel(const Ref<SearchOrgnizationModel>& org) {
    return SearchOrgnizationContentView::heightForModel(org) + kCardInset;
}

void SearchOrgnizationInfoView::clickAction() {
    if (auto d = delegate.lock()) d->searchOrgnizationInfoViewDidSelectOrgnization(orgnizationModel);
}

// --- the group lists

void SearchMapListView::didInit() {
    // Lays out the title and the table once from the bounds at this moment, so the view should be
    // created with its final size, usually the result of heightFor.
    UIView::didInit();
    setBackgroundColor(vx_grey_100());
    const CGRect b = bounds();
    titleLabel = make<UILabel>(CGRect{0, 0, b.size.width, kTitleHeight});
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    titleLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(titleLabel);
    tableView = make<UITableView>(CGRect{0, kTitleHeight, b.size.width, b.size.height - kTitleHeight}, UITableViewStylePlain);
    // Only the bottom margin is flexible, so the table keeps its height when the list view is
    // resized.
    tableView->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    tableView->backgroundView = nullptr;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setContentInset(UIEdgeInsets{0, 0, 10, 0});
    // The list view owns the table and the table points back weakly, so the two do not keep each
    // other alive.
    tableView->setDataSource(Weak<UITableViewDataSource>(self<SearchMapListView>()));
    tableView->setDelegate(Weak<UITableViewDelegate>(self<SearchMapListView>()));
    addSubview(tableView);
}

// Another owner may still hold the table after this view is gone, so it is detached first. The
// null check covers a view whose didInit never ran.
SearchMapListView::~SearchMapListView() {
    if (tableView) {
        tableView->setDataSource(Weak<UITableViewDataSource>());
        tableView->setDelegate(Weak<UITableViewDelegate>());
    }
}

// Two rows of 125 give 44 + 250 = 294; five rows count as three and give 44 + 375 = 419. On a
// screen 480 high the limit of 416 would win over that 419. An empty group gets the title's 44
// alone.
CGFloat SearchMapListView::heightFor(size_t n, CGFloat unit) {
    const CGFloat screen = UIScreen::mainScreen()->bounds().size.height;
    return std::min(screen - 64, kTitleHeight + unit * static_cast<CGFloat>(std::min<size_t>(n, 3)));
}

// The section is ignored, as the table has just one. The number comes from the subclass's own
// vector through count().
long SearchMapListView::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) { return static_cast<long>(count()); }

void SearchMapListView::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) {
    table->deselectRowAtIndexPath(indexPath, true);
    // The rowChosen overrides index their vectors without a check, so this range test is what
    // protects them.
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(count())) rowChosen(indexPath.row);
}

void SearchTeacherListView::setTeachers(const std::vector<Ref<SearchTeacherModel>>& list) {
    // The vectors hold references, so this compares object identity, not content: freshly parsed
    // models with the same fields count as a new list.
    if (list == teachers) return;
    teachers = list;
    // The title reads "N teachers". The table is not reloaded here; teacherList calls this right
    // after making the view.
    titleLabel->setText(std::to_string(list.size()) + "位老师");
}

// Gives only the space for the list; the rows take their own heights from heightWithData and
// scroll if they need more. Two teachers on the 2x screen 667 high get 44 + 280 = 324, four get 44
// + 420 = 464.
CGFloat SearchTeacherListView::heightForTeachers(const std::vector<Ref<SearchTeacherModel>>& list) {
    auto screen = UIScreen::mainScreen();
    CGFloat unit = 125;
    // Tested first, so a 3x screen gets 155 whatever its height.
    if (screen->scale() >= 3) unit = 155;
    else if (screen->scale() >= 2 && screen->bounds().size.height == 667) unit = 140;
    return heightFor(list.size(), unit);
}

Ref<UITableViewCell> SearchTeacherListView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                            const NSIndexPath& indexPath) {
    // The cast gives null both when no cell is waiting for reuse and when the waiting one is of
    // another type; either way a new cell is made.
    auto cell = std::dynamic_pointer_cast<SearchTeacherTableViewCell>(table->dequeueReusableCellWithIdentifier(kRowId));
    if (!cell) {
        // The id must be the one used in the dequeue above, or no cell would ever be reused. The
        // looks set in this block are needed just once per cell, while the data is set on every
        // pass.
        cell = make<SearchTeacherTableViewCell>(UITableViewCellStyleDefault, std::string(kRowId));
        cell->setBackgroundView(make<UIView>(CGRect{}));
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    }
    cell->setData(teachers.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> SearchTeacherListView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                const NSIndexPath& indexPath) {
    // Reads the same vector as the cell method, so height and content agree; at() throws on a row
    // outside it.
    return SearchTeacherTableViewCell::heightWithData(teachers.at(static_cast<size_t>(indexPath.row)));
}

// Passes the list view itself along with the teacher. The unchecked index relies on the range test
// in the base class's selection method.
void SearchTeacherListView::rowChosen(long row) {
    if (auto d = delegate.lock())
        d->searchTeacherListView_didSelectTeacher(self<SearchTeacherListView>(), teachers[static_cast<size_t>(row)]);
}

// The same identity test as for teachers; the title reads "N courses".
void SearchCourseListView::setCourses(const std::vector<Ref<ClassCourseListModel>>& list) {
    if (list == courses) return;
    courses = list;
    titleLabel->setText(std::to_string(list.size()) + "个课程");
}

CGFloat SearchCourseListView::heightForCourses(const std::vector<Ref<ClassCourseListModel>>& list) {
    // The unit is asked for without a course, so the space depends on the number of courses alone.
    // Each row's real height is still asked for with its own course.
    return heightFor(list.size(), SearchCourseBTableViewCell::heightWithData(nullptr));
}

Ref<UITableViewCell> SearchCourseListView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                           const NSIndexPath& indexPath) {
    // The cell class does its own reuse here, so this list has no row id.
    auto cell = SearchCourseBTableViewCell::dequeue(table);
    cell->setData(courses.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> SearchCourseListView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const NSIndexPath& indexPath) {
    return SearchCourseBTableViewCell::heightWithData(courses.at(static_cast<size_t>(indexPath.row)));
}

// Called only after the base class has checked the row against courses.
void SearchCourseListView::rowChosen(long row) {
    if (auto d = delegate.lock())
        d->searchCourseListView_didSelectCourse(self<SearchCourseListView>(), courses[static_cast<size_t>(row)]);
}

void SearchOrgnizationListView::didInit() {
    // The base must run first because it creates the table. The insets then replace its 0 above
    // and 10 below with 5 on each side.
    SearchMapListView::didInit();
    tableView->setContentInset(UIEdgeInsets{5, 0, 5, 0});
}

void SearchOrgnizationListView::setOrgnizations(const std::vector<Ref<SearchOrgnizationModel>>& list) {
    // Again compares references, so passing the same objects in the same order leaves the title
    // untouched.
    if (list == orgnizations) return;
    orgnizations = list;
    titleLabel->setText(std::to_string(list.size()) + "个机构");
}

CGFloat SearchOrgnizationListView::heightForOrgnizations(const std::vector<Ref<SearchOrgnizationModel>>& list) {
    // The first organisation's height stands for all rows when sizing the list. For an empty list
    // the unit is multiplied by zero, so its value has no effect on the result.
    return heightFor(list.size(), OrgnizationTableViewCell::heightForModel(list.empty() ? nullptr : list.front()));
}

Ref<UITableViewCell> SearchOrgnizationListView::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                const NSIndexPath& indexPath) {
    // The cell class handles reuse; at() then guards the row.
    auto cell = OrgnizationTableViewCell::dequeue(table);
    cell->setModel(orgnizations.at(static_cast<size_t>(indexPath.row)));
    return cell;
}

std::optional<CGFloat> SearchOrgnizationListView::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                    const NSIndexPath& indexPath) {
    // Each row is measured with its own model, so rows may differ from the unit used for the
    // list's height.
    return OrgnizationTableViewCell::heightForModel(orgnizations.at(static_cast<size_t>(indexPath.row)));
}

void SearchOrgnizationListView::rowChosen(long row) {
    if (auto d = delegate.lock())
        d->searchOrgnizationListView_didSelectOrgnization(self<SearchOrgnizationListView>(),
                                                          orgnizations[static_cast<size_t>(row)]);
}

// --- made for a pin

namespace SearchMapViews {

namespace {

// Null for no pin, no model, or a model that is not a SearchPinItem. The pointer reaches into the
// item held by the pin, so it is good only while the pin keeps that model.
const Json* pinData(const Ref<SearchAnnotation>& pin) {
    auto item = pin ? std::dynamic_pointer_cast<SearchPinItem>(pin->model) : nullptr;
    return item ? &item->data : nullptr;
}

// A group pin carries its members under "list". A pin without data gives an empty vector, which
// the list makers below turn into no view.
template <class Model> std::vector<Ref<Model>> membersOf(const Ref<SearchAnnotation>& pin) {
    const Json* data = pinData(pin);
    return data ? Model::initWithNSArrayDic(jsonArray(*data, "list")) : std::vector<Ref<Model>>{};
}

// An absent text becomes an empty Json value rather than an empty string, so the key stays in the
// object and the two cases remain distinct.
Json textOr(const std::optional<std::string>& v) { return v ? Json(*v) : Json(); }

}  // namespace

// Parses a fresh model from the pin's data and measures it before the view exists, because the
// bubble lays out its card from the frame it is made with. No data or no model gives null, so
// callers must expect that.
Ref<UIView> teacherBubble(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchTeacherInfoViewDelegate>& delegate) {
    const Json* data = pinData(pin);
    auto teacher = data ? SearchTeacherModel::initWithDic(*data) : nullptr;
    if (!teacher) return nullptr;
    auto bubble = make<SearchTeacherBInfoView>(CGRect{0, 0, width, SearchTeacherBInfoView::heightForTeacherModel(teacher)});
    bubble->setTeacherModel(teacher);
    // Stored weakly: the caller has to keep the delegate alive for taps to arrive.
    bubble->delegate = delegate;
    return bubble;
}

// Same order as for a teacher: model, height, view, content, delegate.
Ref<UIView> courseBubble(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchCourseInfoViewDelegate>& delegate) {
    const Json* data = pinData(pin);
    auto course = data ? ClassCourseListModel::initWithDic(*data) : nullptr;
    if (!course) return nullptr;
    auto bubble = make<SearchCourseInfoView>(CGRect{0, 0, width, SearchCourseInfoView::heightForCourseModel(course)});
    bubble->setCourseModel(course);
    bubble->delegate = delegate;
    return bubble;
}

// The members are parsed once, and the same vector sizes the view and fills it, so the height
// matches the rows shown.
Ref<UIView> teacherList(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchTeacherListViewDelegate>& delegate) {
    auto teachers = membersOf<SearchTeacherModel>(pin);
    if (teachers.empty()) return nullptr;
    auto list = make<SearchTeacherListView>(CGRect{0, 0, width, SearchTeacherListView::heightForTeachers(teachers)});
    list->setTeachers(teachers);
    list->delegate = delegate;
    return list;
}

// Returns null for an empty group, so setCourses is never reached with an empty vector from here.
Ref<UIView> courseList(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchCourseListViewDelegate>& delegate) {
    auto courses = membersOf<ClassCourseListModel>(pin);
    if (courses.empty()) return nullptr;
    auto list = make<SearchCourseListView>(CGRect{0, 0, width, SearchCourseListView::heightForCourses(courses)});
    list->setCourses(courses);
    list->delegate = delegate;
    return list;
}

Ref<UIView> orgnizationBubble(const Ref<SearchAnnotation>& pin, CGFloat width,
                              const Ref<SearchOrgnizationInfoViewDelegate>& delegate) {
    const Json* data = pinData(pin);
    auto org = data ? SearchOrgnizationModel::initWithDic(*data) : nullptr;
    if (!org) return nullptr;
    // The height comes from the same model that is set next, so the card fits its content.
    auto bubble = make<SearchOrgnizationInfoView>(CGRect{0, 0, width, SearchOrgnizationInfoView::heightForOrgnizationModel(org)});
    bubble->setOrgnizationModel(org);
    bubble->delegate = delegate;
    return bubble;
}

// Follows the other two list makers, with the height based on the first member.
Ref<UIView> orgnizationList(const Ref<SearchAnnotation>& pin, CGFloat width,
                            const Ref<SearchOrgnizationListViewDelegate>& delegate) {
    auto orgs = membersOf<SearchOrgnizationModel>(pin);
    if (orgs.empty()) return nullptr;
    auto list = make<SearchOrgnizationListView>(CGRect{0, 0, width, SearchOrgnizationListView::heightForOrgnizations(orgs)});
    list->setOrgnizations(orgs);
    list->delegate = delegate;
    return list;
}

// Without a teacher the result is an object with no keys; otherwise all five keys are present,
// even where the model has no text for them.
Json clickFieldsOf(const Ref<SearchTeacherModel>& t) {
    if (!t) return Json::object();
    return Json{{"detail_url", textOr(t->detail_url)},
                {"qid", textOr(t->qid)},
                {"number", textOr(t->number)},
                {"artificial_rank", textOr(t->artificial_rank)},
                {"artificial_url", textOr(t->artificial_url)}};
}

// Has the teacher's keys plus teacher_number, since a course has a number of its own beside that
// of its teacher.
Json clickFieldsOf(const Ref<ClassCourseListModel>& c) {
    if (!c) return Json::object();
    return Json{{"detail_url", textOr(c->detail_url)},
                {"qid", textOr(c->qid)},
                {"number", textOr(c->number)},
                {"teacher_number", textOr(c->teacher_number)},
                {"artificial_rank", textOr(c->artificial_rank)},
                {"artificial_url", textOr(c->artificial_url)}};
}

}  // namespace SearchMapViews
