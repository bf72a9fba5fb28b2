#pragma once
// The student 1001 in a shown navigation stack, logged in to the marketplace sandbox and to the
// IM service of a second sandbox server (where 王老师, 880001, is a teacher account), with the
// app's own screen registrations. The chat and contacts scenario tests stand on it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AppDelegate/AppScreens.h"
#include "app/Base/UserDefaultTool.h"
#include "im/core/Service/VXIMManager.h"
#include "im/core/Storage/IMDatabase.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/objectstore/ObjectStore.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/im/IMSandboxService.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"

class IMScreenTest : public SandboxUIKitTest {
protected:
    static constexpr long kStudent = 1001, kTeacher = 880001;

    // After SandboxUIKitTest::SetUp: `word` signs the IM logins; `draftStore` opens the object
    // store as the launch does first.
    void setUpIM(const std::string& word, bool draftStore) {
        SandboxPictures::serve(server);
        ASSERT_GT(imServer.start(), 0);
        ASSERT_GT(imServer.startWebSocket(), 0);
        Settings::shared()->set("im.loginTokenWord", word);
        im = std::make_unique<IMSandboxService>(imServer, word);
        Settings::shared()->set("im.apiBaseURL.test", imServer.baseURL());
        Settings::shared()->set("im.socketURL.test", imServer.webSocketURL());
        im->addAccount({"im-student", kStudent, 2, "小明", ""});
        im->addAccount({"im-teacher", kTeacher, 0, "王老师", ""});
        registerAllScreens();
        if (draftStore) {
            ASSERT_TRUE(ObjectStore::shared()->setupAutoMigratingStackWithSQLiteStoreNamed("ContactModel.sqlite"));
            draftStore_ = true;
        }
        VXIMManager::shareInstance()->setDebugMode(0);
        ASSERT_TRUE(logIn());
        showStack<BaseNavigationController, BaseViewController>();
    }
    void releaseScreens() override {
        runUntilIdle();
        VXIMManager::shareInstance()->logout();
        auto service = VXIMManager::shareInstance()->imService;
        for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                       service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
            q->waitUntilAllOperationsAreFinished();
        runUntilIdle();
        if (draftStore_) ObjectStore::shared()->cleanUp();
    }
    void afterServerStopped() override {
        imServer.stop();
        im.reset();
        IMDatabase::closeAll();
    }

    bool logIn() {
        UserDefaultTool::shareInstance()->fillInfoToken("tok-s", "im-student", false, Json{{"number", "1001"}});
        auto manager = VXIMManager::shareInstance();
        manager->loginWithOauthToken("im-student", kStudent, "小明", "", 2);
        return runUntil([&] { return manager->imService->imEngine() && manager->imService->imEngine()->isEngineActive(); });
    }
    // 王老师's page pushed and, once its teacher has come, its 咨询 tapped, as the student taps them.
    bool consultOnTeacherPage() {
        auto page = make<TeacherDetailsAViewController>();
        page->setTeacher_id(std::to_string(kTeacher));
        nav->pushViewController(page, false);
        if (!runUntil([&] { return page->teacherBaseModel != nullptr; })) return false;
        runUntilIdle();
        return tapText("咨询");
    }
    // Until the IM service's work and what it set off have landed: its queues first, then the
    // background reads its news started, then the main queue they post back to (in that order,
    // each step's posts are already on the next when it counts nought).
    bool settleIM(double realTimeout = 10) {
        auto service = VXIMManager::shareInstance()->imService;
        auto quiet = [service] {
            for (auto q : {service->readOperationQueue(), service->writeOperationQueue(), service->sendMessageOperationQueue(),
                           service->receiveMessageOperationQueue(), service->syncContactsOperationQueue()})
                if (q->operationCount() != 0) return false;
            return dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0)->pendingBlockCount() == 0 &&
                   dispatch_get_main_queue()->pendingBlockCount() == 0;
        };
        return runUntil(quiet, realTimeout);
    }
    // The service tells the clients to pull; a pull already under way may miss the news, and a
    // loaded machine may take a while, so it is told again while the test waits. The client takes
    // the news at most once in five seconds of its clock, which stands still here: the clock is
    // moved past that before each retelling.
    bool deliver(const std::function<bool()>& arrived) {
        for (int i = 0; i < 8; ++i) {
            if (i > 0) advance(6);
            imServer.webSocketBroadcast(R"({"message_type":"message_new"})");
            if (runUntil(arrived, 5)) return true;
        }
        return false;
    }

    SandboxServer imServer;
    std::unique_ptr<IMSandboxService> im;

private:
    bool draftStore_ = false;
};
