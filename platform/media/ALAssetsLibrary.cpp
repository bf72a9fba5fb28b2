/*
 * Presents the media files under one folder as a photo library of albums and assets, and saves new
 * photos into it. Enumeration, lookup by URL and saving go through withAccess, which settles the
 * photo permission first and then runs the work on the main queue. Groups and assets hold just a
 * path, so listings, dates and images are read from disk again at each call and can change between
 * calls. Both thumbnail sizes start from fullScreenImage, which has already been turned upright
 * and reduced to the screen. The forced save error is a shared singleton, not a field of a library
 * object.
 */
#include "platform/media/ALAssetsLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/text/NSRange.h"
#include "platform/foundation/NSURL.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/images/ImageMetadata.h"
#include "platform/uikit/images/PhotoLibraryFiles.h"
#include "platform/uikit/drawing/UIGraphics.h"
#include "platform/uikit/UIScreen.h"

namespace fs = std::filesystem;

namespace {
constexpr double kThumbnailPixels = 150;

// A file that cannot be opened gives empty bytes and no error, so a vanished photo shows up later
// as an image that does not decode.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Draws the image into a `size` canvas at `rect` (points, scale 1).
Ref<UIImage> redraw(const Ref<UIImage>& image, CGSize size, CGRect rect) {
    // The result has to be taken before the context ends, and begin and end must stay paired.
    // Parts of `rect` outside the canvas are cut off, which thumbnail() relies on for its crop.
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    UIGraphicsDrawImage(image, rect);
    auto out = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return out;
}

// The saved photo's forced failure, kept with the other singletons so a test starts clean.
class WriteFailure : public NSObject {
public:
    // Guards `error`, which failWritesWith may set on one thread while a save reads it on the main
    // queue.
    std::mutex mutex;
    Ref<NSError> error;
};

// Every refusal gets this one error; a restricted status is reported as denied by the user too.
Ref<NSError> accessError() {
    return NSError::errorWithDomain(ALAssetsLibraryErrorDomain, ALAssetsLibraryAccessUserDeniedError, "User denied access");
}

// Runs `then` with whether access is granted, on the main queue.
void withAccess(std::function<void(bool)> then) {
    // The answer is queued even when it is already known, so `then` never runs inside the caller's
    // own call. Callers can therefore rely on the same order of events with and without a
    // permission prompt.
    auto provider = PermissionProvider::forKind(PermissionKindPhotos);
    if (provider->status == PlatformAuthorizationNotDetermined) {
        provider->requestAccess("access", [then](bool granted, const Json&) {
            dispatch_async(dispatch_get_main_queue(), [then, granted] { then(granted); });
        });
        return;
    }
    // Any settled status other than authorized counts as a refusal.
    bool granted = provider->status == PlatformAuthorizationAuthorized;
    dispatch_async(dispatch_get_main_queue(), [then, granted] { then(granted); });
}
}  // namespace

// --- assets

Json ALAsset::valueForProperty(const std::string& property) const {
    if (property == ALAssetPropertyType)
        return PhotoLibraryFiles::isPhotoFile(path_)   ? ALAssetTypePhoto
               : PhotoLibraryFiles::isMovieFile(path_) ? ALAssetTypeVideo
                                                       : ALAssetTypeUnknown;
    if (property == ALAssetPropertyAssetURL) {
        auto url = PhotoLibraryFiles::assetURLForPath(path_);
        return url ? Json(*url) : Json();
    }
    if (property == ALAssetPropertyDate) {
        // The error code form keeps a deleted file from throwing; the date is then null.
        std::error_code ec;
        auto time = fs::last_write_time(path_, ec);
        if (ec) return Json();
        // The file clock's distance from now, read against the system clock.
        auto age = fs::file_time_type::clock::now() - time;
        // A file changed 60 seconds ago has an age of 60 s, so the result is the system time less
        // 60, in seconds since 1970. Going through the age avoids assuming that both clocks share
        // an epoch.
        return std::chrono::duration<double>((std::chrono::system_clock::now() - age).time_since_epoch()).count();
    }
    if (property == ALAssetPropertyOrientation) return long(defaultRepresentation()->orientation());
    return Json();
}

Ref<UIImage> ALAsset::thumbnail() const {
    auto image = defaultRepresentation()->fullScreenImage();
    if (!image) return nullptr;
    CGSize s = image->size();
    // The shorter side is scaled to 150 and the longer one overflows equally at both ends. A 600
    // by 400 image gets scale 0.375 and is drawn 225 by 150 at x = -37.5, which crops it to the
    // middle square. Smaller images are enlarged.
    double scale = kThumbnailPixels / std::min(s.width, s.height);
    CGSize drawn{s.width * scale, s.height * scale};
    return redraw(image, {kThumbnailPixels, kThumbnailPixels},
                  {{(kThumbnailPixels - drawn.width) / 2, (kThumbnailPixels - drawn.height) / 2}, drawn});
}

Ref<UIImage> ALAsset::aspectRatioThumbnail() const {
    auto image = defaultRepresentation()->fullScreenImage();
    if (!image) return nullptr;
    CGSize s = image->size();
    // The cap of 1.0 keeps small images at their own size. A 600 by 400 image becomes 150 by 100;
    // a 900 by 2 strip would round to a height of 0, so each side is held to at least one pixel.
    double scale = std::min(1.0, kThumbnailPixels / std::max(s.width, s.height));
    CGSize drawn{std::max(1.0, std::round(s.width * scale)), std::max(1.0, std::round(s.height * scale))};
    return redraw(image, drawn, {{0, 0}, drawn});
}

Ref<ALAssetRepresentation> ALAsset::defaultRepresentation() const { return make<ALAssetRepresentation>(path_); }

std::string ALAssetRepresentation::filename() const { return fs::path(path_).filename().string(); }

long long ALAssetRepresentation::size() const {
    std::error_code ec;
    // On failure file_size returns a huge value along with the error code, hence the explicit 0.
    auto n = fs::file_size(path_, ec);
    return ec ? 0 : (long long)n;
}

Ref<NSURL> ALAssetRepresentation::url() const {
    // Nil when the path has no library URL.
    auto url = PhotoLibraryFiles::assetURLForPath(path_);
    return url ? NSURL::URLWithString(*url) : nullptr;
}

ALAssetOrientation ALAssetRepresentation::orientation() const { return ImageMetadata::exifOrientation(readFile(path_)); }

Ref<UIImage> ALAssetRepresentation::fullResolutionImage() const {
    auto image = UIImage::imageWithData(readFile(path_));
    // Marking the image as up stops it from being turned when drawn; callers combine these pixels
    // with orientation() themselves.
    if (image) image->imageOrientation = UIImageOrientationUp;
    return image;
}

Ref<UIImage> ALAssetRepresentation::fullScreenImage() const {
    auto image = ImageMetadata::uprightImage(UIImage::imageWithData(readFile(path_)));
    if (!image) return nullptr;
    CGSize s = image->size();
    auto screen = UIScreen::mainScreen();
    // Points times scale gives the limit in pixels. With a screen of 320 by 480 points at scale 2
    // the limit is 640 by 960, so a 1600 by 1200 photo gets min(1, 0.4, 0.8) = 0.4 and becomes 640
    // by 480.
    CGSize limit{screen->bounds().size.width * screen->scale(), screen->bounds().size.height * screen->scale()};
    double scale = std::min({1.0, limit.width / s.width, limit.height / s.height});
    // An image that already fits is returned as it is, without a second drawing.
    if (scale == 1.0) return image;
    CGSize drawn{std::max(1.0, std::round(s.width * scale)), std::max(1.0, std::round(s.height * scale))};
    return redraw(image, drawn, {{0, 0}, drawn});
}

// --- groups

std::vector<Ref<ALAsset>> ALAssetsGroup::assets() const {
    std::vector<std::string> files;
    std::error_code ec;
    // A missing or unreadable folder sets the error code and gives an empty loop, so the album
    // looks empty instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_regular_file() &&
            (PhotoLibraryFiles::isPhotoFile(entry.path().string()) || PhotoLibraryFiles::isMovieFile(entry.path().string())))
            files.push_back(entry.path().string());
    // Directory order is unspecified; sorting makes indexes repeatable. The comparison is by
    // character, so "IMG_10.JPG" comes before "IMG_2.JPG".
    std::sort(files.begin(), files.end());
    std::vector<Ref<ALAsset>> out;
    for (auto& f : files) out.push_back(make<ALAsset>(f));
    return out;
}

Json ALAssetsGroup::valueForProperty(const std::string& property) const {
    if (property == ALAssetsGroupPropertyName) return fs::path(folder_).filename().string();
    if (property == ALAssetsGroupPropertyType) return (unsigned long)type_;
    // The id is the folder name, put into the text without escaping.
    if (property == ALAssetsGroupPropertyURL) return "assets-library://group/?id=" + fs::path(folder_).filename().string();
    return Json();
}

// Scans the folder at every call; keep the value when looping.
long ALAssetsGroup::numberOfAssets() const { return long(assets().size()); }

void ALAssetsGroup::enumerateAssetsUsingBlock(const std::function<void(const Ref<ALAsset>&, unsigned long, bool*)>& block) const {
    bool stop = false;
    // The list is taken once, so files the block adds or deletes do not shift the indexes of this
    // run. The end mark carries NSNotFound as its index, and a stop set on the last asset
    // suppresses it.
    auto list = assets();
    for (size_t i = 0; i < list.size() && !stop; ++i) block(list[i], i, &stop);
    if (!stop) block(nullptr, NSNotFound, &stop);
}

Ref<UIImage> ALAssetsGroup::posterImage() const {
    auto list = assets();
    // Also nil when the last file gives no image; earlier files are not tried.
    return list.empty() ? nullptr : list.back()->thumbnail();
}

// --- the library

ALAuthorizationStatus ALAssetsLibrary::authorizationStatus() {
    // Reads the current status without prompting; the prompt comes from withAccess.
    switch (PermissionProvider::forKind(PermissionKindPhotos)->status) {
        case PlatformAuthorizationRestricted: return ALAuthorizationStatusRestricted;
        case PlatformAuthorizationDenied: return ALAuthorizationStatusDenied;
        case PlatformAuthorizationNotDetermined: return ALAuthorizationStatusNotDetermined;
        default: return ALAuthorizationStatusAuthorized;
    }
}

void ALAssetsLibrary::enumerateGroupsWithTypes(unsigned long types, GroupBlock block, FailureBlock failure) {
    withAccess([types, block, failure](bool granted) {
        if (!granted) {
            if (failure) failure(accessError());
            return;
        }
        std::string root = PhotoLibraryFiles::folder();
        std::error_code ec;
        // The saved-photos folder is created before listing, so a new library still has that
        // album.
        fs::create_directories(fs::path(root) / PhotoLibraryFiles::kSavedPhotosAlbum, ec);
        std::vector<std::string> albums;
        // The saved-photos folder is left out here because it is added separately below, first and
        // with its own type. Folders "Trip" and "Beach" thus arrive as saved photos, Beach, Trip,
        // then nil.
        for (const auto& entry : fs::directory_iterator(root, ec))
            if (entry.is_directory() && entry.path().filename() != PhotoLibraryFiles::kSavedPhotosAlbum)
                albums.push_back(entry.path().string());
        std::sort(albums.begin(), albums.end());
        std::vector<Ref<ALAssetsGroup>> groups;
        // Type bits other than these two add no group; asking for faces alone gives just the end
        // mark.
        if (types & ALAssetsGroupSavedPhotos)
            groups.push_back(make<ALAssetsGroup>(root + "/" + PhotoLibraryFiles::kSavedPhotosAlbum, ALAssetsGroupSavedPhotos));
        if (types & ALAssetsGroupAlbum)
            for (auto& a : albums) groups.push_back(make<ALAssetsGroup>(a, ALAssetsGroupAlbum));
        bool stop = false;
        for (size_t i = 0; i < groups.size() && !stop; ++i) block(groups[i], &stop);
        if (!stop) block(nullptr, &stop);
    });
}

void ALAssetsLibrary::assetForURL(const Ref<NSURL>& url, std::function<void(const Ref<ALAsset>&)> result, FailureBlock failure) {
    withAccess([url, result, failure](bool granted) {
        if (!granted) {
            if (failure) failure(accessError());
            return;
        }
        auto path = url ? PhotoLibraryFiles::pathForAssetURL(url->absoluteString()) : std::nullopt;
        Ref<ALAsset> asset;
        // A null URL, an unknown one and one whose file has been deleted all reach `result` as
        // nil, not `failure`.
        if (path && fs::is_regular_file(*path)) asset = make<ALAsset>(*path);
        if (result) result(asset);
    });
}

void ALAssetsLibrary::writeImageToSavedPhotosAlbum(const Ref<UIImage>& image, ALAssetOrientation orientation,
                                                   std::function<void(const Ref<NSURL>&, const Ref<NSError>&)> completion) {
    withAccess([image, orientation, completion](bool granted) {
        // Captures by reference, which holds because it is called just within this block and never
        // stored.
        auto finish = [&](const Ref<NSURL>& url, const Ref<NSError>& error) {
            if (completion) completion(url, error);
        };
        if (!granted) return finish(nullptr, accessError());
        // Checked after access, so a refusal wins over a forced failure.
        auto forced = Singletons::shared<WriteFailure>();
        {
            std::lock_guard lock(forced->mutex);
            if (forced->error) return finish(nullptr, forced->error);
        }
        Bytes jpeg = image ? UIImageJPEGRepresentation(image, 0.9) : Bytes{};
        if (jpeg.empty())
            return finish(nullptr, NSError::errorWithDomain(ALAssetsLibraryErrorDomain, ALAssetsLibraryWriteInvalidDataError,
                                                            "The image has no data"));
        // The caller's orientation is applied to the encoded bytes; the image's own value is not
        // consulted here.
        jpeg = ImageMetadata::jpegWithOrientation(jpeg, orientation);
        fs::path album = fs::path(PhotoLibraryFiles::folder()) / PhotoLibraryFiles::kSavedPhotosAlbum;
        std::error_code ec;
        fs::create_directories(album, ec);
        fs::path file;
        // Takes the lowest free number: with 0001, 0002 and 0004 present the photo becomes
        // IMG_0003.JPG. Numbers of deleted photos are used again.
        for (int n = 1;; ++n) {
            char name[32];
            snprintf(name, sizeof name, "IMG_%04d.JPG", n);
            file = album / name;
            if (!fs::exists(file)) break;
        }
        // Writing beside the target and renaming means the final name does not appear with half
        // the data. The stream is a temporary, closed at the end of its statement and so before
        // the rename.
        fs::path tmp = file;
        tmp += ".tmp";
        bool ok = bool(
            std::ofstream(tmp, std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size())));
        if (ok) fs::rename(tmp, file, ec);
        // A folder that could not be created ends here too, since the file inside it cannot be
        // opened.
        if (!ok || ec)
            return finish(nullptr, NSError::errorWithDomain(ALAssetsLibraryErrorDomain, ALAssetsLibraryWriteFailedError,
                                                            "The photo could not be written"));
        auto url = PhotoLibraryFiles::assetURLForPath(file.string());
        finish(url ? NSURL::URLWithString(*url) : nullptr, nullptr);
    });
}

void ALAssetsLibrary::failWritesWith(const Ref<NSError>& error) {
    auto forced = Singletons::shared<WriteFailure>();
    std::lock_guard lock(forced->mutex);
    // Null lifts the failure and lets saves through again.
    forced->error = error;
}

void UIImageWriteToSavedPhotosAlbum(const Ref<UIImage>& image, std::function<void(const Ref<NSError>&)> completion) {
    // The temporary library object may go at once, as the queued work does not refer to it. A null
    // image is passed on and comes back as the invalid-data error.
    make<ALAssetsLibrary>()->writeImageToSavedPhotosAlbum(image, image ? image->imageOrientation : UIImageOrientationUp,
                                                          [completion](const Ref<NSURL>&, const Ref<NSError>& error) {
                                                              if (completion) completion(error);
                                                          });
}
