#pragma once
// The fixture of tests that send through the chat's sender: the student 1001 (IM role 2)
// logged in with the app's object store open, a recorder of what the sender hands on, and a
// tear-down that lets the IM library's queues finish first.

#include <memory>
#include <vector>

#include "chat/send/VXSendMessageHelper.h"
#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "platform/uikit/testing/UIKitTest.h"

// What the input bar hands the sender.
struct SentMessages : VXSendMessageProtocol {
    std::vector<Ref<IMMessage>> messages;
    void willSendMessage(const Ref<IMMessage>& m) override { messages.push_back(m); }
};

class ChatSenderTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_TRUE(ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite"));
        logInAs(1001, 2);
        sent = std::make_shared<SentMessages>();
        VXSendMessageHelper::sharedInstance()->addDelegate(sent);
    }
    void TearDown() override {
        // What was sent went to the IM library, not logged in here: its queues finish first.
        auto service = VXIMManager::shareInstance()->imService;
        for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                       service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
            q->waitUntilAllOperationsAreFinished();
        runUntilIdle();
        ObjectStore::shared()->cleanUp();
        Singletons::resetAll();
        IMDatabase::closeAll();
        UIKitTest::TearDown();
    }
    static void logInAs(long id, long role) { IMEnvironment::shareInstance()->loginWithOauthToken("t", make<User>(id, role)); }
    std::shared_ptr<SentMessages> sent;
};
