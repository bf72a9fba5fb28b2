// The teacher's photos: the album page against the sandbox (grid, browser addresses,
// failure and reload) and the display-only photo section.
#include "findteacher/Teacher/TeacherAlbumViewController.h"
#include "findteacher/Teacher/TeacherPhotoSectionView.h"
#include "findteacher/Teacher/TeacherViewController.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "media/MediaScreens.h"
#include "media/PictureBrowser/VXPictueBrowser.h"
#include "media/PictureBrowser/VXPicture.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"

namespace {

// Tests how a teacher's photos are fetched, laid out and handed to the picture browser, and how
// the smaller strip shows a few of them. An album test first installs the server's reply, then
// opens the page, which sends its request after a delay, and polls until the data or the failure
// view appears. The page also acts as the browser's data source, so the tests call those methods
// directly. The strip needs no server: it is given models and read back at once.
class TeacherAlbumTest : public FindTeacherTest {
protected:
    Ref<TeacherAlbumViewController> open() {
        auto page = make<TeacherAlbumViewController>();
        page->setTeacherNum(std::string("80001"));
        navigation = make<UINavigationController>(page);
        showWindow(navigation);
        layout();
        // The page holds its fetch back for this long, so without the step the wait for a request
        // below would start too early.
        advance(TeacherAlbumViewController::kFetchDelay);
        EXPECT_TRUE(waitForRequests(kPath));
        return page;
    }
    void reply(const Json& body) {
        std::string text = body.dump();
        // The handler outlives this call, so it keeps its own copy of the text. Installing a new
        // reply replaces the one the path had.
        server.route("POST", kPath, [text](const SandboxRequest&) { return SandboxReply::json(text); });
    }
    static constexpr const char* kPath = "/teacher/showPhotos";
    Ref<UINavigationController> navigation;
};

// Gives an empty string both for a missing picture and for one without an address, so tests can
// compare either case without a null check.
std::string urlOf(const Ref<VXPicture>& p) { return p && p->photoURL() ? p->photoURL()->absoluteString() : ""; }

TEST_F(TeacherAlbumTest, ThreePhotosFillTheFirstRowAndTheThirdOpensTheBrowserOnItself) {
    const std::string a = server.baseURL() + "/pictures/photo/classroom.png";
    const std::string c = server.baseURL() + "/pictures/photo/lesson.png";
    // The second photo has an id but no img, which puts a gap in the middle of the lists checked
    // below.
    reply({{"code", 1}, {"result", {{"photos", {{{"id", "1"}, {"img", a}}, {{"id", "2"}}, {{"id", "3"}, {"img", c}}}}}}});
    auto page = open();
    ASSERT_TRUE(runUntil([&] { return page->data.size() == 3; }));
    EXPECT_EQ(server.requests(kPath).at(0).field("user_id"), "80001");
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "相册");
    auto grid = page->collectionView;
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->numberOfItemsInSection(0), 3);
    // The grid starts below the 64 points at the top and takes the remaining 603.
    EXPECT_EQ(grid->frame(), (CGRect{{0, 64}, {375, 667 - 64}}));
    // Square items of (375 − 10) / 4, all three in the first row, in order.
    const double side = float(365 * 0.25);
    double lastX = -1;
    for (long i = 0; i < 3; ++i) {
        auto item = grid->layoutAttributesForItemAtIndexPath(NSIndexPath::indexPathForItem(i, 0));
        ASSERT_TRUE(item) << i;
        EXPECT_EQ(item->frame.origin.y, 10) << i;
        // Starting from -1, a strictly growing x shows that the items stand left to right in data
        // order.
        EXPECT_GT(item->frame.origin.x, lastX) << i;
        lastX = item->frame.origin.x;
        EXPECT_NEAR(item->frame.size.width, side, 1e-9) << i;
    }
    // Indices stay parallel: the photo without a picture keeps its place with no address.
    ASSERT_EQ(page->photos.size(), 3u);
    // The full picture is asked for at 750 × 1334, which is 375 × 667 at scale 2, while the thumb
    // is asked for at 160 × 160.
    EXPECT_EQ(urlOf(page->photos[0]), a + "@0e_750w_1334h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(urlOf(page->photos[1]), "");
    EXPECT_EQ(urlOf(page->photos[2]), c + "@0e_750w_1334h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(urlOf(page->thumbs[2]), c + "@0e_160w_160h_1c_0i_1o_90Q_1x.png");

    // The browser through the media library's own registration.
    registerMediaScreens(nullptr);
    page->collectionView_didSelectItemAtIndexPath(grid, NSIndexPath::indexPathForItem(2, 0));
    runUntilIdle();
    auto browser = std::dynamic_pointer_cast<VXPictueBrowser>(page->browser);
    ASSERT_TRUE(browser);
    // The browser opens on the tapped item. If the photo without an address had been dropped, the
    // third item would sit at index 1.
    EXPECT_EQ(browser->currentIndex(), 2u);
    EXPECT_EQ(page->photoBrowser_photoAtIndex(browser, 2), page->photos[2]);
    // With three photos, 3 is the first index out of range, and both lookups answer null for it.
    EXPECT_FALSE(page->photoBrowser_photoAtIndex(browser, 3));
    EXPECT_FALSE(page->photoBrowser_thumbPhotoAtIndex(browser, 3));
    EXPECT_EQ(page->numberOfPhotosInPhotoBrowser(browser), 3u);
    page->photoBrowserDidFinishModalPresentation(browser);
    advance(1);
}

TEST_F(TeacherAlbumTest, ABadReplyOrATransportFailureOffersAReload) {
    struct Case {
        const char* name;
        SandboxFault fault;
        Json body;
    };
    SandboxFault down;
    down.status = 500;
    down.times = 1;
    SandboxFault none;
    // A count of 0 marks the case that needs no fault, and the loop then skips setFault for it.
    none.times = 0;
    // The first case fails through the reply's own code. The second has a good reply behind the
    // fault, so the status 500 alone brings up the failure view.
    for (const Case& c : {Case{"code 0", none, {{"code", 0}, {"result", Json::object()}, {"message", "失败"}}},
                          Case{"transport", down, {{"code", 1}, {"result", {{"photos", Json::array()}}}}}}) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.clearFaults();
        reply(c.body);
        if (c.fault.times != 0) server.setFault("POST", kPath, c.fault);
        auto page = open();
        ASSERT_TRUE(runUntil([&] { return !LoadFailedView::allHUDsForView(page->collectionView).empty(); }));
        // The good reply must be in place and the fault cleared before the tap, because the reload
        // sends its request again.
        reply({{"code", 1},
               {"result", {{"photos", {{{"id", "1"}, {"img", server.baseURL() + "/pictures/photo/classroom.png"}}}}}}});
        server.clearFaults();
        tap(LoadFailedView::allHUDsForView(page->collectionView).front()->reloadButton());
        ASSERT_TRUE(runUntil([&] { return page->data.size() == 1; }));
        // The failure view has to leave once the reload succeeds, or it would go on covering the
        // grid.
        EXPECT_TRUE(LoadFailedView::allHUDsForView(page->collectionView).empty());
    }
}

TEST_F(TeacherAlbumTest, ThePhotoSectionShowsAtMostFourPhotosEvenlySpaced) {
    auto section = make<TeacherPhotoSectionView>(CGRect{{0, 0}, {375, 174}});
    auto strip = section->photoCollectionView;
    EXPECT_DOUBLE_EQ(strip->insert.left, 19);
    Json photos = Json::array();
    for (int i = 0; i < 7; ++i) photos.push_back({{"id", std::to_string(i)}, {"img", "http://img.example/" + std::to_string(i)}});
    section->setData(TeacherModel::initWithDictionary({{"number", "1"}, {"photos", photos}}));
    // Of the seven photos the first four are kept in order, so index 3 holds photo 3.
    ASSERT_EQ(strip->data().size(), 4u);
    EXPECT_EQ(strip->data()[3]->img, "http://img.example/3");
    EXPECT_TRUE(strip->nullLabel()->isHidden());
    // The strip's suffix begins with 1e where the album's begins with 0e, so the two addresses are
    // not interchangeable.
    EXPECT_EQ(PhotoCollectionView::stripThumbURL(strip->data()[0]), "http://img.example/0@1e_160w_160h_1c_0i_1o_90Q_1x.png");
    // A model without photos counts as an empty list: the strip is cleared and its label appears.
    section->setData(TeacherModel::initWithDictionary({{"number", "2"}}));
    EXPECT_TRUE(strip->data().empty());
    EXPECT_FALSE(strip->nullLabel()->isHidden());
    EXPECT_EQ(strip->nullLabel()->text(), "暂无照片");
    // Nothing given keeps what the strip shows.
    strip->setData(std::vector<Ref<PhotoModel>>{PhotoModel::initWithDictionary({{"id", "9"}})});
    // nullopt means no news and changes nothing, unlike the empty list above, which clears the
    // strip.
    strip->setData(std::nullopt);
    EXPECT_EQ(strip->data().size(), 1u);
}

}  // namespace
