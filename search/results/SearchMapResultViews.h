/*
 * Turns a pin's stored data into a view and carries the user's choice back. The functions in
 * SearchMapViews parse the models from the pin, measure them, make the view at that height, then
 * set its content and its delegate; the order matters because the views lay themselves out from
 * their first frame. Bubbles share drawing and tap handling through SearchInfoBubbleView, and
 * lists share title, table and selection through SearchMapListView. Each view keeps its models so
 * that a tap can hand over the chosen one, and holds its delegate weakly. Teachers, courses and
 * organisations follow the same pattern.
 */
#pragma once
// What a pin of the result map opens: a bubble with one teacher or course, or the list of a
// group of them at one place (the count on top, at most three rows' worth of space, the rest
// scrolls). A tap on the bubble or a row reports the result to the delegate.

#include <vector>

#include "app/Base/Model/ClassCourseListModel.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "search/cards/SearchCourseContentBView.h"
#include "search/results/SearchInfoBubbleView.h"
#include "search/cards/SearchTeacherBContentView.h"

// Declared only, which is enough for the Ref below; the code that measures and creates it is in
// the .cpp for that reason.
class SearchOrgnizationContentView;
// The list delegates name these classes in their signatures before the classes are defined.
class SearchOrgnizationListView;
class SearchTeacherBInfoView;
class SearchCourseInfoView;
class SearchTeacherListView;
class SearchCourseListView;

// The method has an empty default body, so a page can inherit the interface and override it only
// when it cares about the tap.
class SearchTeacherInfoViewDelegate {
public:
    virtual ~SearchTeacherInfoViewDelegate() = default;
    // Receives the model last given to setTeacherModel.
    virtual void searchTeacherInfoViewDidSelectTeacher(const Ref<SearchTeacherModel>& teacher) { (void)teacher; }
};
class SearchCourseInfoViewDelegate {
public:
    virtual ~SearchCourseInfoViewDelegate() = default;
    virtual void searchCourseInfoViewDidSelectCourse(const Ref<ClassCourseListModel>& course) { (void)course; }
};
// Unlike the bubble delegates, the list delegates also get the view that was tapped, so one object
// can serve several lists.
class SearchTeacherListViewDelegate {
public:
    virtual ~SearchTeacherListViewDelegate() = default;
    virtual void searchTeacherListView_didSelectTeacher(const Ref<SearchTeacherListView>& list,
                                                        const Ref<SearchTeacherModel>& teacher) {
        (void)list, (void)teacher;
    }
};
class SearchCourseListViewDelegate {
public:
    virtual ~SearchCourseListViewDelegate() = default;
    // The list passed is the sender itself, and the course is the entry of its vector at the
    // chosen row.
    virtual void searchCourseListView_didSelectCourse(const Ref<SearchCourseListView>& list,
                                                      const Ref<ClassCourseListModel>& course) {
        (void)list, (void)course;
    }
};

class SearchOrgnizationInfoViewDelegate {
public:
    virtual ~SearchOrgnizationInfoViewDelegate() = default;
    // Runs during the bubble's tap handler, with the model the bubble was showing.
    virtual void searchOrgnizationInfoViewDidSelectOrgnization(const Ref<SearchOrgnizationModel>& org) { (void)org; }
};
class SearchOrgnizationListViewDelegate {
public:
    virtual ~SearchOrgnizationListViewDelegate() = default;
    // Reached only for a row that exists in the list's vector.
    virtual void searchOrgnizationListView_didSelectOrgnization(const Ref<SearchOrgnizationListView>& list,
                                                                const Ref<SearchOrgnizationModel>& org) {
        (void)list, (void)org;
    }
};

class SearchOrgnizationInfoView : public SearchInfoBubbleView {
public:
    using SearchInfoBubbleView::SearchInfoBubbleView;
    void didInit() override;
    // Set through setOrgnizationModel; assigning it directly would change what a tap reports but
    // not what the card shows.
    Ref<SearchOrgnizationModel> orgnizationModel;
    // Weak, so a bubble does not keep its page alive.
    Weak<SearchOrgnizationInfoViewDelegate> delegate;
    Ref<SearchOrgnizationContentView> contentView;
    void setOrgnizationModel(const Ref<SearchOrgnizationModel>& org);
    // Total height including the 12 below the card; use it for the frame before the view is made.
    static CGFloat heightForOrgnizationModel(const Ref<SearchOrgnizationModel>& org);

protected:
    void clickAction() override;
};

// Adds only content and reporting; outline, pressed look and tap wiring are inherited.
class SearchTeacherBInfoView : public SearchInfoBubbleView {
public:
    using SearchInfoBubbleView::SearchInfoBubbleView;
    void didInit() override;
    Ref<SearchTeacherModel> teacherModel;
    Weak<SearchTeacherInfoViewDelegate> delegate;
    Ref<SearchTeacherBContentView> contentView;
    void setTeacherModel(const Ref<SearchTeacherModel>& teacher);
    // Content height plus the arrow's band: content of 100 gives 112. Leaving out the 12 would
    // make the card shorter than its content.
    static CGFloat heightForTeacherModel(const Ref<SearchTeacherModel>& teacher) {
        return SearchTeacherBContentView::heightWithData(teacher) + kCardInset;
    }

protected:
    void clickAction() override;
};

// The course counterpart of the teacher bubble, with the same rule that the frame is measured from
// the model first.
class SearchCourseInfoView : public SearchInfoBubbleView {
public:
    using SearchInfoBubbleView::SearchInfoBubbleView;
    void didInit() override;
    Ref<ClassCourseListModel> courseModel;
    Weak<SearchCourseInfoViewDelegate> delegate;
    Ref<SearchCourseContentBView> contentView;
    void setCourseModel(const Ref<ClassCourseListModel>& course);
    // Must use the same inset as cardFrame, which takes it off again.
    static CGFloat heightForCourseModel(const Ref<ClassCourseListModel>& course) {
        return SearchCourseContentBView::heightWithData(course) + kCardInset;
    }

protected:
    void clickAction() override;
};

// The rows of a group: the count line, then a plain table of result rows.
class SearchMapListView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    // Used both for the label's frame and in heightFor; the two must agree or the table would lose
    // or gain space.
    static constexpr CGFloat kTitleHeight = 44;
    explicit SearchMapListView(CGRect frame) : UIView(frame) {}
    void didInit() override;
    // Detaches the table from this object, as the table may be held elsewhere.
    ~SearchMapListView() override;
    Ref<UILabel> titleLabel;
    Ref<UITableView> tableView;
    // The smaller of the screen less 64 and the title with room for at most three rows.
    static CGFloat heightFor(size_t count, CGFloat unit);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& table, long section) override;
    // Clears the selection, then calls rowChosen for a row within count().
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;

protected:
    // Must match the vector that the subclass's cell, height and rowChosen methods read, as it
    // sets the rows the table asks for.
    virtual size_t count() const = 0;
    // The row is between 0 and count() - 1 when the base class calls this.
    virtual void rowChosen(long row) = 0;
};

class SearchTeacherListView : public SearchMapListView {
public:
    // Shared by dequeue and creation of the cells.
    static constexpr const char* kRowId = "SearchTeacherTableViewCell";
    using SearchMapListView::SearchMapListView;
    // Change it through setTeachers, which keeps the count in the title in step.
    std::vector<Ref<SearchTeacherModel>> teachers;
    Weak<SearchTeacherListViewDelegate> delegate;
    void setTeachers(const std::vector<Ref<SearchTeacherModel>>& list);
    // The row unit by screen: 140 on the 2x screen 667 high, 155 on 3x, else 125.
    static CGFloat heightForTeachers(const std::vector<Ref<SearchTeacherModel>>& list);
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    // The real row height, which may differ from the unit used by heightForTeachers.
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;

protected:
    size_t count() const override { return teachers.size(); }
    void rowChosen(long row) override;
};

class SearchCourseListView : public SearchMapListView {
public:
    using SearchMapListView::SearchMapListView;
    std::vector<Ref<ClassCourseListModel>> courses;
    Weak<SearchCourseListViewDelegate> delegate;
    // Does nothing when given the very same objects in the same order.
    void setCourses(const std::vector<Ref<ClassCourseListModel>>& list);
    // Space for at most three rows of a standard height that does not depend on the courses.
    static CGFloat heightForCourses(const std::vector<Ref<ClassCourseListModel>>& list);
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;

protected:
    size_t count() const override { return courses.size(); }
    void rowChosen(long row) override;
};

class SearchOrgnizationListView : public SearchMapListView {
public:
    using SearchMapListView::SearchMapListView;
    // Changes only the table's insets after the base has built it.
    void didInit() override;
    std::vector<Ref<SearchOrgnizationModel>> orgnizations;
    Weak<SearchOrgnizationListViewDelegate> delegate;
    void setOrgnizations(const std::vector<Ref<SearchOrgnizationModel>>& list);
    // Takes the first entry's height as the unit, so a group with rows of mixed heights may need
    // to scroll even when it has three or fewer.
    static CGFloat heightForOrgnizations(const std::vector<Ref<SearchOrgnizationModel>>& list);
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& table,
                                                             const NSIndexPath& indexPath) override;

protected:
    size_t count() const override { return orgnizations.size(); }
    void rowChosen(long row) override;
};

class SearchAnnotation;

// Making the views a pin opens, sized for the page, from the pin's item or group.
namespace SearchMapViews {
// Null when the pin has no usable item. The width is the caller's; the height follows from the
// content.
Ref<UIView> teacherBubble(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchTeacherInfoViewDelegate>& delegate);
Ref<UIView> courseBubble(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchCourseInfoViewDelegate>& delegate);
// Nothing for a group without members.
Ref<UIView> teacherList(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchTeacherListViewDelegate>& delegate);
// Expects a group pin, whose data holds its members under "list".
Ref<UIView> courseList(const Ref<SearchAnnotation>& pin, CGFloat width, const Ref<SearchCourseListViewDelegate>& delegate);
Ref<UIView> orgnizationBubble(const Ref<SearchAnnotation>& pin, CGFloat width,
                              const Ref<SearchOrgnizationInfoViewDelegate>& delegate);
// Null for an empty group, like the other lists.
Ref<UIView> orgnizationList(const Ref<SearchAnnotation>& pin, CGFloat width,
                            const Ref<SearchOrgnizationListViewDelegate>& delegate);
// The fields the opening of a map result reads: link, query id, numbers, promotion.
Json clickFieldsOf(const Ref<SearchTeacherModel>& teacher);
// An overload for courses; it adds the teacher's number to the keys. A null model gives an empty
// object.
Json clickFieldsOf(const Ref<ClassCourseListModel>& course);
}  // namespace SearchMapViews
