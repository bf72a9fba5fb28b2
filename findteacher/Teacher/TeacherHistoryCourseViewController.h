#pragma once
// A teacher's past courses, page by page, each row the teacher detail's course row; a tap
// routes the course's link. `courses` always holds exactly pages 1 … `pagesTaken()`: a reply
// for a page already taken is dropped, so no course is listed twice.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "teacher/Model/TeacherDetailCourseModel.h"
#include "ui/base/screens/BaseTableViewController.h"
#include "ui/base/screens/ListLoader.h"

class TeacherHistoryCourseViewController : public BaseTableViewController, public ListLoader {
public:
    // (succeeded, transport failed)
    using FinishBlock = std::function<void(bool, bool)>;

    static constexpr CGFloat kInset = 10;
    static constexpr const char* kEmptyText = "暂无历史课程";

    // The style is ignored: the list is always a plain table.
    TeacherHistoryCourseViewController() : BaseTableViewController(UITableViewStylePlain) {}
    explicit TeacherHistoryCourseViewController(long) : TeacherHistoryCourseViewController() {}

    const std::optional<std::string>& teacher_id() const { return teacher_id_; }
    void setTeacher_id(std::optional<std::string> teacherId) { teacher_id_ = std::move(teacherId); }
    std::vector<Ref<TeacherDetailCourseModel>> courses;

    void viewDidLoad() override;
    void requestServer() override;
    void requestCourseOfPage(uint64_t page, FinishBlock finishBlock);

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void setBottomInset(CGFloat bottom);
    std::optional<std::string> teacher_id_;
};
