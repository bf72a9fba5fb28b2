/*
 * Answers picture requests that carry a resize suffix, as middleware on the sandbox server. A
 * request path is first split into name and size by parse(), which recognises three suffix forms;
 * the size is recorded, the name is checked against the folder, and the picture is then scaled and
 * cut with cairo. Paths that don't parse are passed on. The record sits in a shared state held by
 * both the middleware and this object, and its mutex guards it between server threads and the
 * test.
 */
#include "sandbox/SandboxPictureResizer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Larger asks are refused: the sandbox never allocates a picture a client could not show.
constexpr int kMaxSide = 4096;

// Cairo hands the PNG over in pieces, so each is appended to the string passed as closure.
cairo_status_t appendPNG(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The picture scaled to cover width × height, centred and cut to it; none when it is no PNG.
std::optional<std::string> scaledPNG(const std::string& file, int width, int height) {
    cairo_surface_t* source = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed read through the surface's status and still returns an object, which
    // has to be released on this path too.
    if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(source);
        return std::nullopt;
    }
    double w0 = cairo_image_surface_get_width(source), h0 = cairo_image_surface_get_height(source);
    if (width == 0 && height == 0) {
        width = static_cast<int>(w0);
        height = static_cast<int>(h0);
    } else if (width == 0) {
        // The open side follows the proportions: a 400 × 300 picture asked for at height 150
        // becomes 200 wide. The lower bound of 1 keeps a very thin picture from rounding to
        // nothing.
        width = std::max(1, static_cast<int>(std::lround(w0 * height / h0)));
    } else if (height == 0) {
        height = std::max(1, static_cast<int>(std::lround(h0 * width / w0)));
    }
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(target);
    // The larger ratio fills both sides. For 400 × 300 into 100 × 100 the ratios are 0.25 and
    // 0.33, so 0.33 is used and the picture becomes about 133 × 100.
    double scale = std::max(width / w0, height / h0);
    // Half the overhang is moved out on either side, about -16.7 across in that example. This
    // comes before the scaling so that the shift is in target pixels.
    cairo_translate(cr, (width - w0 * scale) / 2, (height - h0 * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_status_t status = cairo_surface_write_to_png_stream(target, appendPNG, &png);
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    if (status != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return png;
}

}  // namespace

bool SandboxPictureResizer::parse(const std::string& path, const std::string& prefix, Asked* out) {
    // With the closing slash a prefix matches whole path parts: "/pictures" does not take
    // "/picturesque/a.png".
    std::string p = prefix.empty() || prefix.back() != '/' ? prefix + "/" : prefix;
    if (path.rfind(p, 0) != 0) return false;
    static const std::regex suffix(R"(^(.+)@([01])e_(\d{1,6})w_(\d{1,6})h_1c_0i_1o_90Q_1x\.png$)");
    // The article covers' form: width and height first, cropped to fill ("1e").
    static const std::regex cover(R"(^(.+)@(\d{1,6})w_(\d{1,6})h_2x_70Q_0i_1e_1c_1wh_1pr\.png$)");
    // The kit's form: size, "1o", the screen scale, and "_1e_1c" when cropped to fill.
    static const std::regex kit(R"(^(.+)@(\d{1,6})w_(\d{1,6})h_1o(?:_[1-3]x)?(_1e_1c)?\.png$)");
    std::smatch m;
    std::string rest = path.substr(p.size());
    // The forms exclude one another, so the order of the attempts doesn't change the result. Six
    // digits at most keep the conversions to int in range.
    if (std::regex_match(rest, m, kit)) {
        out->name = m[1];
        // In this form cropping is an optional ending, so its presence decides the edge value.
        out->edge = m[4].matched ? 1 : 0;
        out->width = std::stoi(m[2]);
        out->height = std::stoi(m[3]);
        return true;
    }
    if (std::regex_match(rest, m, suffix)) {
        out->name = m[1];
        out->edge = std::stoi(m[2]);
        out->width = std::stoi(m[3]);
        out->height = std::stoi(m[4]);
        return true;
    }
    if (!std::regex_match(rest, m, cover)) return false;
    out->name = m[1];
    out->edge = 1;
    out->width = std::stoi(m[2]);
    out->height = std::stoi(m[3]);
    return true;
}

SandboxPictureResizer::SandboxPictureResizer(SandboxServer& server, std::string prefix, std::string directory)
    : state_(std::make_shared<State>()) {
    state_->prefix = std::move(prefix);
    state_->directory = std::move(directory);
    server.use([state = state_](const SandboxRequest& r) -> std::optional<SandboxReply> {
        Asked asked;
        if ((r.method != "GET" && r.method != "HEAD") || !parse(r.path, state->prefix, &asked)) return std::nullopt;
        {
            // Recorded before the checks below, so sizes that end in an error are listed too. The
            // lock covers just this step, and drawing runs without it.
            std::lock_guard lock(state->mutex);
            state->asked.push_back(asked);
        }
        // Normalising first exposes a way out of the folder: "a/../../b" becomes "../b", which the
        // next check answers with 404.
        fs::path rel = fs::path(asked.name).lexically_normal();
        // Only pictures inside the folder are answered.
        if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") return SandboxReply{404, "text/plain", "not found", {}};
        if (asked.width > kMaxSide || asked.height > kMaxSide) return SandboxReply{400, "text/plain", "too large", {}};
        fs::path file = fs::path(state->directory) / rel;
        if (!fs::is_regular_file(file)) return SandboxReply{404, "text/plain", "not found", {}};
        auto png = scaledPNG(file.string(), asked.width, asked.height);
        if (!png) return SandboxReply{415, "text/plain", "not a PNG picture", {}};
        return SandboxReply{200, "image/png", *png, {}};
    });
}

std::vector<SandboxPictureResizer::Asked> SandboxPictureResizer::asked() const {
    std::lock_guard lock(state_->mutex);
    return state_->asked;
}

void SandboxPictureResizer::clear() {
    std::lock_guard lock(state_->mutex);
    state_->asked.clear();
}
