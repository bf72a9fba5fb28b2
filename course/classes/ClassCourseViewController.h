#pragma once
// A teacher's class courses in two tabs, "可报班课" (list kind 1, paged) and "开班历史" (kind 2),
// with empty and failed states; rows open a course's page, enrol or chat with the teacher,
// after a login when nobody is signed in. Both tabs page through one loader; the load-more
// footer it drives is the open-class tab's.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/ClassCourseModel.h"
#include "course/classes/ClassCourseTableCellProtocol.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"

class HistoryClassView;
class Response;
class UsableClassView;

class ClassCourseViewController : public BaseViewController, public ListLoader, public ClassCourseTableCellProtocol {
public:
    static constexpr double kTabBarHeight = 40;
    static constexpr double kHistoryScrollDelay = 0.3;
    enum Kind : long { kUsable = 1, kHistory = 2 };

    std::optional<std::string> teacher_number, teacher_name;
    long row = 0;
    std::vector<Ref<ClassCourseModel>> dataArray;
    Ref<UIButton> usableBtn, historyBtn;
    Ref<UsableClassView> usableClassView;
    Ref<HistoryClassView> historyClassView;

    // The kind the visible tab lists.
    long activeKind() const;

    void viewDidLoad() override;
    void setUpView() override;
    void requestServerWithType(long type);
    // The visible tab's page `cursor()`.
    void requestServer() override { requestServerWithType(activeKind()); }
    void usableBtnPressed(const Ref<NSObject>& sender);
    void historyBtnPressed(const Ref<NSObject>& sender);
    void hideHistoryClassView(bool hide);

    void classTableViewCellApplyBtnAction(const Ref<UITableViewCell>& cell) override;
    void classTableViewCellDetailBtnAction(const Ref<UITableViewCell>& cell) override;
    void logAction(std::function<void()> action) { loginAction(std::move(action)); }

    // The apply of one course: a login first when nobody is signed in, then by its button type.
    void applyCourse(const Ref<ClassCourseModel>& course);
    // A row tap of the open-class tab.
    void openDetail(const Ref<ClassCourseModel>& course, const std::optional<std::string>& title);

private:
    void switchTo(long kind);
    void handleReply(long kind, long cursor, const Ref<Response>& reply);
    void stopIndicators();
    Ref<UIScrollView> activeTable() const;
};
