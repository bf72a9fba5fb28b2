/*
 * Plays one voice note at a time, fetching it first when the cache has no file for its URL.
 * startPlayAudio either goes straight to playFile or starts a download whose handlers report back
 * through a weak reference. Success, failure and cancelling all end in finishDownload, which
 * resets the download state and stops the spinner. Each download carries a generation number, so a
 * report from a dropped one cannot touch the state of its successor.
 */
#include "findteacher/Voice/VoiceNotePlayback.h"

#include <cctype>
#include <filesystem>

#include "network/cache/CacheManagerTool.h"
#include "findteacher/Voice/AudioPlayButton.h"
#include "network/core/NetTool.h"
#include "network/lib/VXCNNetRequestOperation.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVAudioSession.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"

namespace fs = std::filesystem;

namespace {

// The extension of the URL's path (before any query), kept so the file still says what it holds.
std::string extensionOf(const std::string& url) {
    // Cutting the query first matters: for "clip.mp3?v=1.2" the last dot would otherwise be the
    // one in "1.2".
    std::string path = url.substr(0, url.find_first_of("?#"));
    auto slash = path.rfind('/');
    auto dot = path.rfind('.');
    // A dot before the last slash belongs to a host or folder name, so the file counts as having
    // no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    if (ext.empty() || ext.size() > 5) return "";
    for (char c : ext)
        if (!std::isalnum(static_cast<unsigned char>(c))) return "";
    return "." + ext;
}

}  // namespace

VoiceNotePlayback::~VoiceNotePlayback() {
    if (download_) download_->cancel();
    if (player && player->isPlaying()) player->stop();
}

std::optional<std::string> VoiceNotePlayback::localPath(const std::string& url) {
    if (url.empty()) return std::nullopt;
    return CacheManagerTool::getAudioFileSavePath(md5Hex(url) + extensionOf(url));
}

void VoiceNotePlayback::startPlayAudio(const std::string& url) {
    auto path = localPath(url);
    if (!path) return;
    if (downloading_) {
        // The same note again: it plays when it lands. Another one (a reused row): the old one is dropped.
        if (url == downloadURL_) {
            playWhenDownloaded_ = true;
            return;
        }
        cancelDownload();
    }
    std::error_code ec;
    // With the error code passed in, a missing file yields false instead of an exception and the
    // download path follows.
    if (fs::is_regular_file(*path, ec)) return playFile(*path);

    if (auto s = spinner.lock()) s->startAnimating();
    downloading_ = true;
    playWhenDownloaded_ = true;
    downloadURL_ = url;
    std::string part = *path + ".part";
    fs::remove(part, ec);
    Weak<VoiceNotePlayback> weak = weakSelf<VoiceNotePlayback>();
    std::string target = *path;
    // The first download gets 1, cancelling it moves the counter to 2 and the next download gets
    // 3, so a late report carrying 1 matches nothing.
    const unsigned long generation = ++downloadGeneration_;
    download_ = NetTool::httpDownLoadFileRequest(
        url, part, nullptr,
        [weak, part, target, generation](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {
            std::error_code ec;
            fs::rename(part, target, ec);
            auto me = weak.lock();
            if (!me || me->downloadGeneration_ != generation) return;
            // Read before finishDownload, which resets the flag to false.
            const bool play = me->playWhenDownloaded_;
            me->finishDownload();
            // A failed rename still ends the download state, but there is no file to play.
            if (!ec && play) me->playFile(target);
        },
        [weak, part, generation](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            std::error_code ec;
            fs::remove(part, ec);
            auto me = weak.lock();
            if (me && me->downloadGeneration_ == generation) me->finishDownload();
        });
}

void VoiceNotePlayback::finishDownload() {
    downloading_ = false;
    playWhenDownloaded_ = false;
    download_ = nullptr;
    downloadURL_.clear();
    if (auto s = spinner.lock()) s->stopAnimating();
}

void VoiceNotePlayback::cancelDownload() {
    ++downloadGeneration_;  // whatever the dropped download still reports is ignored
    if (download_) download_->cancel();
    // The temporary path is rebuilt from downloadURL_, so this must come before finishDownload
    // clears it.
    if (auto path = localPath(downloadURL_)) {
        std::error_code ec;
        fs::remove(*path + ".part", ec);
    }
    finishDownload();
}

void VoiceNotePlayback::playFile(const std::string& path) {
    auto session = AVAudioSession::sharedInstance();
    session->setCategory(AVAudioSessionCategoryPlayAndRecord, AVAudioSessionCategoryOptionDefaultToSpeaker);
    session->setActive(true);
    player = AVAudioPlayer::initWithContentsOfURL(NSURL::fileURLWithPath(path));
    if (!player) {
        // A broken or partial file would fail again on every tap: drop it so the next one refetches.
        std::error_code ec;
        // The player could not be created, and startPlayAudio would keep choosing this file as
        // long as it exists.
        fs::remove(path, ec);
        return;
    }
    player->delegate = weakSelf<VoiceNotePlayback>();
    player->numberOfLoops = 0;
    player->prepareToPlay();
    if (auto b = button.lock()) b->startAnimating();
    player->play();
}

void VoiceNotePlayback::stopPlayAudio() {
    // A note still downloading goes on into the cache but no longer plays when it lands.
    if (downloading_) {
        // The handler reads this flag when the file lands; downloading_ stays true until then.
        playWhenDownloaded_ = false;
        if (auto s = spinner.lock()) s->stopAnimating();
    }
    if (!isPlaying()) return;
    player->stop();
    if (auto b = button.lock()) b->stopAnimating();
}

void VoiceNotePlayback::audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>&, bool flag) {
    if (flag) player = nullptr;
    if (auto b = button.lock()) b->stopAnimating();
}
