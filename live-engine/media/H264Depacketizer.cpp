/*
 * Rebuilds H.264 pictures from RTP payloads as Annex-B data. push sorts each payload by its form
 * and appends its NAL units to the current picture, which ends at the marker, at a new timestamp
 * or on flush. Damage found on the way only sets a flag; finish then reports a loss instead of
 * delivering the picture.
 */
#include "live-engine/media/H264Depacketizer.h"

namespace {
const uint8_t kStartCode[4] = {0, 0, 0, 1};
}

void H264Depacketizer::appendNal(const uint8_t* nal, size_t length) {
    if (length == 0) return;
    // The 4 counts the start code, so the limit covers what is really stored.
    if (current_.data.size() + length + 4 > kMaxFrameBytes) {
        broken_ = true;
        return;
    }
    const uint8_t type = nal[0] & 0x1F;
    // An IDR slice (5) or a sequence parameter set (7) marks a key frame.
    if (type == 5 || type == 7) current_.keyFrame = true;
    current_.data.insert(current_.data.end(), kStartCode, kStartCode + 4);
    current_.data.insert(current_.data.end(), nal, nal + length);
}

void H264Depacketizer::finish() {
    if (!haveFrame_) return;
    if (!broken_ && !current_.data.empty()) {
        ++framesOut_;
        if (onFrame) onFrame(current_);
    } else {
        ++framesDropped_;
        if (onPictureLoss) onPictureLoss();
    }
    // Clears the fragment state too, so a fragment cannot continue into the next picture.
    current_ = EncodedFrame();
    haveFrame_ = false;
    broken_ = false;
    inFragment_ = false;
}

void H264Depacketizer::flush() { finish(); }

bool H264Depacketizer::push(const uint8_t* p, size_t n, uint16_t sequence, uint32_t timestamp, bool marker) {
    // Closes the previous picture when its marker packet never came.
    if (haveFrame_ && timestamp != current_.timestamp) finish();
    // The 16-bit cast lets 65535 be followed by 0 without counting as a gap.
    if (haveSequence_ && uint16_t(lastSequence_ + 1) != sequence && haveFrame_) broken_ = true;
    haveSequence_ = true;
    lastSequence_ = sequence;
    if (!haveFrame_) {
        haveFrame_ = true;
        current_.timestamp = timestamp;
    }
    bool ok = true;
    if (n < 1) {
        ok = false;
    } else {
        const uint8_t type = p[0] & 0x1F;
        if (n >= 4 && p[0] == 0 && p[1] == 0 && (p[2] == 1 || (p[2] == 0 && p[3] == 1))) {
            // Already Annex-B.
            if (current_.data.size() + n > kMaxFrameBytes) broken_ = true;
            else current_.data.insert(current_.data.end(), p, p + n);
            // Looking for three-byte codes also finds four-byte ones, which end in the same bytes.
            for (size_t i = 0; i + 3 < n; ++i)
                if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && ((p[i + 3] & 0x1F) == 5 || (p[i + 3] & 0x1F) == 7))
                    current_.keyFrame = true;
        } else if (type >= 1 && type <= 23) {
            appendNal(p, n);
        } else if (type == 24) {  // STAP-A
            size_t pos = 1;
            while (pos < n) {
                if (pos + 2 > n) {
                    ok = false;
                    break;
                }
                // Big-endian size before each unit: bytes 01 02 mean 258.
                size_t len = size_t(p[pos]) << 8 | p[pos + 1];
                pos += 2;
                if (len == 0 || pos + len > n) {
                    ok = false;
                    break;
                }
                appendNal(p + pos, len);
                pos += len;
            }
        } else if (type == 28) {  // FU-A
            if (n < 2) {
                ok = false;
            } else {
                const bool start = p[1] & 0x80;
                // Restores the NAL header split over two bytes: 0x7C and 0x85 give 0x65, an IDR
                // slice.
                const uint8_t header = uint8_t((p[0] & 0xE0) | (p[1] & 0x1F));
                if (start) {
                    appendNal(&header, 1);
                    inFragment_ = true;
                } else if (!inFragment_) {
                    // A middle or end fragment without its start has no header to attach to.
                    ok = false;
                }
                if (ok) {
                    if (current_.data.size() + n > kMaxFrameBytes) broken_ = true;
                    else current_.data.insert(current_.data.end(), p + 2, p + n);
                }
                if (p[1] & 0x40) inFragment_ = false;
            }
        } else {
            ok = false;
        }
    }
    // A malformed payload spoils the whole picture, though units already appended stay until
    // finish discards them.
    if (!ok) broken_ = true;
    if (marker) finish();
    return ok;
}
