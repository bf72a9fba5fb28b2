#pragma once
// The audio introduction's local copy: named by a hash of the whole URL in the audio cache,
// downloaded beside its place and moved in whole, so a broken download never looks cached.
// A second request while the download runs joins it instead of starting another.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/media/AVAudioPlayer.h"

class VXCNNetRequestOperation;

class TeacherAudioIntroFetcher : public NSObject {
public:
    // The cached file's path, or none when the download failed.
    using Done = std::function<void(const std::optional<std::string>& path)>;

    static std::string getFileName(const std::string& url);
    static std::string cachePath(const std::string& url);

    // The cached copy's path at once; otherwise none, after starting the download that ends in
    // `done` (a call while one runs keeps the running one and its `done`).
    std::optional<std::string> fetch(const std::string& url, Done done);
    bool isLoading() const { return download_ != nullptr; }

    // Plays a cached copy once through the loudspeaker; nil when the file does not open.
    static Ref<AVAudioPlayer> play(const std::string& path, const Weak<AVAudioPlayerDelegate>& delegate);

private:
    Ref<VXCNNetRequestOperation> download_;
};
