#pragma once
// The contacts' scenario tests on the IM screen fixture, with the drafts' store open, the
// secretary's and service's numbers and the pages the tests look for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "tests/IMScreenTest.h"

class ContactsScreenTest : public IMScreenTest {
protected:
    static constexpr long kSecretary = 100000100, kService = 100000110;

    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        setUpIM("contacts-word", true);
    }

    // A one-to-one message to the student from `sender`.
    void injectTo(long sender, long senderRole, long msgType, const std::string& body, const std::string& sign) {
        IMSandboxService::Message m;
        m.sender = sender;
        m.senderRole = senderRole;
        m.receiver = kStudent;
        m.receiverRole = 2;
        m.msg_t = msgType;
        m.body = body;
        m.sign = sign;
        im->inject(m);
    }
    static size_t conversationCount() {
        return VXIMManager::shareInstance()->getAllConversation().value_or(std::vector<Ref<Conversation>>{}).size();
    }
    template <class T> Ref<T> pushedTop() {
        runUntil([&] { return std::dynamic_pointer_cast<T>(nav->topViewController()) != nullptr; }, 5);
        advance(1);  // the push animation ends: the page has appeared
        runUntilIdle();
        return std::dynamic_pointer_cast<T>(nav->topViewController());
    }
    // As the app logs a user out: the stored login, the IM service, then the notification.
    void logOut() {
        UserDefaultTool::shareInstance()->clear();
        VXIMManager::shareInstance()->logout();
        NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
        runUntilIdle();
    }
    void popToRoot() {
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
};
