#pragma once
// "群文件": the files shared in a group, page by page as the server cuts them; the student adds
// a photo or a video, downloads, opens and deletes files. Each file is one row of the cell-mode
// table; transfers run in the rows.

#include <optional>
#include <string>
#include <vector>

#include "contacts/group/files/IMFileCellMode.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImagePickerController.h"

class IMDialog;
class IMActionSheet;
class IMInputDialog;

class GroupFileViewController : public UIViewController,
                                public CustomTableViewControllerDelegate,
                                public IMFileCellModeDelegate,
                                public UIImagePickerControllerDelegate {
public:
    static constexpr long kMaxBytes = 20971520;  // 20 MiB
    explicit GroupFileViewController(std::string groupId) : im_group_id(std::move(groupId)) {}

    std::string im_group_id;
    std::vector<Ref<IMFileCellMode>> fileModeArray;
    bool ifCanLoadMore = true;
    Ref<UIButton> uploadFileBtn;
    Ref<IMActionSheet> actionSheet;
    Ref<IMInputDialog> inputD;
    Ref<IMDialog> dialog;

    Ref<CustomTableViewController> customTableViewController();
    Ref<UIView> noHaveNoticeView();
    Ref<UIView> curView() const { return curView_.lock(); }
    long groupId() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void requestGroupFiles();
    void addGroupFiles(const std::optional<std::vector<Ref<GroupFile>>>& files);
    void userScrollBottom() override;
    void uploadFile();
    void hitReleaseBtn() { uploadFile(); }
    void addNewUploadFileMode(const Bytes& data, const std::string& extension);
    void addUploadRow(const std::string& key, const std::string& name, const Bytes& data, const std::string& extension);
    void switchCurView(const Ref<UIView>& view);
    void userPreviewGroupFile(const Ref<IMFileCellMode>& mode) override;
    void userDeleteGroupFile(const Ref<IMFileCellMode>& mode) override;
    void imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                             const UIImagePickerMediaInfo& info) override;
    void imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) override;

private:
    void removeRow(const Ref<IMFileCellMode>& row);
    Ref<CustomTableViewController> table_;
    Ref<UIView> empty_;
    Weak<UIView> curView_;
    bool loading_ = false;  // one list request at a time
};
