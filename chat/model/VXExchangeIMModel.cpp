/*
 * Copies a contact row's answers into a new group or user record, which does not follow the row
 * afterwards.
 */
#include "chat/model/VXExchangeIMModel.h"

Ref<Group> VXExchangeIMModel::groupWithContact(const VXContactInfoProtocol& contact) {
    auto group = make<Group>();
    group->groupId = contact.getContactId();
    group->groupName = contact.getContactName();
    group->createTime = contact.getContactTime();
    group->avatar = contact.getContactAvatar();
    return group;
}

Ref<User> VXExchangeIMModel::userWithContact(const VXContactInfoProtocol& contact) {
    auto user = make<User>();
    user->name = contact.getContactName();
    user->avatar = contact.getContactAvatar();
    user->userId = contact.getContactId();
    // The contact type is stored as the role: a row of type 2 becomes a user with role 2.
    user->userRole = contact.getContactType();
    return user;
}
