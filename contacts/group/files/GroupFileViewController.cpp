#include "contacts/group/files/GroupFileViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "chat/files/VXChatFileCacheManager.h"
#include "chat/tools/IMLinshiTool.h"
#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMDialog.h"
#include "contacts/dialog/IMActionSheet.h"
#include "contacts/dialog/IMInputDialog.h"
#include "contacts/group/files/IMFilePreviewViewController.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

using GroupPageLook::hex;

long GroupFileViewController::groupId() const { return std::strtol(im_group_id.c_str(), nullptr, 10); }

Ref<CustomTableViewController> GroupFileViewController::customTableViewController() {
    if (!table_) {
        table_ = GroupPageLook::makeTable(self<UIViewController>(), std::static_pointer_cast<CustomTableViewControllerDelegate>(
                                                                        self<GroupFileViewController>()));
        curView_ = table_->view();
    }
    return table_;
}

Ref<UIView> GroupFileViewController::noHaveNoticeView() {
    if (!empty_) {
        const double W = view()->bounds().size.width, H = GroupPageLook::tableHeight();
        empty_ = make<UIView>(CGRect{0, 0, W, H});
        empty_->setBackgroundColor(UIColor::clearColor());
        auto picture = make<UIImageView>(CGRect{(W - 80) / 2, (H - 175) / 2, 75, 80});
        picture->setImage(UIImage::imageNamed("dovant_ic_emotion_default"));
        empty_->addSubview(picture);
        auto tip = make<UILabel>(CGRect{15, (H - 175) / 2 + 90, W - 30, 15});
        tip->setBackgroundColor(UIColor::clearColor());
        tip->setFont(UIFont::systemFontOfSize(13));
        tip->textColor = hex("#6d6e6e");
        tip->textAlignment = NSTextAlignmentCenter;
        tip->setText("还没添加任何群文件");
        empty_->addSubview(tip);
        auto button = make<UIButton>(CGRect{(W - 120) / 2, (H - 175) / 2 + 135, 120, 40});
        button->setBackgroundColor(hex("#ff9100"));
        button->layer()->cornerRadius = 2;
        button->setTitle(std::string("上传文件"), UIControlStateNormal);
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        button->addTarget(self<GroupFileViewController>(), &GroupFileViewController::hitReleaseBtn, UIControlEventTouchUpInside);
        empty_->addSubview(button);
    }
    return empty_;
}

void GroupFileViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "群文件");
    uploadFileBtn = make<UIButton>(CGRect{0, 0, 80, 20});
    uploadFileBtn->setTitle(std::string("上传文件"), UIControlStateNormal);
    uploadFileBtn->setTitleColor(hex("#ff9100"), UIControlStateNormal);
    uploadFileBtn->addTarget(self<GroupFileViewController>(), &GroupFileViewController::uploadFile, UIControlEventTouchUpInside);
    navigationItem()->setRightBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(uploadFileBtn)));
    customTableViewController();
    // Neither the list nor the empty view shows before the first answer.
    if (table_) {
        table_->view()->removeFromSuperview();
        curView_.reset();
    }
    requestGroupFiles();
}

void GroupFileViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void GroupFileViewController::switchCurView(const Ref<UIView>& v) {
    if (v == curView()) return;
    if (auto current = curView()) current->removeFromSuperview();
    curView_ = v;
    view()->addSubview(v);
}

void GroupFileViewController::requestGroupFiles() {
    if (loading_) return;
    loading_ = true;
    long last = 0;
    if (!fileModeArray.empty() && fileModeArray.back()->groupFile) last = fileModeArray.back()->groupFile->fileId;
    Weak<GroupFileViewController> weak = weakSelf<GroupFileViewController>();
    VXIMManager::shareInstance()->getGroupFiles(
        groupId(), last, [weak](const Ref<NSError>& error, const std::optional<std::vector<Ref<GroupFile>>>& files) {
            auto me = weak.lock();
            if (!me) return;
            me->loading_ = false;
            if (error) return;
            me->addGroupFiles(files);
        });
}

void GroupFileViewController::addGroupFiles(const std::optional<std::vector<Ref<GroupFile>>>& files) {
    auto table = customTableViewController();
    if (files && !files->empty()) {
        std::vector<Ref<BaseCellMode>> rows;
        for (const auto& file : *files) {
            auto row = make<IMFileCellMode>(file);
            row->fileDelegate = std::static_pointer_cast<IMFileCellModeDelegate>(self<GroupFileViewController>());
            rows.push_back(row);
        }
        if (!fileModeArray.empty() && fileModeArray.front()->sectionMode()) {
            fileModeArray.front()->sectionMode()->addRows(rows);
        } else {
            auto section = make<SectionMode>();
            section->setRows(rows);
            table->setSections({section});
        }
        for (const auto& row : rows) fileModeArray.push_back(std::static_pointer_cast<IMFileCellMode>(row));
        ifCanLoadMore = true;
    } else {
        ifCanLoadMore = false;
    }
    switchCurView(fileModeArray.empty() ? noHaveNoticeView() : table->view());
}

void GroupFileViewController::userScrollBottom() {
    if (ifCanLoadMore) requestGroupFiles();
}

void GroupFileViewController::uploadFile() {
    actionSheet = make<IMActionSheet>();
    Weak<GroupFileViewController> weak = weakSelf<GroupFileViewController>();
    actionSheet->showWithTitle(
        "请选择上传方式", {"从相册选择", "打开相机拍照"}, -1,
        [weak](long index) {
            auto me = weak.lock();
            if (!me) return;
            auto picker = make<UIImagePickerController>();
            if (index == 1) {
                if (!UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceTypeCamera)) return;
                picker->sourceType = UIImagePickerControllerSourceTypeCamera;
                picker->mediaTypes = {kUTTypeImage};
            } else {
                picker->sourceType = UIImagePickerControllerSourceTypeSavedPhotosAlbum;
                picker->mediaTypes = {kUTTypeImage, kUTTypeMovie};
            }
            picker->delegate = std::static_pointer_cast<UIImagePickerControllerDelegate>(me);
            me->presentViewController(picker, true);
        },
        nullptr);
}

void GroupFileViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    if (picker) picker->dismissViewControllerAnimated(true);
}

void GroupFileViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                  const UIImagePickerMediaInfo& info) {
    if (picker) picker->dismissViewControllerAnimated(true);
    Bytes data;
    std::string extension;
    if (info.mediaType == kUTTypeImage) {
        auto image = picker && picker->allowsEditing && info.editedImage ? info.editedImage : info.originalImage;
        if (!image) return;
        data = UIImageJPEGRepresentation(image, 0.75);
        extension = "jpg";
    } else if (info.mediaType == kUTTypeMovie && info.mediaURL) {
        // The size from the file first: a movie over the limit is never read into memory.
        std::error_code error;
        const auto size = std::filesystem::file_size(info.mediaURL->path(), error);
        if (error) return;
        if (size > static_cast<uintmax_t>(kMaxBytes)) {
            HUDView::imShowError("文件大小不能超过20M", view());
            return;
        }
        auto bytes = NSDataWithContentsOfFile(info.mediaURL->path());
        if (!bytes) return;
        data = std::move(*bytes);
        extension = "mov";
    } else {
        return;
    }
    Weak<GroupFileViewController> weak = weakSelf<GroupFileViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(0.2 * NSEC_PER_SEC)), dispatch_get_main_queue(),
                   [weak, data = std::move(data), extension] {
                       if (auto me = weak.lock()) me->addNewUploadFileMode(data, extension);
                   });
}

void GroupFileViewController::addNewUploadFileMode(const Bytes& data, const std::string& extension) {
    if (data.size() > static_cast<size_t>(kMaxBytes)) {
        HUDView::imShowError("文件大小不能超过20M", view());
        return;
    }
    char key[64];
    std::snprintf(key, sizeof key, "qvl_%.0f", std::round(NSDate::date().timeIntervalSince1970() * 100));
    // The user names the file; the generated key stays its cache name.
    inputD = make<IMInputDialog>();
    Weak<GroupFileViewController> weak = weakSelf<GroupFileViewController>();
    inputD->showWithDefaultContent(
        key,
        [weak, key = std::string(key), data, extension](const std::string& name) {
            if (auto me = weak.lock()) me->addUploadRow(key, name, data, extension);
        },
        [] {});
}

void GroupFileViewController::addUploadRow(const std::string& key, const std::string& name, const Bytes& data,
                                           const std::string& extension) {
    const std::string folder = VXChatFileCacheManager::chatUploadFilePath();
    if (!IMLinshiTool::ifExistDircory(folder)) IMLinshiTool::createDirectory(folder);
    auto upload = make<IMFileUploadInfo>();
    upload->group_id = groupId();
    upload->attachment = extension;
    upload->filePath = key;
    upload->fileName = name;
    upload->setInfo(IMLinshiTool::getSizeStrWithFileSize(static_cast<long long>(data.size())).value_or("") + " 来自自己");
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyy-MM-dd HH:mm:ss");
    upload->createDate = formatter->stringFromDate(NSDate::date());
    auto row = make<IMFileCellMode>(upload);
    const auto path = row->uploadCachePath();
    if (!path || !NSDataWriteToFile(data, *path, true)) {
        HUDView::imShowError("图片上传失败", view());
        return;
    }
    row->fileDelegate = std::static_pointer_cast<IMFileCellModeDelegate>(self<GroupFileViewController>());
    auto table = customTableViewController();
    switchCurView(table->view());
    if (!fileModeArray.empty() && fileModeArray.front()->sectionMode()) {
        fileModeArray.front()->sectionMode()->insertRows({row}, fileModeArray.front(), InsertTypeBefore);
    } else {
        auto section = make<SectionMode>();
        section->setRows({row});
        table->setSections({section});
    }
    fileModeArray.insert(fileModeArray.begin(), row);
}

void GroupFileViewController::userPreviewGroupFile(const Ref<IMFileCellMode>& mode) {
    if (!mode || !mode->groupFile) return;
    auto preview = make<IMFilePreviewViewController>(im_group_id, mode->groupFile);
    presentViewController(make<UINavigationController>(std::static_pointer_cast<UIViewController>(preview)), true);
}

void GroupFileViewController::removeRow(const Ref<IMFileCellMode>& row) {
    if (auto section = row->sectionMode()) section->removeRows({row});
    std::erase(fileModeArray, row);
}

void GroupFileViewController::userDeleteGroupFile(const Ref<IMFileCellMode>& mode) {
    dialog = make<IMDialog>();
    Weak<GroupFileViewController> weak = weakSelf<GroupFileViewController>();
    dialog->showWithContent(
        "是否删除该文件",
        [mode, weak] {
            auto me = weak.lock();
            if (!me) return;
            if (std::find(me->fileModeArray.begin(), me->fileModeArray.end(), mode) == me->fileModeArray.end() ||
                !mode->sectionMode())
                return;
            if (!mode->groupFile) {
                me->removeRow(mode);
                return;
            }
            VXIMManager::shareInstance()->deleteGroupFile(me->groupId(), mode->groupFile->fileId,
                                                          [weak, mode](const Ref<NSError>& error) {
                                                              auto page = weak.lock();
                                                              if (!page) return;
                                                              if (error) {
                                                                  HUDView::imShowError("删除失败", page->view());
                                                                  return;
                                                              }
                                                              page->removeRow(mode);
                                                          });
        },
        nullptr);
}
