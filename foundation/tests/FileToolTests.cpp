/*
 * Checks the file, cache and upload helpers on real files and folders. The file tools answer at
 * once, and their return values tell a new or removed entry from one that was already in that
 * state. The cache tools clear in the background, so those tests set a flag or a number in the
 * callback and wait for it with runUntil. The upload test reads the permission bits back from the
 * file system.
 */
#include <gtest/gtest.h>

#include "foundation/common/VXCacheManagerTool.h"
#include "foundation/common/VXFileManagerTool.h"
#include "foundation/common/VXUploadFile.h"
#include "foundation/base/VXCFCacheManagerTool.h"
#include "foundation/base/VXCFFileManagerTool.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/net/ImageCache.h"
#include "platform/testing/PlatformTest.h"

#include <sys/stat.h>

namespace {

class FileToolTest : public PlatformTest {};

TEST_F(FileToolTest, CreateAndDeleteAnswerWhetherSomethingWasThere) {
    std::string path = VXFileManagerTool::docDir() + "/a.txt";
    EXPECT_TRUE(VXFileManagerTool::createFile("a.txt", path));
    EXPECT_TRUE(VXFileManagerTool::isFileExisted(std::nullopt, path));
    EXPECT_EQ(VXFileManagerTool::fileSizeAtPath(path), 0);
    ASSERT_TRUE(NSStringWriteToFile("kept", path, true));
    // A second creation answers false and must leave the text written in between untouched.
    EXPECT_FALSE(VXFileManagerTool::createFile("a.txt", path));
    EXPECT_EQ(NSStringWithContentsOfFile(path), "kept");
    // A file that cannot be made is not reported as made.
    EXPECT_FALSE(VXFileManagerTool::createFile("b.txt", VXFileManagerTool::docDir() + "/no/such/folder/b.txt"));
    EXPECT_TRUE(VXFileManagerTool::deleteFile("a.txt", path));
    EXPECT_FALSE(VXFileManagerTool::deleteFile("a.txt", path));
    // The parent folder x is made along with y. A folder that already exists answers false.
    EXPECT_TRUE(VXCFFileManagerTool::createDirectory(std::nullopt, VXCFFileManagerTool::docDir() + "/x/y"));
    EXPECT_FALSE(VXCFFileManagerTool::createDirectory(std::nullopt, VXCFFileManagerTool::docDir() + "/x/y"));
}

TEST_F(FileToolTest, ListingAndSizes) {
    // An empty path and a missing folder give no value, while an existing empty folder gives a
    // list of size 0. Callers can tell the cases apart.
    EXPECT_FALSE(VXFileManagerTool::filePathsWithDirPath(std::string()).has_value());
    EXPECT_FALSE(VXFileManagerTool::filePathsWithDirPath(VXFileManagerTool::docDir() + "/missing").has_value());
    std::string dir = VXFileManagerTool::docDir() + "/d";
    VXFileManagerTool::createDirectory(std::nullopt, dir + "/sub");
    EXPECT_EQ(VXFileManagerTool::filePathsWithDirPath(dir + "/sub")->size(), 0u);
    // 1048576 bytes are one MiB, the unit of folderSizeAtPath. The file lies one level down, so
    // reaching 1.0 proves that subfolders are counted.
    ASSERT_TRUE(NSDataWriteToFile(Bytes(1048576, 7), dir + "/sub/big", true));
    EXPECT_GE(VXFileManagerTool::folderSizeAtPath(dir), 1.0f);
    EXPECT_EQ(VXFileManagerTool::folderSizeAtPath(dir + "/none"), 0.0f);
    // Listing, unlike sizing, stays on one level: it names the folder sub but not the file in it.
    EXPECT_EQ(*VXFileManagerTool::filePathsWithDirPath(dir), std::vector<std::string>{dir + "/sub"});
    EXPECT_TRUE(VXFileManagerTool::deleteFilesWithDirPath(dir));
    // The contents are deleted but the folder stays; otherwise the listing would have no value
    // instead of an empty one.
    EXPECT_TRUE(VXFileManagerTool::filePathsWithDirPath(dir)->empty());
}

TEST_F(FileToolTest, FolderPaths) {
    EXPECT_TRUE(VXFileManagerTool::libPrefDir().ends_with("/Preference"));
    auto tool = make<VXCacheManagerTool>();
    // An empty name is turned down before any folder is made. The check for the folder has to come
    // before logStatisticsDirPath(), since asking for that path creates it.
    EXPECT_FALSE(tool->getLogStatisticsWithFileName(std::string()).has_value());
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(VXFileManagerTool::cachesDir() + "LogStatisticsDir"));
    std::string dir = tool->logStatisticsDirPath();
    EXPECT_EQ(dir, VXFileManagerTool::libraryDir() + "/CachesLogStatisticsDir");
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(dir));
    EXPECT_EQ(tool->getVideoFileSavePath("v.mp4"), VXFileManagerTool::tmpDir() + "Videos/v.mp4");
}

TEST_F(FileToolTest, ClearingRunsInTheBackgroundAndAnswersOnMain) {
    auto tool = make<VXCacheManagerTool>();
    ASSERT_TRUE(NSDataWriteToFile(Bytes(2048, 1), tool->getAudioFileSavePath("a.amr"), true));
    EXPECT_GT(tool->getCacheFileSize(), 0.0);
    bool done = false;
    tool->clearCacheWithSuccess([&] {
        EXPECT_TRUE(NSThread::isMainThread());
        done = true;
    });
    // The callback writes to a local variable on the main thread, so the test has to keep the main
    // loop turning until then. Reading the size earlier could still count the file.
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_EQ(tool->getCacheFileSize(), 0.0);

    // The name is joined without a separator, so tmpDir() has to end in a slash for the file to
    // land inside the folder.
    ASSERT_TRUE(NSDataWriteToFile(Bytes(10, 1), VXCFFileManagerTool::tmpDir() + "t.bin", true));
    auto cf = make<VXCFCacheManagerTool>();
    // A real size is never negative, so -1 marks that the answer has not arrived yet.
    double size = -1;
    cf->getCacheFileSize([&](double s) { size = s; });
    ASSERT_TRUE(runUntil([&] { return size >= 0; }));
    EXPECT_GT(size, 0.0);
    // Without the reset the next wait would end at once on the flag left by the first clearing.
    done = false;
    cf->clearCacheWithSuccess([&] { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(VXCFFileManagerTool::filePathsWithDirPath(VXCFFileManagerTool::tmpDir())->empty());
}

TEST_F(FileToolTest, TheCommonCacheToolCountsAndClearsTheImageCacheToo) {
    auto tool = make<VXCacheManagerTool>();
    auto images = ImageCache::sharedImageCache();
    // The last argument also stores the data on disk, which is what the later disk check relies
    // on.
    images->storeImageData(Bytes(1048576, 7), "k", true);
    EXPECT_GE(tool->getCacheFileSize(), 1.0);
    bool done = false;
    tool->clearCacheWithSuccess([&] { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_FALSE(images->imageDataFromMemoryCache("k"));
    // The memory copy is gone when the callback runs, but the disk copy may take longer, hence a
    // second wait before the size is measured.
    ASSERT_TRUE(runUntil([&] { return !images->diskImageExistsWithKey("k"); }));
    EXPECT_LT(tool->getCacheFileSize(), 0.01);
}

TEST_F(FileToolTest, BundleResourcesByNameTypeAndFolder) {
    VXFileManagerTool tool;
    EXPECT_TRUE(tool.pathForBundleResource("AppInfo", "plist"));
    EXPECT_TRUE(tool.pathForBundleResource("Root", "plist", "Settings.bundle"));
    // Root.plist is found when its folder is named and not from the top of the bundle: the search
    // does not descend by itself. A folder of ".." gives no path.
    EXPECT_FALSE(tool.pathForBundleResource("Root", "plist"));
    EXPECT_FALSE(tool.pathForBundleResource("settings", "json", ".."));
}

// Two uploads of the same stem get files of their own, in a folder only this user can enter.
TEST_F(FileToolTest, UploadFilesAreOwnPrivateAndRemovable) {
    auto first = VXUploadFile::write(Bytes{1, 2, 3}, "photo-uploads", "Image", ".jpg");
    auto second = VXUploadFile::write(Bytes{4, 5}, "photo-uploads", "Image", ".jpg");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(VXUploadFile::isPrivate(*first, "photo-uploads"));
    // The check ties the file to the named folder, so the same path fails under another name.
    EXPECT_FALSE(VXUploadFile::isPrivate(*first, "other"));
    EXPECT_EQ(NSDataWithContentsOfFile(*first), (Bytes{1, 2, 3}));
    struct stat st {};
    ASSERT_EQ(::stat(VXUploadFile::privateDirectory("photo-uploads").c_str(), &st), 0);
    // The folder's bits must be exactly 0700. For the file below, the mask 0077 demands that group
    // and others have no access and leaves the owner's bits open.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(first->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
    VXUploadFile::remove(*first);
    EXPECT_FALSE(NSDataWithContentsOfFile(*first));
    // Removing one upload must leave the other with the same stem in place.
    EXPECT_TRUE(NSDataWithContentsOfFile(*second));
}

}  // namespace
