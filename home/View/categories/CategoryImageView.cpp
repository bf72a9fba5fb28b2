/*
 * Plays a list of picture files as an animation that advances only when it is given time steps.
 * formatImg or imagesPath fills the name list, and setFromIndex derives from it the play range,
 * the frames in a pass and the seconds for each frame. Once start has set the state to playing,
 * updateTimer turns the elapsed time into a frame, shows it, and at the end of a pass either
 * rewinds or stops and tells the delegate. Load the names before choosing a range, and set the
 * duration after both, because setFromIndex puts it back to one second.
 */
#include "home/View/categories/CategoryImageView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/uikit/images/UIImage.h"

namespace {
// The format with its first two "%d" replaced by the numbers; nothing else is read from it.
std::string fillTwo(const std::string& format, long first, long second) {
    // "Category_%d_%d.jpg" with 2 and 7 gives "Category_2_7.jpg". The extra step of i skips the
    // "d", and a third "%d" would be copied as it stands.
    std::string out;
    int used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (used < 2 && format.compare(i, 2, "%d") == 0) {
            out += std::to_string(used++ == 0 ? first : second);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test comes first because the subtraction is unsigned and would wrap for a string
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

// List positions start at 0 whatever the file numbers are: with firstImgIndex 1 and 25 pictures,
// positions 0 to 24 hold files 1 to 25. The sprite is left stopped at time zero, so start has to
// follow.
void CategoryImageView::formatImg(const std::string& format, long imageCount, long repeats, long categoryBtnIndex) {
    repeatCount = repeats;
    imageNameArray.clear();
    for (long k = firstImgIndex; k < firstImgIndex + imageCount; ++k)
        imageNameArray.push_back(fillTwo(format, categoryBtnIndex, k));
    setFromIndex(0, imageCount - 1);
    reset();
}

// An empty path, or a folder without usable jpg files, leaves the present animation untouched,
// because nothing is assigned until the files are known.
void CategoryImageView::imagesPath(const std::string& path, long repeats, long fromIndex, long toIndex) {
    if (path.empty()) return;
    auto files = allFilesAtPath(path, std::string("jpg"));
    if (files.empty()) return;
    aniPath = path;
    imageNameArray = std::move(files);
    repeatCount = repeats;
    setFromIndex(fromIndex, toIndex);
    reset();
}

bool CategoryImageView::setFromIndex(long fromIndex, long toindex) {
    const long n = frameCount();
    // The range is checked against the names loaded now, so an empty list refuses every range.
    if (toindex < -1 || toindex >= n || fromIndex < -1 || fromIndex >= n) return false;
    isReverseOrder = toindex < fromIndex;
    from_ = fromIndex;
    to_ = toindex;
    // A start of -1 plays the list forwards from its beginning. An end of -1 plays it backwards,
    // and wins if both are -1 because it is handled last.
    if (fromIndex == -1) {
        isReverseOrder = false;
        from_ = 0;
        to_ = n;
    }
    if (toindex == -1) {
        isReverseOrder = true;
        from_ = n;
        to_ = 0;
    }
    curImageIndex = from_;
    // Both ends count: 7 down to 3 is five frames, 0.2 seconds each in the one-second pass set
    // below. The pause set earlier is kept and added to the pass time.
    framesPerPass_ = std::labs(from_ - to_) + 1;
    duration = 1;
    passTime_ = interval_ + 1;
    secondsPerFrame_ = 1.0 / static_cast<double>(framesPerPass_);
    return true;
}

void CategoryImageView::setDuration(double seconds, double pause, double wait) {
    duration = seconds;
    interval_ = pause;
    delay_ = wait;
    // Two seconds over 25 frames with a pause of one second give 0.08 seconds a frame and three
    // seconds a pass. Before a range is set there are no frames to divide by, and the zero stored
    // then makes updateTimer pick no frame.
    passTime_ = seconds + pause;
    delayed_ = wait > 0;
    secondsPerFrame_ = framesPerPass_ > 0 ? seconds / static_cast<double>(framesPerPass_) : 0;
}

void CategoryImageView::setInterval(double pause) {
    interval_ = pause;
    passTime_ = duration + pause;
}

void CategoryImageView::setDelay(double wait) {
    delay_ = wait;
    delayed_ = wait > 0;
}

// --- play state

void CategoryImageView::start() {
    // Elapsed time and passes are kept, so start after pause carries on from the same place,
    // whereas pageAnimate resets first and plays from the beginning.
    state_ = Playing;
    if (auto d = delegate.lock()) d->spriteWillStart(self<CategoryImageView>());
}

void CategoryImageView::pause() { state_ = Paused; }

// Rewinds without telling the delegate, unlike stop. The names, range and timing stay.
void CategoryImageView::reset() {
    curImageIndex = 0;
    passes_ = 0;
    curTime = 0;
    state_ = Stopped;
}

void CategoryImageView::stop() {
    state_ = Stopped;
    if (auto d = delegate.lock()) d->spriteDidStop(self<CategoryImageView>());
}

void CategoryImageView::pageAnimate() {
    reset();
    start();
}

// --- steps of the shared clock

void CategoryImageView::updateTimer(double dt) {
    if (state_ != Playing) return;
    // While the delay runs, curTime measures the wait and no frame is drawn. With a delay of 0.5
    // and steps of 0.25 the third step ends it, and the pass begins with 0.25 on its clock.
    if (delayed_) {
        if (curTime >= delay_) {
            delayed_ = false;
            curTime = 0;
        }
        curTime += dt;
        return;
    }
    if (passes_ == static_cast<double>(repeatCount) && repeatCount != 0) {
        passTime_ = duration;  // no pause after the last pass
    } else if (dt > 0) {
        while (duration <= curTime && curTime < passTime_) curTime += dt;
    }
    if (curTime >= passTime_) {
        // A long step can jump over the last frame, so the end of the range is shown explicitly.
        showImgWithIndex(to_);
        // passes_ counts finished passes before this one. With repeatCount 3 the sprite rewinds at
        // 0 and 1 and finishes at 2; zero rewinds without end.
        if (repeatCount == 0 || passes_ + 1 < static_cast<double>(repeatCount)) {
            passes_ += 1;
            // Subtracting the pass length instead of clearing the time carries any excess into the
            // next pass, so the rhythm does not drift.
            curTime -= passTime_;
            curImageIndex = from_;
        } else {
            // The state changes before the callback, so a delegate that restarts this sprite is
            // not overruled afterwards.
            state_ = Stopped;
            if (auto d = delegate.lock()) d->spriteFinished(self<CategoryImageView>());
        }
        return;
    }
    // At 0.04 seconds a frame, 0.5 seconds gives k = 12: frame 12 when playing up from 0, also 12
    // when playing down from 24. Frames beyond the range are not valid and draw nothing.
    const long k = secondsPerFrame_ > 0 ? static_cast<long>(std::floor(curTime / secondsPerFrame_)) : -1;
    const long frame = isReverseOrder ? from_ - k : from_ + k;
    const bool valid = k >= 0 && (isReverseOrder ? frame >= to_ : frame <= to_);
    // Several steps can fall within one frame; comparing with the last one avoids reading the same
    // file again.
    if (frame != lastShown_ && valid) {
        curImageIndex = frame;
        if (auto d = delegate.lock()) d->spritePlaying_onIndex(self<CategoryImageView>(), frame);
        showImgWithIndex(frame);
    }
    curTime += dt;
    lastShown_ = frame;
}

void CategoryImageView::updateImage() {
    if (state_ == NeverStarted || imageNameArray.empty()) return;
    long chosen = curImageIndex;
    if (chosen < 0) return;
    if (chosen >= frameCount()) {
        // Running off the list starts another pass while some are left. With repeatCount 3 it
        // wraps twice and then returns with the last picture still showing.
        if (repeatCount != 0) {
            if (passes_ >= static_cast<double>(repeatCount - 1)) return;
            passes_ += 1;
        }
        chosen = 0;
    }
    showImgWithIndex(chosen);
    curImageIndex = chosen + 1;
}

void CategoryImageView::showImgWithIndex(long index) {
    // The index is a position in the list, not a file number. A bad index, a missing file or an
    // unreadable picture leaves the present picture on view, since the layer is cleared only once
    // the new one is loaded.
    if (index < 0 || index >= frameCount()) return;
    auto path = dataFilePath(aniPath + "/" + imageNameArray[static_cast<size_t>(index)], 3);
    if (!path || !NSFileManager::defaultManager()->fileExistsAtPath(*path)) return;
    auto picture = UIImage::imageWithContentsOfFile(*path);
    if (!picture) return;
    layer()->contents = nullptr;
    setImage(picture);
}

// --- files

std::optional<std::string> CategoryImageView::dataFilePath(const std::string& name, int place) {
    switch (place) {
        case 3:
        case 4: {
            // "/x.jpg" (a frame of the bundle's top level) names the same resource as "x.jpg".
            const std::string relative = name.substr(std::min(name.find_first_not_of('/'), name.size()));
            const auto dot = relative.rfind('.');
            const auto slash = relative.rfind('/');
            const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
            const std::string base = hasExtension ? relative.substr(0, dot) : relative;
            const std::string ext = hasExtension ? relative.substr(dot + 1) : std::string();
            if (auto shipped = NSBundle::mainBundle()->pathForResource(base + "@3x", ext)) return shipped;
            // The frames the build draws from the image table sit with the app's other images.
            return UIImage::pathForImageNamed(base + "@3x" + (hasExtension ? "." + ext : std::string()));
        }
        case 2: return NSTemporaryDirectory() + name;
        case 1: {
            auto docs = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
            if (docs.empty()) return std::nullopt;
            return docs.front() + "/" + name;
        }
        default: return std::nullopt;
    }
}

// Each entry is resolved the same way showImgWithIndex resolves a frame, so a file that could not
// be found later is left out. The names come back without the folder, because aniPath is put in
// front when a frame is shown. Without a type both png and jpg are accepted.
std::vector<std::string> CategoryImageView::allFilesAtPath(const std::string& folder,
                                                           const std::optional<std::string>& type) const {
    std::vector<std::string> names;
    auto fm = NSFileManager::defaultManager();
    auto entries = fm->contentsOfDirectoryAtPath(NSBundle::mainBundle()->resourcePath() + "/" + folder, nullptr);
    if (!entries) return names;
    for (const auto& entry : *entries) {
        auto resolved = dataFilePath(folder + "/" + entry, 3);
        bool isDirectory = false;
        if (!resolved || !fm->fileExistsAtPath(*resolved, &isDirectory) || isDirectory) continue;
        const bool kind = type ? endsWith(entry, "." + *type) : (endsWith(entry, ".png") || endsWith(entry, ".jpg"));
        if (kind) names.push_back(entry);
    }
    return names;
}

// --- layer transforms

void CategoryImageView::setIsTransformLR(bool flag) {
    if (flag == isTransFormLR) return;
    isTransFormLR = flag;
    layer()->setTransform(flag ? CATransform3DMakeScale(-3, -3, 3) : CATransform3DMakeScale(3, 3, 3));
}

void CategoryImageView::setIsTransformUD(bool flag) {
    if (flag == isTransFormUD) return;
    isTransFormUD = flag;
    layer()->setTransform(flag ? CATransform3DMakeScale(-1, -1, 1) : CATransform3DMakeScale(1, 1, 1));
}

void CategoryImageView::resetCATransform3D() { layer()->setTransform(CATransform3DIdentity); }
