/*
 * Checks how a document interaction controller offers a local file to other apps. The test writes
 * a small file to a temporary folder, presents the options menu for it and reads the offer back
 * from the static offers() list, then tries four cases that must be refused. That list outlives a
 * single controller, so the test empties it first and compares its size at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/uikit/controllers/UIDocumentInteractionController.h"

TEST(DocumentInteraction, OffersAnExistingLocalFileByItsNameAndLeavesItAsItIs) {
    UIDocumentInteractionController::offers().clear();
    const auto folder = std::filesystem::temp_directory_path() / "doc-interaction-test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "3f2a.pdf";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the controller looks at the file.
    std::ofstream(file) << "%PDF-1.4";
    // Starts without an execute bit, so the later check can tell whether presenting the menu added
    // one.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto view = make<UIView>(CGRect{0, 0, 320, 480});

    auto controller = UIDocumentInteractionController::interactionControllerWithURL(NSURL::fileURLWithPath(file.string()));
    EXPECT_EQ(controller->name(), "3f2a.pdf");
    ASSERT_TRUE(controller->presentOptionsMenuFromRect_inView_animated({0, 0, 320, 480}, view, true));
    EXPECT_TRUE(controller->isMenuShown());
    ASSERT_EQ(UIDocumentInteractionController::offers().size(), 1u);
    EXPECT_EQ(UIDocumentInteractionController::offers()[0].path, file.string());
    EXPECT_EQ(UIDocumentInteractionController::offers()[0].name, "3f2a.pdf");
    // Handing over never makes the file executable.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_exec, std::filesystem::perms::none);

    // A missing file, a web address or no view: no menu.
    const struct {
        // The last row reuses the file accepted above, so the null view alone must cause that
        // refusal.
        Ref<NSURL> url;
        Ref<UIView> in;
    } refused[] = {{NSURL::fileURLWithPath((folder / "missing.pdf").string()), view},
                   {NSURL::URLWithString("http://example.com/a.pdf"), view},
                   {NSURL::fileURLWithPath(folder.string()), view},
                   {NSURL::fileURLWithPath(file.string()), nullptr}};
    for (const auto& r : refused)
        EXPECT_FALSE(
            UIDocumentInteractionController::interactionControllerWithURL(r.url)->presentOptionsMenuFromRect_inView_animated(
                {0, 0, 1, 1}, r.in, false));
    EXPECT_EQ(UIDocumentInteractionController::offers().size(), 1u);
    std::filesystem::remove_all(folder);
}
