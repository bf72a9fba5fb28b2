#pragma once
// The moderator application form of one group, as far as the forum's links open it: who
// applies for which group, and the group's protocol page. Its form comes with the group pages.

#include <cstdint>
#include <string>

#include "ui/base/BaseViewController.h"

class BBSGroupManagerApplicationViewController : public BaseViewController {
public:
    BBSGroupManagerApplicationViewController(int64_t groupID, int64_t userID, int64_t userRole, std::string groupName,
                                             std::string avatar, std::string protocolUrl)
        : groupID(groupID),
          userID(userID),
          userRole(userRole),
          groupName(std::move(groupName)),
          avatar(std::move(avatar)),
          protocolUrl(std::move(protocolUrl)) {}
    int64_t groupID, userID, userRole;
    std::string groupName, avatar, protocolUrl;
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setTitle("申请管理员");
    }
};
