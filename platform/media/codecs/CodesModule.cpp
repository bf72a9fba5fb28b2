// The codes module: the only code that links zxing, whose reader it wraps in the plain function
// of its table.
#include "platform/media/codecs/CodeFunctions.h"

// Has to come before the zxing header, where it makes result.text() a std::string, the type of
// `found->text`.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace {
struct ZXingFormat {
    CodeFunctions::Format ours;
    ZXing::BarcodeFormat theirs;
};
// Used in both directions: from the caller's bits to zxing's formats, and from the format found
// back to a bit. A new kind of code needs a row here.
constexpr ZXingFormat kZXingFormats[] = {
    {CodeFunctions::QRCode, ZXing::BarcodeFormat::QRCode},
    {CodeFunctions::EAN13, ZXing::BarcodeFormat::EAN13},
    {CodeFunctions::EAN8, ZXing::BarcodeFormat::EAN8},
    {CodeFunctions::Code128, ZXing::BarcodeFormat::Code128},
};

bool readCode(const uint8_t* luminance, int width, int height, unsigned formats, CodeFunctions::Found* found) {
    ZXing::BarcodeFormats wanted;
    for (const auto& f : kZXingFormats)
        if (formats & f.ours) wanted |= f.theirs;
    // An empty set would mean every format to zxing, so a request without a known bit ends here.
    if (wanted.empty() || !luminance || width <= 0 || height <= 0 || !found) return false;
    // No row stride is given, so the rows must follow each other without padding.
    ZXing::ImageView view(luminance, width, height, ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(wanted);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return false;
    const ZXingFormat* format = nullptr;
    for (const auto& f : kZXingFormats)
        if (f.theirs == result.format()) format = &f;
    // `found` is written only after this last check, so a false return leaves it as it was.
    if (!format) return false;
    found->format = format->ours;
    found->text = result.text();
    auto pos = result.position();
    int corner = 0;
    for (const auto& p : {pos.topLeft(), pos.topRight(), pos.bottomRight(), pos.bottomLeft()}) {
        found->corners[corner][0] = double(p.x);
        found->corners[corner][1] = double(p.y);
        ++corner;
    }
    return true;
}

constexpr CodeFunctions kCodeFunctions{readCode};
}  // namespace

// The entry returns a plain void*, hence the cast; CodeFunctions::opened() turns it back into a
// pointer to const.
extern "C" __attribute__((visibility("default"))) void* QUORVEL_CODES_ENTRY() {
    return const_cast<CodeFunctions*>(&kCodeFunctions);
}
