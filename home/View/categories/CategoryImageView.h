#pragma once
// A frame animation in an image view: a list of picture files, a play range (forward or
// backward), passes to play (0: without end), a pause after each pass and a delay before the
// first. The shared sprite clock drives it: a time step that picks the frame by the time into
// the pass, then a frame step that shows it.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "ui/widgets/SpriteHelper.h"

class CategoryImageView;

class CategoryImageViewDelegate {
public:
    virtual ~CategoryImageViewDelegate() = default;
    virtual void spriteWillStart(const Ref<CategoryImageView>& view) = 0;
    virtual void spriteDidStop(const Ref<CategoryImageView>& view) = 0;
    virtual void spriteFinished(const Ref<CategoryImageView>& view) = 0;
    virtual void spritePlaying_onIndex(const Ref<CategoryImageView>& view, long index) = 0;
};

class CategoryImageView : public UIImageView, public SpriteProtocol {
public:
    enum PlayState { NeverStarted = 0, Playing = 1, Paused = 3, Stopped = 4 };
    using UIImageView::UIImageView;

    std::vector<std::string> imageNameArray;
    std::string aniPath;
    long firstImgIndex = 0;
    long repeatCount = 1;
    long curImageIndex = 0;
    double curTime = 0;
    double duration = 0;
    double interval() const { return interval_; }
    void setInterval(double interval);
    double delay() const { return delay_; }
    void setDelay(double delay);
    Weak<CategoryImageViewDelegate> delegate;
    bool isReverseOrder = false;
    bool isTransFormLR = false, isTransFormUD = false, isAutoPlay = false, isPlayAudio = false;

    PlayState playState() const { return state_; }
    long fromIndex() const { return from_; }
    long toIndex() const { return to_; }
    double passesDone() const { return passes_; }

    // `format` holds two "%d": the category number, then the frame number.
    void formatImg(const std::string& format, long imageCount, long repeats, long categoryBtnIndex);
    void imagesPath(const std::string& path, long repeats, long fromIndex, long toIndex);
    void imagesPath(const std::string& path, long repeats) { imagesPath(path, repeats, -1, 0); }
    // Refused (false, nothing changed) unless both lie in −1 … frame count − 1.
    bool setFromIndex(long fromIndex, long toindex);
    void setDuration(double seconds, double pause, double wait);

    void start() override;
    void pause();
    void reset();
    void stop() override;
    void pageAnimate();
    void showImgWithIndex(long index);
    void updateTimer(double seconds) override;
    void updateImage() override;

    std::vector<std::string> allFilesAtPath(const std::string& folder, const std::optional<std::string>& type) const;
    // A file name by place: 3 and 4 the bundle's "name@3x.ext", 2 the temporary folder, 1 the
    // Documents folder; none for any other place.
    static std::optional<std::string> dataFilePath(const std::string& name, int place);

    // Set the flag and the layer transform; the same value again does nothing.
    void setIsTransformLR(bool flag);
    void setIsTransformUD(bool flag);
    void resetCATransform3D();

private:
    long frameCount() const { return static_cast<long>(imageNameArray.size()); }
    double interval_ = 0;
    double delay_ = 0;
    long from_ = -1, to_ = 0;
    long framesPerPass_ = 0;
    double passTime_ = 0;
    double secondsPerFrame_ = 0;
    double passes_ = 0;
    long lastShown_ = -1;
    bool delayed_ = false;
    PlayState state_ = NeverStarted;
};
