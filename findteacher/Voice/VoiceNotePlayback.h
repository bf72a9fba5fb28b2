#pragma once
// One row's voice note: downloaded once into the "Audios" folder and played from there, with
// the row's button animating while it plays and its spinner turning while it downloads.
// The cached file is named by a hash of the whole URL (two notes with one last path component
// stay apart); a download lands under a temporary name and is renamed only when it completed;
// a file the player cannot open is deleted, so the next tap fetches it again.

#include <optional>
#include <string>

#include "platform/media/AVAudioPlayer.h"

class AudioPlayButton;
class UIActivityIndicatorView;
class VXCNNetRequestOperation;

class VoiceNotePlayback : public NSObject, public AVAudioPlayerDelegate {
public:
    ~VoiceNotePlayback() override;

    Weak<AudioPlayButton> button;
    Weak<UIActivityIndicatorView> spinner;
    Ref<AVAudioPlayer> player;

    // Where the note of `url` is kept (nil for an empty URL).
    static std::optional<std::string> localPath(const std::string& url);

    bool isPlaying() const { return player && player->isPlaying(); }
    bool isDownloading() const { return downloading_; }
    void startPlayAudio(const std::string& url);
    void stopPlayAudio();

    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;

private:
    void playFile(const std::string& path);
    void finishDownload();
    void cancelDownload();
    bool downloading_ = false;
    bool playWhenDownloaded_ = false;
    std::string downloadURL_;
    unsigned long downloadGeneration_ = 0;
    Ref<VXCNNetRequestOperation> download_;
};
