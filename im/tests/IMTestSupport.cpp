#include "im/tests/IMTestSupport.h"

#include "im/core/Operations/IMOperations.h"
#include "im/core/Service/IMLog.h"
#include "im/core/Storage/IMDatabase.h"
#include "platform/foundation/storage/Settings.h"

void IMTest::SetUp() {
    PlatformTest::SetUp();
    IMLog::reset();
    PrePollingOperation::pauseSeconds = 0;
    SyncContactOperation::batchPauseSeconds = 0;
    Settings::shared()->set("im.loginTokenWord", kWord);
}

void IMTest::TearDown() {
    if (Singletons::exists<VXIMManager>()) {
        VXIMManager::shareInstance()->logout();
        settle(5);
    }
    // The network client goes first: its kept-alive connections would hold the server's
    // workers until they time out.
    Singletons::resetAll();
    if (server) server->stop();
    im.reset();
    server.reset();
    IMDatabase::closeAll();
    IMLog::reset();
    PlatformTest::TearDown();
}

void IMTest::startSandbox(bool websocket) {
    server = std::make_unique<SandboxServer>();
    ASSERT_GT(server->start(), 0);
    if (websocket) {
        ASSERT_GT(server->startWebSocket(), 0);
    }
    im = std::make_unique<IMSandboxService>(*server, kWord);
    Settings::shared()->set("im.apiBaseURL.test", server->baseURL());
    if (websocket) Settings::shared()->set("im.socketURL.test", server->webSocketURL());
}

bool IMTest::waitFor(const std::function<bool()>& done, double realTimeout) { return runUntil(done, realTimeout); }

void IMTest::settle(double realTimeout) {
    if (!Singletons::exists<VXIMManager>()) return;
    auto s = service();
    auto idle = [s] {
        return s->readOperationQueue()->operationCount() == 0 && s->writeOperationQueue()->operationCount() == 0 &&
               s->sendMessageOperationQueue()->operationCount() == 0 &&
               s->receiveMessageOperationQueue()->operationCount() == 0 &&
               s->syncContactsOperationQueue()->operationCount() == 0 && NSRunLoop::mainRunLoop()->pendingTaskCount() == 0;
    };
    // Twice idle in a row: main-thread parts may queue more work.
    for (int i = 0; i < 3; ++i) {
        runUntil(idle, realTimeout);
        runUntilIdle();
    }
}
