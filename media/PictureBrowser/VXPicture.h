#pragma once
// One picture of the picture browser: an image in hand, or one fetched from the photo
// library, a local file or the web (through the shared image downloader and its cache).
// Progress and completion always arrive on the main queue, on a later turn.
//
// Addresses that come from pages or the server go through photoWithURL and must be web
// (http or https) addresses; file and photo-library addresses are the client's own and go
// through photoWithLocalURL. A picture of any other address has no source.

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/images/UIImage.h"

class NSURL;
class ImageLoadOperation;

class VXPicture : public NSObject {
public:
    using ProgressBlock = std::function<void(float fraction)>;
    using CompletionBlock = std::function<void(const Ref<UIImage>& image, const Ref<NSError>& error, bool finished)>;

    static Ref<VXPicture> photoWithImage(const Ref<UIImage>& image);
    static Ref<VXPicture> photoWithURL(const Ref<NSURL>& url);
    static Ref<VXPicture> photoWithLocalURL(const Ref<NSURL>& url);

    const Ref<UIImage>& image() const { return image_; }
    const Ref<NSURL>& photoURL() const { return photoURL_; }
    std::optional<std::string> caption;
    Ref<UIImage> underlyingImage;

    void loadUnderlyingImageProgress(ProgressBlock progress, CompletionBlock completed);
    // Local only: a web picture comes from the image cache, never from the network.
    void loadUnderlyingImageOnlyLocal(bool onlyLocal, ProgressBlock progress, CompletionBlock completed);
    // Whether it can be shown without the network right now.
    bool imageExist() const;
    void unloadUnderlyingImage() { underlyingImage = nullptr; }
    void cancelAnyLoading();

private:
    enum class Source { None, Image, Library, File, Web };
    void imageLoadingComplete(const Ref<NSError>& error, bool finished, CompletionBlock completed);
    Source source() const;

    Ref<UIImage> image_;
    Ref<NSURL> photoURL_;
    bool localAllowed_ = false;
    Ref<ImageLoadOperation> webOperation_;
};
