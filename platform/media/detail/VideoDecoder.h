#pragma once
// Reads a video (file or HTTP URL) and gives the frame shown at a time, as pixels the
// renderer draws. Used on one worker thread at a time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct UIImageBitmap;

class VideoDecoder {
public:
    struct Info {
        double duration = 0;  // seconds; 0 when the container does not say
        int width = 0, height = 0;
    };
    struct Frame {
        std::shared_ptr<const UIImageBitmap> bitmap;  // null past the last readable frame
        double decodedUpTo = 0;                       // seconds of the file decoded so far
        bool brokeOff = false;                        // reading ended well before the duration
    };

    // Nothing, with `error` set, when the URL does not open as a video. Reading stops soon
    // after `cancelled` becomes true (its owner went away), however slow the server.
    // `transferred`, when given, follows the bytes read from the source (a playlist's segments
    // included), updated on the reading thread.
    static std::unique_ptr<VideoDecoder> open(const std::string& url, std::string* error,
                                              std::shared_ptr<const std::atomic<bool>> cancelled,
                                              std::shared_ptr<std::atomic<int64_t>> transferred = nullptr);
    ~VideoDecoder();
    const Info& info() const;
    Frame frameAt(double seconds);
    // Runs on the reading thread when a read has waited on its source this long: the input
    // ran dry before its end (a slow or silent server). Once per such read.
    static constexpr double kStarvedAfter = 1.0;  // seconds of real time
    void setStarvedHandler(std::function<void()> handler);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
