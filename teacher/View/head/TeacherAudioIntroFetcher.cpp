/*
 * Keeps downloaded audio in the cache and plays it. fetch derives the target from cachePath, which
 * relies on getFileName for a stable name per URL, and either returns the file or starts a
 * download tracked in download_. play is independent of that state and takes a finished file's
 * path.
 */
#include "teacher/View/head/TeacherAudioIntroFetcher.h"

#include "foundation/common/VXCacheManagerTool.h"
#include "network/core/NetTool.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"

std::string TeacherAudioIntroFetcher::getFileName(const std::string& url) {
    // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole string is
    // taken.
    std::string last = url.substr(url.find_last_of('/') + 1);
    size_t dot = last.find_last_of('.');
    std::string extension = dot == std::string::npos ? "" : last.substr(dot);
    // A query would spoil the file name: "b.mp3?x=1" yields ".mp3?x=1", which is dropped, leaving
    // the bare hash.
    if (extension.find_first_of("?#") != std::string::npos) extension.clear();
    return md5Hex(url) + extension;
}

std::string TeacherAudioIntroFetcher::cachePath(const std::string& url) {
    return make<VXCacheManagerTool>()->getAudioFileSavePath(getFileName(url));
}

std::optional<std::string> TeacherAudioIntroFetcher::fetch(const std::string& url, Done done) {
    const std::string path = cachePath(url);
    if (NSFileManager::defaultManager()->fileExistsAtPath(path)) return path;
    if (download_) return std::nullopt;
    const std::string partial = path + ".part";
    auto me = self<TeacherAudioIntroFetcher>();
    download_ = NetTool::httpDownLoadFileRequest(
        url, partial, nullptr,
        [me, path, partial, done](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {
            // Cleared before done runs, so that isLoading is already false there and done may
            // fetch again.
            me->download_.reset();
            auto files = NSFileManager::defaultManager();
            // A move fails when the destination exists, so an old file has to go first.
            files->removeItemAtPath(path);
            bool moved = files->moveItemAtPath(partial, path);
            if (done) done(moved ? std::optional<std::string>(path) : std::nullopt);
        },
        [me, partial, done](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            me->download_.reset();
            NSFileManager::defaultManager()->removeItemAtPath(partial);
            if (done) done(std::nullopt);
        });
    return std::nullopt;
}

Ref<AVAudioPlayer> TeacherAudioIntroFetcher::play(const std::string& path, const Weak<AVAudioPlayerDelegate>& delegate) {
    auto session = AVAudioSession::sharedInstance();
    session->setCategory(AVAudioSessionCategoryPlayAndRecord);
    uint32_t toSpeaker = 1;
    // Play-and-record sends sound to the earpiece by default. The override follows setCategory
    // because a category change resets it.
    AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryDefaultToSpeaker, sizeof toSpeaker, &toSpeaker);
    session->setActive(true);
    Ref<NSError> error;
    auto player = AVAudioPlayer::initWithContentsOfURL(NSURL::fileURLWithPath(path), &error);
    if (!player || error) return nullptr;
    player->delegate = delegate;
    player->prepareToPlay();
    player->numberOfLoops = 0;
    player->play();
    return player;
}
