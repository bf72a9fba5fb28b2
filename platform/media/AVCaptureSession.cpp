/*
 * Runs capture sessions by pushing pictures to them instead of polling a camera. Starting a
 * session, or showing a new picture, leads to one look: the picture goes to the preview layers on
 * the main thread, then each metadata output reads it for codes and reports to its delegate on the
 * delegate's queue. A global list of weak references finds the running sessions, while each
 * session's own mutex guards its inputs, outputs, layers and last picture. Both kinds of lock are
 * released before a look begins.
 */
#include "platform/media/AVCaptureSession.h"

#include <algorithm>

#include "platform/media/AVCaptureVideoPreviewLayer.h"
#include "platform/media/detail/CodeReader.h"
#include "platform/uikit/images/UIImage.h"

namespace {
std::mutex runningMutex;
// Weak entries, so being listed as running does not keep a session alive.
std::vector<Weak<AVCaptureSession>> runningSessions;

const std::vector<std::string>& allCodeTypes() {
    static const std::vector<std::string> types = {AVMetadataObjectTypeQRCode, AVMetadataObjectTypeEAN13Code,
                                                   AVMetadataObjectTypeEAN8Code, AVMetadataObjectTypeCode128Code};
    return types;
}

// The rectangle of interest lies in the sensor's landscape coordinates: its x runs down the
// portrait picture and its y runs across it.
CGRect portraitRegion(CGRect interest) {
    // An interest with origin (0.25, 0.1), width 0.5 and height 0.8 becomes a portrait region with
    // origin (0.1, 0.25), width 0.8 and height 0.5.
    return {{interest.origin.y, interest.origin.x}, {interest.size.height, interest.size.width}};
}
}  // namespace

void AVCaptureMetadataOutput::setMetadataObjectsDelegate(const Weak<AVCaptureMetadataOutputObjectsDelegate>& delegate,
                                                         const dispatch_queue_t& queue) {
    delegate_ = delegate;
    queue_ = queue ? queue : dispatch_get_main_queue();
}

std::vector<std::string> AVCaptureMetadataOutput::availableMetadataObjectTypes() const {
    return hasCameraInput_ ? allCodeTypes() : std::vector<std::string>{};
}

AVCaptureSession::~AVCaptureSession() { running_ = false; }

bool AVCaptureSession::canAddInput(const Ref<AVCaptureInput>& input) const {
    std::lock_guard lock(mutex_);
    return input && std::find(inputs_.begin(), inputs_.end(), input) == inputs_.end();
}

void AVCaptureSession::addInput(const Ref<AVCaptureInput>& input) {
    if (!canAddInput(input)) return;
    std::lock_guard lock(mutex_);
    inputs_.push_back(input);
    auto device = cast<AVCaptureDeviceInput>(input);
    // Inputs and outputs may be added in either order: a video input marks the outputs already
    // present, and addOutput checks the inputs already present.
    if (device && device->device->mediaType() == AVMediaTypeVideo)
        for (auto& o : outputs_)
            if (auto m = cast<AVCaptureMetadataOutput>(o)) m->hasCameraInput_ = true;
}

bool AVCaptureSession::canAddOutput(const Ref<AVCaptureOutput>& output) const {
    std::lock_guard lock(mutex_);
    return output && std::find(outputs_.begin(), outputs_.end(), output) == outputs_.end();
}

void AVCaptureSession::addOutput(const Ref<AVCaptureOutput>& output) {
    if (!canAddOutput(output)) return;
    std::lock_guard lock(mutex_);
    outputs_.push_back(output);
    if (auto m = cast<AVCaptureMetadataOutput>(output))
        m->hasCameraInput_ = std::any_of(inputs_.begin(), inputs_.end(), [](const Ref<AVCaptureInput>& i) {
            auto d = cast<AVCaptureDeviceInput>(i);
            return d && d->device->mediaType() == AVMediaTypeVideo;
        });
}

std::vector<Ref<AVCaptureInput>> AVCaptureSession::inputs() const {
    std::lock_guard lock(mutex_);
    return inputs_;
}

std::vector<Ref<AVCaptureOutput>> AVCaptureSession::outputs() const {
    std::lock_guard lock(mutex_);
    return outputs_;
}

void AVCaptureSession::startRunning() {
    // The exchange makes a second start do nothing, so a session is not listed twice.
    if (running_.exchange(true)) return;
    {
        std::lock_guard lock(runningMutex);
        std::erase_if(runningSessions, [](const Weak<AVCaptureSession>& s) { return s.expired(); });
        runningSessions.push_back(self<AVCaptureSession>());
    }
    {
        std::lock_guard lock(mutex_);
        // Forgetting the last picture lets a restarted session read the same picture again.
        lastRead_ = nullptr;
    }
    look(AVCaptureDevice::imageInView());
}

void AVCaptureSession::stopRunning() {
    if (!running_.exchange(false)) return;
    {
        std::lock_guard lock(runningMutex);
        // Drops this session, and with it any entry whose session has died.
        std::erase_if(runningSessions, [this](const Weak<AVCaptureSession>& s) {
            auto live = s.lock();
            return !live || live.get() == this;
        });
    }
    std::vector<Weak<AVCaptureVideoPreviewLayer>> layers;
    {
        std::lock_guard lock(mutex_);
        // The list is copied because the block below runs without the session's mutex.
        layers = previewLayers_;
    }
    dispatch_main_async_safe([layers] {
        for (auto& w : layers)
            if (auto l = w.lock()) l->contents = nullptr;
    });
}

void AVCaptureSession::pictureChanged() {
    // Strong references are gathered first, so the sessions stay alive and the global lock is free
    // while they read, which may be slow.
    std::vector<Ref<AVCaptureSession>> sessions;
    {
        std::lock_guard lock(runningMutex);
        for (auto& w : runningSessions)
            if (auto s = w.lock()) sessions.push_back(s);
    }
    auto picture = AVCaptureDevice::imageInView();
    for (auto& s : sessions) s->look(picture);
}

// One look at the picture: the preview layers show it, each metadata output reads it once.
void AVCaptureSession::look(const Ref<UIImage>& picture) {
    if (!running_) return;
    std::vector<Ref<AVCaptureOutput>> outputs;
    std::vector<Weak<AVCaptureVideoPreviewLayer>> layers;
    bool hasCamera = false;
    {
        std::lock_guard lock(mutex_);
        // A picture is known by its object, so announcing the same one again does nothing. It is
        // marked as read before the camera check, so an input or output added during a run waits
        // for the next new picture.
        if (lastRead_ == picture.get()) return;
        lastRead_ = picture.get();
        outputs = outputs_;
        layers = previewLayers_;
        for (auto& i : inputs_)
            if (auto d = cast<AVCaptureDeviceInput>(i); d && d->device->mediaType() == AVMediaTypeVideo) hasCamera = true;
    }
    if (!hasCamera) return;
    // Without a picture this still runs and clears the layers, so they do not keep showing the
    // previous one.
    dispatch_main_async_safe([layers, picture] {
        for (auto& w : layers)
            if (auto l = w.lock()) {
                l->contents = picture;
                l->contentsGravity = AVLayerContentsGravity(l->videoGravity());
            }
    });
    if (!picture || !picture->bitmap()) return;
    for (auto& o : outputs) {
        auto output = cast<AVCaptureMetadataOutput>(o);
        if (!output) continue;
        // Types are filtered at each look, not when they are set, so they may be chosen before the
        // output joins a session.
        auto available = output->availableMetadataObjectTypes();
        std::vector<std::string> wanted;
        for (auto& t : output->metadataObjectTypes)
            if (std::find(available.begin(), available.end(), t) != available.end()) wanted.push_back(t);
        // Reading happens on the calling thread, which is why startRunning can block and is better
        // called off the main thread.
        auto codes = CodeReader::read(*picture->bitmap(), portraitRegion(output->rectOfInterest), wanted);
        if (codes.empty()) continue;
        std::vector<Ref<AVMetadataObject>> objects;
        for (auto& c : codes) {
            auto object = make<AVMetadataMachineReadableCodeObject>();
            object->type = c.type;
            object->stringValue = c.text;
            object->bounds = c.bounds;
            objects.push_back(object);
        }
        auto queue = output->metadataObjectsCallbackQueue();
        if (!queue) continue;
        Weak<AVCaptureSession> session = self<AVCaptureSession>();
        // The block holds the output but only a weak session, so a pending report does not prolong
        // the session's life. The delegate is looked up on delivery, so one that has gone is
        // skipped and a replaced one gives way to its successor.
        dispatch_async(queue, [output, objects, session] {
            auto live = session.lock();
            if (!live || !live->isRunning()) return;  // stopped before the report was due
            if (auto d = output->metadataObjectsDelegate().lock())
                d->captureOutput_didOutputMetadataObjects_fromConnection(output, objects, nullptr);
        });
    }
}

Ref<AVCaptureVideoPreviewLayer> AVCaptureVideoPreviewLayer::layerWithSession(const Ref<AVCaptureSession>& session) {
    auto layer = make<AVCaptureVideoPreviewLayer>(session);
    if (session) {
        std::lock_guard lock(session->mutex_);
        // The session's list is weak, so the layer lives only as long as its other owners keep it.
        session->previewLayers_.push_back(layer);
    }
    return layer;
}

void AVCaptureVideoPreviewLayer::setVideoGravity(const std::string& gravity) {
    videoGravity_ = gravity;
    // With no picture yet there is nothing to fit; the next look applies the stored gravity along
    // with the contents.
    if (contents) contentsGravity = AVLayerContentsGravity(gravity);
}
