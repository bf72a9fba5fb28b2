// The facade's group calls. The delegate road tests the login itself and answers through
// the service's result fan-out; the completion-block road goes to the engine, which ends a
// call made while nobody is logged in with the login error.
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"

using NSError_VXIM::vxim_loginError;

namespace {
bool loggedIn() { return IMEnvironment::shareInstance()->isLogin(); }
}  // namespace

void VXIMManager::getGroupProfile(long groupId) {
    if (!loggedIn()) return imService->notifyGetGroupProfile(groupId, nullptr, vxim_loginError());
    imService->getGroupProfile(groupId);
}
void VXIMManager::leaveGroupWithGroupId(long groupId) {
    if (!loggedIn()) return imService->notifyLeaveGroup(groupId, vxim_loginError());
    imService->leaveGroupWithGroupId(groupId);
}
void VXIMManager::disbandGroupWithGroupId(long groupId) {
    if (!loggedIn()) return imService->notifyDisbandGroup(groupId, vxim_loginError());
    imService->disbandGroupWithGroupId(groupId);
}
void VXIMManager::getGroupMemberWithModel(const Ref<GetGroupMemberModel>& model) {
    if (!loggedIn()) return imService->notifyGetGroupMembers(nullptr, model, vxim_loginError());
    imService->getGroupMemberWithModel(model);
}
void VXIMManager::getGroupMemberWithGroupId(long groupId, unsigned long page) { getGroupMemberWithGroupId(groupId, -1, page); }
void VXIMManager::getGroupMemberWithGroupId(long groupId, long userRole, unsigned long page) {
    if (!loggedIn()) return imService->notifyGetGroupMembers(nullptr, userRole, page, groupId, vxim_loginError());
    imService->getGroupMemberWithGroupId(groupId, userRole, page);
}
void VXIMManager::changeGroupName(const std::string& name, long groupId) {
    if (!loggedIn()) return imService->notifyChangeGroupName(name, groupId, vxim_loginError());
    imService->changeGroupName(name, groupId);
}
void VXIMManager::setGroupMsgStatus(long status, long groupId) {
    if (!loggedIn()) return imService->notifyChangeMsgStatus(status, groupId, vxim_loginError());
    imService->setGroupMsgStatus(status, groupId);
}
void VXIMManager::setGroupPushStatus(long status, long groupId) {
    if (!loggedIn()) return imService->notifyChangeGroupPushStatus(status, groupId, vxim_loginError());
    imService->setGroupPushStatus(status, groupId);
}
long VXIMManager::getGroupMsgStatus(long groupId) {
    if (!loggedIn()) return 0;
    auto m = imService->getGroupMember(groupId, IMEnvironment::shareInstance()->owner());
    return m ? m->msgStatus : 0;
}

void VXIMManager::getGroupDetail(long groupId, std::function<void(const Ref<NSError>&, const Ref<GroupDetail>&)> callback) {
    imService->imEngine()->getGroupDetail(groupId, std::move(callback));
}
void VXIMManager::getGroupMembers(
    long groupId, long page, long pageSize,
    std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupDetailMember>>>&, bool, bool, bool)>
        callback) {
    imService->imEngine()->getGroupMembers(groupId, page, pageSize, std::move(callback));
}
void VXIMManager::transferGroup(long groupId, long transferId, long transferRole, ErrorBlock callback) {
    imService->imEngine()->transferGroup(groupId, transferId, transferRole, std::move(callback));
}
void VXIMManager::setGroupAvatar(long groupId, long avatar, ErrorBlock callback) {
    imService->imEngine()->setGroupAvatar(groupId, avatar, std::move(callback));
}
void VXIMManager::setGroupNameAvatar(long groupId, const std::string& groupName, long avatar, ErrorBlock callback) {
    imService->imEngine()->setGroupNameAvatar(groupId, groupName, avatar, std::move(callback));
}
void VXIMManager::setGroupAdmin(long groupId, long userNumber, long userRole, long status, ErrorBlock callback) {
    imService->imEngine()->setGroupAdmin(groupId, userNumber, userRole, status, std::move(callback));
}
void VXIMManager::removeGroupMember(long groupId, long userNumber, long userRole, ErrorBlock callback) {
    imService->imEngine()->removeGroupMember(groupId, userNumber, userRole, std::move(callback));
}
void VXIMManager::setGroupMsgStatus(long status, long groupId, ErrorBlock callback) {
    imService->setGroupMsgStatus(status, groupId, std::move(callback));
}
void VXIMManager::postLeaveGroup(long groupId, ErrorBlock callback) {
    imService->imEngine()->postLeaveGroup(groupId, std::move(callback));
}
void VXIMManager::postDisBandGroup(long groupId, ErrorBlock callback) {
    imService->imEngine()->postDisBandGroup(groupId, std::move(callback));
}
void VXIMManager::getGroupFiles(
    long groupId, long lastFileId,
    std::function<void(const Ref<NSError>&, const std::optional<std::vector<Ref<GroupFile>>>&)> callback) {
    imService->imEngine()->getGroupFiles(groupId, lastFileId, std::move(callback));
}
Ref<HTTPTask> VXIMManager::uploadGroupFile(const std::string& fileType, const std::string& filePath, const std::string& fileName,
                                           VXIMAbstractEngine::UploadBlock callback, Progress progress) {
    return imService->imEngine()->uploadGroupFile(fileType, filePath, fileName, std::move(callback), std::move(progress));
}
void VXIMManager::addGroupFile(long groupId, long storageId, const std::string& fileName,
                               std::function<void(const Ref<NSError>&, const Ref<GroupFile>&)> callback) {
    imService->imEngine()->addGroupFile(groupId, storageId, fileName, std::move(callback));
}
Ref<HTTPTask> VXIMManager::downloadGroupFile(const std::string& fileURL, const std::string& filePath, ErrorBlock callback,
                                             Progress progress) {
    return imService->imEngine()->downloadGroupFile(fileURL, filePath, std::move(callback), std::move(progress));
}
void VXIMManager::previewGroupFile(long groupId, long fileId,
                                   std::function<void(const Ref<NSError>&, const std::optional<std::string>&)> callback) {
    imService->imEngine()->previewGroupFile(groupId, fileId, std::move(callback));
}
void VXIMManager::deleteGroupFile(long groupId, long fileId, ErrorBlock callback) {
    imService->imEngine()->deleteGroupFile(groupId, fileId, std::move(callback));
}
Ref<HTTPTask> VXIMManager::uploadImageFile(const std::string& fileName, const std::string& filePath,
                                           VXIMAbstractEngine::UploadBlock callback) {
    return imService->imEngine()->uploadImageFile(fileName, filePath, std::move(callback));
}
void VXIMManager::createGroupNotice(long groupId, const std::string& content, ErrorBlock callback) {
    imService->imEngine()->createGroupNotice(groupId, content, std::move(callback));
}
void VXIMManager::getGroupNotice(
    long groupId, long lastId, long pageSize,
    std::function<void(const Ref<NSError>&, bool, const std::optional<std::vector<Ref<GroupNotice>>>&, bool)> callback) {
    imService->imEngine()->getGroupNotice(groupId, lastId, pageSize, std::move(callback));
}
void VXIMManager::removeGroupNotice(long noticeId, long groupId, ErrorBlock callback) {
    imService->imEngine()->removeGroupNotice(noticeId, groupId, std::move(callback));
}
