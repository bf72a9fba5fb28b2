/*
 * Requests pictures from a sandbox server with resizing suffixes in their paths and measures the
 * PNGs that come back, so that status, pixel size and the resizer's own record are checked
 * together. The fixture draws one small source picture, mounts its folder as static files and sets
 * a resizer on the same prefix. Bodies are decoded in memory through cairo. The last test repeats
 * the round trip with the sample pictures on a server of its own.
 */
#include <cairo.h>

#include <algorithm>
#include <filesystem>

#include "platform/net/tests/NetTest.h"
#include "sandbox/SandboxPictureResizer.h"
#include "sandbox/SandboxPictures.h"

namespace {

cairo_status_t readFrom(void* closure, unsigned char* data, unsigned int length) {
    auto* in = static_cast<std::pair<const std::string*, size_t>*>(closure);
    // An empty or cut-off body fails here on the first read past its end; cairo then hands back a
    // surface in an error state, and pngSize keeps (0, 0).
    if (in->second + length > in->first->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(in->first->data() + in->second, length, data);
    in->second += length;
    return CAIRO_STATUS_SUCCESS;
}

// Width and height of a PNG body; (0, 0) when it is none.
std::pair<int, int> pngSize(const std::string& body) {
    std::pair<const std::string*, size_t> in{&body, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readFrom, &in);
    std::pair<int, int> size{0, 0};
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return size;
}

class PictureResizerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        folder = home() + "/pictures";
        std::filesystem::create_directories(folder + "/banners");
        // Twice as wide as high, so a derived side can be told apart: 100w with 0h must give 100 *
        // 20 / 40 = 50. The pixels stay blank because only the size is measured.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
        cairo_surface_write_to_png(s, (folder + "/banners/spring.png").c_str());
        cairo_surface_destroy(s);
        sandbox.serveStatic("/pictures", folder);
        resizer = std::make_unique<SandboxPictureResizer>(sandbox, "/pictures", folder);
    }
    HTTPResponse get(const std::string& path) {
        HTTPRequest request;
        request.url = url(path);
        auto response = send(request);
        // EXPECT, since ASSERT cannot be used in a function that returns a value; without a
        // response the caller goes on with a default one.
        EXPECT_TRUE(response);
        return response.value_or(HTTPResponse{});
    }
    std::string folder;
    std::unique_ptr<SandboxPictureResizer> resizer;
};

TEST_F(PictureResizerTest, SuffixFormsAnswerTheAskedPixelsAndAreRecorded) {
    struct Case {
        std::string path;
        int status;
        std::pair<int, int> size;
    };
    // A zero side follows from the other, two zeros keep the source's 40 by 20, and two given
    // sides are met exactly even when the proportions differ. The first two rows must stay first,
    // as asked[0] and asked[1] are compared with them.
    std::vector<Case> cases = {
        {"/pictures/banners/spring.png@1e_1280w_600h_1c_0i_1o_90Q_1x.png", 200, {1280, 600}},
        {"/pictures/banners/spring.png@0e_80w_60h_1c_0i_1o_90Q_1x.png", 200, {80, 60}},
        {"/pictures/banners/spring.png@0e_0w_0h_1c_0i_1o_90Q_1x.png", 200, {40, 20}},
        {"/pictures/banners/spring.png@0e_100w_0h_1c_0i_1o_90Q_1x.png", 200, {100, 50}},
        {"/pictures/banners/spring.png@188w_122h_2x_70Q_0i_1e_1c_1wh_1pr.png", 200, {188, 122}},  // article cover
        {"/pictures/banners/spring.png@120w_90h_1o_2x.png", 200, {120, 90}},                      // the kit's form
        {"/pictures/banners/spring.png@60w_60h_1o_2x_1e_1c.png", 200, {60, 60}},                  // the kit's, cropped
        {"/pictures/banners/spring.png", 200, {40, 20}},                                          // no suffix: the static file
        {"/pictures/banners/none.png@0e_10w_10h_1c_0i_1o_90Q_1x.png", 404, {0, 0}},
        {"/pictures/../secret.png@0e_10w_10h_1c_0i_1o_90Q_1x.png", 404, {0, 0}},
        {"/pictures/banners/spring.png@0e_9000w_10h_1c_0i_1o_90Q_1x.png", 400, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = get(c.path);
        EXPECT_EQ(reply.statusCode, c.status);
        EXPECT_EQ(pngSize(std::string(reply.body.begin(), reply.body.end())), c.size);
    }
    auto asked = resizer->asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], (SandboxPictureResizer::Asked{"banners/spring.png", 1, 1280, 600}));
    EXPECT_EQ(asked[1], (SandboxPictureResizer::Asked{"banners/spring.png", 0, 80, 60}));
    long spring = std::count_if(asked.begin(), asked.end(), [](const auto& a) { return a.name == "banners/spring.png"; });
    // The seven suffix forms answered with 200 and the 9000w one refused with 400 make 8, so a
    // refused size is recorded too.
    EXPECT_EQ(spring, 8) << "every suffix form is recorded, the plain path is not";
}

// The served picture folder answers the suffix forms too, as the image service does.
TEST_F(PictureResizerTest, TheSandboxPicturesAnswerTheSuffixForms) {
    SandboxServer server;
    ASSERT_NE(server.start(), 0);
    auto pictures = SandboxPictures::serve(server);
    HTTPRequest request;
    request.url = SandboxPictures::url(server, "banner/spring-math.png@1e_1280w_600h_1c_0i_1o_90Q_1x.png");
    auto reply = send(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->statusCode, 200);
    EXPECT_EQ(pngSize(std::string(reply->body.begin(), reply->body.end())), (std::pair<int, int>{1280, 600}));
    EXPECT_EQ(pictures.asked(), (std::vector<SandboxPictureResizer::Asked>{{"banner/spring-math.png", 1, 1280, 600}}));
    Singletons::resetAll();
    server.stop();
}

}  // namespace
