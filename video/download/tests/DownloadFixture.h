#pragma once
// The download tests' fixture: the sandbox (API and lesson files) on loopback, the download
// layer pointed at it, Wi-Fi, and a recording observer.

#include <filesystem>
#include <fstream>

#include "app/Base/UserDefaultTool.h"
#include "network/download/NBNetworkFilter.h"
#include "network/download/QFNetworkConfig.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/account/WebRoutes.h"
#include "video/download/VXPDownloadManager.h"

struct DownloadRecorder : VXPDownloadManagerObserver {
    std::vector<std::string> log;
    long samples = 0;
    static std::string name(const Ref<VXPDownloadTask>& t) { return t->lessonInfo()->sectionID.value_or("?"); }
    void downloadManager_didAddDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& t) override {
        log.push_back("add " + name(t));
    }
    void downloadManager_didRemoveDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& t) override {
        log.push_back("remove " + name(t));
    }
    void downloadManager_didFinishDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& t) override {
        log.push_back("finish " + name(t));
    }
    void downloadManager_didChangeStateWithDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>& t, int64_t from,
                                                        int64_t to) override {
        log.push_back(name(t) + " " + std::to_string(from) + ">" + std::to_string(to));
    }
    void downloadManager_didUpdateDownloadTask(VXPDownloadManager*, const Ref<VXPDownloadTask>&, uint64_t, uint64_t, float,
                                               int64_t) override {
        ++samples;
    }
};

class DownloadTest : public SandboxUIKitTest {
protected:
    Ref<VXPDownloadManager> manager;
    std::shared_ptr<DownloadRecorder> recorder = std::make_shared<DownloadRecorder>();

protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        signIn("tok-video", "im-1", Json{{"number", "S1"}});
        NSUserDefaults::standardUserDefaults()->setBool(true, "firstShowDownLoad2");  // the course page's guide, seen
        QFNetworkConfig::sharedInstance()->baseUrl = server.baseURL();
        QFNetworkConfig::sharedInstance()->networkFilter = std::make_shared<NBNetworkFilter>();
        onWiFi();
        manager = VXPDownloadManager::sharedManager();
        manager->setAdapter(make<VXPDownloadManagerAdapter>());
        manager->addObserver(recorder);
    }
    void releaseScreens() override {
        VXPDiskHelper::setFreeDiskSpaceOverride(std::nullopt);
        for (auto& t : manager->downloadTasks()) t->cancel();
        manager.reset();
    }

public:
    static Ref<VXPDownloadTask> lesson(const std::string& section, int64_t course = 700, uint64_t definition = 1) {
        auto info = make<VXPDownloadLessonInfo>();
        info->courseNumber = course;
        info->sectionID = section;
        info->index = "1";
        info->courseType = 3;
        info->definitionType = definition;
        info->lessonName = "第" + section + "课";
        info->courseName = "五年级数学 分数专题";
        auto task = make<VXPDownloadTask>();
        task->setLessonInfo(info);
        return task;
    }

protected:
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string media(const std::string& name) { return bytesOf(WebRoutes::mediaDirectory() + "/video/" + name); }
    // Runs the loop (and the clock, for the speed samples) until `done` holds.
    bool until(const std::function<bool()>& done, double seconds = 20) {
        for (int i = 0; i < int(seconds * 20); ++i) {
            if (done()) return true;
            advance(0.05);
            runUntil([] { return false; }, 0.05);
        }
        return done();
    }
    long requestsTo(const std::string& path) const { return long(server.requests(path).size()); }
};
