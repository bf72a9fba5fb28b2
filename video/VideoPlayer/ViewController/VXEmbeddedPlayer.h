#pragma once
// The video player as a page of another folder embeds it (the live course's replays): what
// such a page sets, reads and asks of it, without the player screen's header. The player is
// made by its key (kVXPlayerViewController) and is at once this and the UIViewController the
// page adds as its child.

#include <vector>

#include "platform/foundation/NSObject.h"

class NSURL;
class PKMoviePlayerController;
class VideoLessonModel;
class VideoPlayerModel;

enum VXPlayerScreenType : unsigned long { VXPlayerScreenTypeSmall = 0, VXPlayerScreenTypeBig = 1 };

class VXEmbeddedPlayer {
public:
    virtual ~VXEmbeddedPlayer() = default;

    // The movie player of the lesson shown; nil before one is set.
    Ref<PKMoviePlayerController> playerControl;
    // When the app last went to the background with a lesson not stopped (0: it is not there),
    // and the time spent there so far, which the watched time leaves out.
    double startEnterBackgroundTime = 0;
    double enterBackgroundTime = 0;

    virtual const Ref<NSURL>& contentURL() const = 0;
    virtual bool isLocked() const = 0;
    virtual void setIsLocked(bool locked) = 0;
    virtual unsigned long screenType() const = 0;
    virtual void changePlayerType(unsigned long type) = 0;
    virtual void setHideShareBtn(bool hide) = 0;
    virtual void setHideCollectionBtn(bool hide) = 0;
    // The lessons the player moves through, the one at `index` first.
    virtual void loadViewWithVideoList(const std::vector<Ref<VideoLessonModel>>& lessons, long index, bool desc) = 0;
    virtual void setVideoModel(const Ref<VideoPlayerModel>& model, unsigned long definition, unsigned long screenType) = 0;
    virtual void clearPlayer() = 0;
    virtual void showScreenShotView() = 0;
    virtual void playOrPause() = 0;
};
