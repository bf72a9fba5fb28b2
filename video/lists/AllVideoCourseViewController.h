/*
 * Declares a table screen that is its own data source, delegate, row-button delegate and list
 * loader, so rows, taps and page loads all come back to one object. The teacher number, source and
 * two-type flag are plain inputs, given through the constructor or the setters. The source decides
 * the mode, which inOrderMode() works out on demand. Replies and failures have private handlers,
 * and web pages are opened through one private helper.
 */
#pragma once
// All video courses of one teacher, page by page. As the buy-lessons page's video tab (source
// "order") it loads once when its view loads and then on pull, load-more or a reload after a
// failure; as a page of its own ("全部视频课") it loads on every appearance. A row, or its
// button, opens the course's (or the button's) address in the in-app web page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/VideoCourseModel.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "teacher/View/courses/TeacherDetailsAllVideoCourseTableViewCell.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/screens/ListLoader.h"

// Forward declarations are enough because the header names these two only inside Ref.
class Response;
class UIRefreshTableView;

class AllVideoCourseViewController : public BaseViewController,
                                     public TeacherDetailsAllVideoCourseDelegate,
                                     public UITableViewDataSource,
                                     public UITableViewDelegate,
                                     public ListLoader {
public:
    static constexpr CGFloat kRowHeight = 135, kSegmentBar = 48;
    // Compared by exact, case-sensitive equality: "order" selects the embedded mode, while "Order"
    // or an empty source does not.
    static constexpr const char* kOrderSource = "order";

    AllVideoCourseViewController() = default;
    // Teacher and source are both strings, so swapping them still compiles. Keep the teacher
    // number first.
    AllVideoCourseViewController(std::string teacher, std::string source, bool twoType)
        : teacherNumber(std::move(teacher)),
          fromOrder(std::move(source)),
          isTwoType(twoType) {}

    // Inputs of the page. Set them before the view loads, because the source determines when the
    // page loads its data. The setters only assign and do not reload anything.
    std::string teacherNumber;
    std::string fromOrder;
    bool isTwoType = false;
    void setTeacherNumber(const std::string& number) { teacherNumber = number; }
    void setFromOrder(const std::string& source) { fromOrder = source; }
    void setIsTwoType(bool two) { isTwoType = two; }

    bool needRefresh = true;
    Json resultDic;
    std::vector<Ref<VideoCourseModel>> videoCourseArray;
    Ref<UIRefreshTableView> tableView;

    // Read from fromOrder at each call instead of being cached, so a later change of source
    // changes the mode at once.
    bool inOrderMode() const { return fromOrder == kOrderSource; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void showNoRecordView();

    // Address, type and name are each optional, so an implementation has to cope with any of them
    // being absent.
    void pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>& cell, const std::optional<std::string>& url,
                  const std::optional<std::string>& type, const std::optional<std::string>& name) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void handleReply(const Ref<Response>& reply);
    void handleFailure();
    void pushWebPage(const std::optional<std::string>& url, const std::optional<std::string>& title);
};
