// The sample pictures as the screens show them: served by the sandbox, decoded, and read where
// the screens put them (a 25-point corner, a three-up cell of a banner, a teacher's avatar).
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "platform/net/tests/NetTest.h"
#include "sandbox/SandboxPictures.h"

namespace fs = std::filesystem;

namespace {

// The extent of a picture's white ink (its words on a coloured fill).
struct Ink {
    // With right below left the extent is empty: right - left + 1 is 0 for a picture that could
    // not be decoded.
    int width = 0, height = 0, left = 0, right = -1;
};

Ink whiteInkOf(const std::string& png) {
    struct Reader {
        const std::string& data;
        size_t at = 0;
    } reader{png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            if (r->at + length > r->data.size()) return CAIRO_STATUS_READ_ERROR;
            std::copy_n(r->data.data() + r->at, length, out);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    Ink ink;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        ink.width = cairo_image_surface_get_width(s);
        ink.height = cairo_image_surface_get_height(s);
        // Starts past the last column so that the first white pixel lowers it; a picture without
        // white keeps left = width and right = -1.
        ink.left = ink.width;
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x) {
                // Rows are stride bytes apart, which may be more than width * 4. A pixel is one
                // native-endian word with red, green and blue in its low 24 bits, so the mask
                // below works on either byte order.
                uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                // Each channel must be at least 0xF0: 0xF8F4F1 counts, 0xFFFFE0 does not because
                // of its blue. Blended letter edges drop out, so the extent can be slightly
                // narrower than the word.
                if ((p & 0xF0F0F0) != 0xF0F0F0) continue;  // not white
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    }
    cairo_surface_destroy(s);
    return ink;
}

// Two parents up from this source file, then data, so the test reads the source tree and not a
// copy beside the binary.
fs::path dataFolder() { return fs::path(__FILE__).parent_path().parent_path() / "data"; }

class SamplePicturesTest : public NetTest {
protected:
    // A missing reply gives an empty string, which whiteInkOf turns into an all-zero size; the
    // failure is reported here, with the picture's name.
    std::string picture(const std::string& name) {
        HTTPRequest request;
        request.url = url("/pictures/" + name);
        auto r = send(request);
        EXPECT_TRUE(r && r->statusCode == 200) << name;
        return r ? r->text() : "";
    }
};

TEST_F(SamplePicturesTest, WordsStayReadableWhereTheScreensShowThePictures) {
    SandboxPictures::serve(sandbox);
    // A course's corner badge fills a 25-point square: a square picture, its word half its width.
    Ink hot = whiteInkOf(picture("badge/hot-corner.png"));
    EXPECT_EQ(hot.width, hot.height);
    EXPECT_GE(hot.right - hot.left + 1, hot.width / 2);

    // A banner filling a three-up cell (111 × 71 points) keeps its middle 63 %: the caption
    // lies there.
    for (const char* name : {"banner/spring-math.png", "banner/english-trial.png", "banner/piano-teacher.png",
                             "banner/exam-sprint.png", "banner/gaokao-sprint.png"}) {
        SCOPED_TRACE(name);
        Ink caption = whiteInkOf(picture(name));
        // Stops before the division below when the picture has no white or was not decoded.
        ASSERT_GT(caption.right, caption.left);
        // The share of the width left when the picture fills the cell by height and its sides are
        // cut evenly. At 750 by 300 it would be 1.563 * 300 / 750 = 0.625, so the caption would
        // have to lie between about 140 and 610.
        const double kept = 111.0 / 71.0 * caption.height / caption.width;
        const double from = caption.width * (1 - kept) / 2, to = caption.width - from;
        EXPECT_GE(caption.left, from);
        EXPECT_LE(caption.right, to);
    }
}

// A teacher of the sample data wears the avatar that carries the teacher's family name, so no
// two teachers share a face.
TEST_F(SamplePicturesTest, EveryTeacherWearsTheAvatarOfTheirName) {
    std::map<std::string, std::string> letterOf;  // "teacher-03" -> "张"
    std::ifstream table(dataFolder() / "pictures.txt");
    // The raw string needs its own delimiter because the pattern itself contains a parenthesis
    // followed by a quote.
    static const std::regex row(R"re(^avatar/(teacher-\d\d)\.png\s.*text="([^"]+)")re");
    for (std::string line; std::getline(table, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row)) letterOf[m[1].str()] = m[2].str();
    }
    // Without this an unreadable table would let the comparisons below pass, as faces missing from
    // it are not compared.
    ASSERT_GE(letterOf.size(), 10u);

    static const std::regex avatar(R"re(avatar/(teacher-\d\d)\.png)re");
    long checked = 0;
    std::string wrong;
    // A std::function so that the lambda can call itself. Each object is judged by itself, the
    // avatar found among its own strings against its own name fields, before its children are
    // walked.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j, const std::string& file) {
        if (j.is_array())
            for (const auto& v : j) walk(v, file);
        if (!j.is_object()) return;
        std::string face;
        for (const auto& [key, v] : j.items()) {
            std::smatch m;
            std::string text = v.is_string() ? v.get<std::string>() : "";
            if (std::regex_search(text, m, avatar)) face = m[1].str();
        }
        for (const char* key : {"name", "user_name", "teacher_name", "display_name"}) {
            auto it = j.find(key);
            if (face.empty() || it == j.end() || !it->is_string()) continue;
            const std::string name = it->get<std::string>();
            const std::string suffix = "老师";
            // Sizes are in bytes: 张老师 has 9 in UTF-8 and its suffix 6, so the tail is compared
            // from offset 3. Names without the suffix, or made of it alone, are skipped.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            ++checked;
            // Compares as many leading bytes as the table's text has. With 张 for teacher-03, 张老师
            // passes and 李老师 adds a line to the report.
            if (letterOf.count(face) && name.compare(0, letterOf[face].size(), letterOf[face]) != 0)
                wrong += file + ": " + name + " wears " + face + " (" + letterOf[face] + ")\n";
        }
        for (const auto& [key, v] : j.items()) walk(v, file);
    };
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, a file that does not parse gives a discarded value and is passed
        // over.
        auto j = nlohmann::json::parse(text.str(), nullptr, false);
        if (!j.is_discarded()) walk(j, fs::relative(entry.path(), dataFolder()).string());
    }
    // Proves that the walk met teachers at all; an empty report alone would also come from finding
    // none.
    EXPECT_GT(checked, 10);
    EXPECT_EQ(wrong, "");
}

}  // namespace
