#pragma once
// The audio codecs of the media pipeline: Speex (narrowband and wideband) and AAC.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The decoder types the engine adds to the jitter buffer's decoder table.
enum AudioDecoderType : int { kDecoderSpeexNarrow = 27, kDecoderSpeexWide = 28, kDecoderAac = 29 };

struct AudioCodecInfo {
    int payloadType;
    const char* name;
    int clockRate;
    int packetSize;  // samples per channel
    int channels;
    int bitrate;
    int decoderType;
};

// The rows this engine adds to the codec table.
const std::vector<AudioCodecInfo>& AudioCodecTable();
const AudioCodecInfo* AudioCodecByPayloadType(int payloadType);
// Name (any case) and clock rate; nullptr when there is no such row.
const AudioCodecInfo* AudioCodecByName(const std::string& name, int clockRate);
// The sample rate assumed for a decoder type: 8000, 16000, 48000; -1 for types not known.
int AudioDecoderSampleRate(int decoderType);

class AudioEncoder {
public:
    virtual ~AudioEncoder() = default;
    struct Result {
        std::vector<uint8_t> bytes;
        uint32_t timestamp = 0;
        int payloadType = 0;
        bool speech = false;
    };
    // One 10 ms block of 16-bit samples; the result is empty until a whole packet is ready.
    virtual Result encode(uint32_t rtpTimestamp, const int16_t* samples, size_t count) = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    virtual size_t maxEncodedBytes() const = 0;
};

class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;
    // Interleaved 16-bit samples appended to out; the number of samples per channel, or -1.
    virtual int decode(const uint8_t* data, size_t length, std::vector<int16_t>* out) = 0;
    // Fills frames of concealment; samples per channel produced.
    virtual int conceal(int frames, std::vector<int16_t>* out) = 0;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    virtual int frameSize() const = 0;
};

// "speex" at 8000 or 16000 Hz, "aac" at 48000 Hz (names in any case); nullptr for other names
// (logged).
std::unique_ptr<AudioEncoder> CreateSpeechEncoder(const std::string& name, int clockRate);
// AAC-LC on libavcodec's encoder for a codec row: stereo only (nullptr for other channel
// counts), rate capped at 48000 Hz. One access unit per result, stamped with the running
// sample count; the first comes once 2048 samples per channel are in (the encoder's delay).
std::unique_ptr<AudioEncoder> CreateAacEncoder(const AudioCodecInfo& info);
// By decoder type: 27 Speex narrowband, 28 Speex wideband, 29 AAC.
std::unique_ptr<AudioDecoder> CreateAudioDecoder(int decoderType);

// Narrowband streams decode as narrowband (160-sample frames), wideband as wideband.
std::unique_ptr<AudioDecoder> CreateSpeexDecoder(int clockRate);
// Configured from the stream's AudioSpecificConfig when one is given, else 48000 Hz stereo.
std::unique_ptr<AudioDecoder> CreateAacDecoder(const uint8_t* audioSpecificConfig, size_t length);
