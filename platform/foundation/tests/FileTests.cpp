/*
 * Runs the file manager, the whole-file reads and writes, the main bundle, the log and the textual
 * form of bytes, nearly all against real files in the test's home. The fixture builds paths below
 * the Documents folder and lists folders in sorted order. A typical test builds a small tree, acts
 * on it and checks both the result returned and what is on disk afterwards, also when a call is
 * refused. Some state belongs to the whole process and is restored or measured relative to its
 * start: the umask, the log's file and the count of atomic writes.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/NSData.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

namespace fs = std::filesystem;

class FileTest : public PlatformTest {
protected:
    Ref<NSFileManager> fm = NSFileManager::defaultManager();
    // An empty argument gives the Documents folder itself with a trailing slash, which some tests
    // use on purpose.
    std::string path(const std::string& relative) const { return home() + "/Documents/" + relative; }
    // Folders list their entries in no fixed order, hence the sort. A folder that cannot be read
    // looks like an empty one here, so tests that need the difference ask the file manager
    // directly.
    std::vector<std::string> listing(const std::string& folder) const {
        auto names = fm->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string>{});
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileTest, FoldersAreCreatedWithOrWithoutIntermediates) {
    Ref<NSError> error;
    // Neither a nor a/b exists yet, and without intermediates the missing parent is an error
    // instead of being created.
    EXPECT_FALSE(fm->createDirectoryAtPath(path("a/b/c"), false, &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, NSFileNoSuchFileError);
    EXPECT_TRUE(fm->createDirectoryAtPath(path("a/b/c"), true));
    EXPECT_TRUE(fm->createDirectoryAtPath(path("a/b/c"), true));  // already there is fine
    bool isDirectory = false;
    EXPECT_TRUE(fm->fileExistsAtPath(path("a/b"), &isDirectory));
    EXPECT_TRUE(isDirectory);

    ASSERT_TRUE(fm->createFileAtPath(path("a/file"), Bytes{1, 2, 3}));
    // The flag is still true from the folder above, so the next check shows that the call also
    // writes false.
    EXPECT_TRUE(fm->fileExistsAtPath(path("a/file"), &isDirectory));
    EXPECT_FALSE(isDirectory);
    EXPECT_FALSE(fm->createDirectoryAtPath(path("a/file/sub"), true));  // a file is in the way
    EXPECT_FALSE(fm->fileExistsAtPath(path("none")));
    EXPECT_FALSE(fm->fileExistsAtPath(""));
}

TEST_F(FileTest, MoveCopyRemoveAndList) {
    fm->createDirectoryAtPath(path("src/inner"), true);
    ASSERT_TRUE(fm->createFileAtPath(path("src/inner/x.txt"), Bytes{'x'}));
    ASSERT_TRUE(fm->createFileAtPath(path("src/y.txt"), Bytes{'y'}));
    // Lists one level only: x.txt inside inner does not appear.
    EXPECT_EQ(listing(path("src")), (std::vector<std::string>{"inner", "y.txt"}));

    EXPECT_TRUE(fm->copyItemAtPath(path("src"), path("copy")));
    EXPECT_EQ(NSStringWithContentsOfFile(path("copy/inner/x.txt")), "x");

    Ref<NSError> error;
    // An existing target folder is refused, not merged into, even though its contents are the
    // same.
    EXPECT_FALSE(fm->copyItemAtPath(path("src"), path("copy"), &error));
    EXPECT_EQ(error->code, NSFileWriteFileExistsError);
    EXPECT_FALSE(fm->moveItemAtPath(path("src/y.txt"), path("copy/y.txt")));
    EXPECT_EQ(NSStringWithContentsOfFile(path("src/y.txt")), "y");  // nothing lost on refusal

    EXPECT_TRUE(fm->moveItemAtPath(path("src"), path("moved")));
    EXPECT_FALSE(fm->fileExistsAtPath(path("src")));
    EXPECT_EQ(NSStringWithContentsOfFile(path("moved/inner/x.txt")), "x");

    EXPECT_TRUE(fm->removeItemAtPath(path("moved")));
    EXPECT_FALSE(fm->fileExistsAtPath(path("moved")));
    // Cleared so that the code checked below comes from this removal and not from the refused
    // copy.
    error.reset();
    EXPECT_FALSE(fm->removeItemAtPath(path("moved"), &error));
    EXPECT_EQ(error->code, NSFileNoSuchFileError);
    EXPECT_FALSE(fm->contentsOfDirectoryAtPath(path("moved")));
    EXPECT_FALSE(fm->contentsOfDirectoryAtPath(""));
    fm->createDirectoryAtPath(path("empty"), false);
    // An empty folder gives an empty list, whereas a missing one gives no list at all.
    EXPECT_EQ(fm->contentsOfDirectoryAtPath(path("empty")), std::vector<std::string>{});
}

TEST_F(FileTest, AttributesAndRecursiveSize) {
    fm->createDirectoryAtPath(path("tree/sub"), true);
    ASSERT_TRUE(fm->createFileAtPath(path("tree/sub/big"), Bytes(1048576, 7)));
    ASSERT_TRUE(fm->createFileAtPath(path("tree/small"), Bytes(10, 7)));

    auto file = fm->attributesOfItemAtPath(path("tree/sub/big"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileSize, 1048576u);
    EXPECT_EQ(file->fileType, NSFileTypeRegular);
    EXPECT_GT(file->fileModificationDate.timeIntervalSince1970(), 1.6e9);  // the file system's time, not the test clock
    EXPECT_EQ(fm->attributesOfItemAtPath(path("tree"))->fileType, NSFileTypeDirectory);
    EXPECT_FALSE(fm->attributesOfItemAtPath(path("nothing")));

    // Files and the subfolder's own reported size, at any depth.
    unsigned long long folderEntry = fm->attributesOfItemAtPath(path("tree/sub"))->fileSize;
    // A folder's own size depends on the file system, so it is read and not assumed. The top
    // folder's own size is not part of the sum.
    EXPECT_EQ(fm->folderSizeAtPath(path("tree")), 1048576u + 10u + folderEntry);
    EXPECT_EQ(fm->folderSizeAtPath(path("nothing")), 0u);
}

TEST_F(FileTest, SymbolicLinksDanglingLinksVolumeAndFirstBytes) {
    fs::create_directories(path("v"));
    ASSERT_TRUE(fm->createFileAtPath(path("v/file"), Bytes(1500, 7)));
    ASSERT_TRUE(fm->createSymbolicLinkAtPath(path("v/file.mp4"), path("v/file")));
    EXPECT_TRUE(fm->fileExistsAtPath(path("v/file.mp4")));
    // The attributes describe the link itself, while the existence check above follows it to its
    // target.
    EXPECT_EQ(fm->attributesOfItemAtPath(path("v/file.mp4"))->fileType, NSFileTypeSymbolicLink);
    EXPECT_FALSE(fm->createSymbolicLinkAtPath(path("v/file.mp4"), path("v/file")));  // taken
    // A link whose target is gone counts as missing, yet still takes its place until removed.
    ASSERT_TRUE(fm->createSymbolicLinkAtPath(path("v/gone.mp4"), path("v/gone")));
    EXPECT_FALSE(fm->fileExistsAtPath(path("v/gone.mp4")));
    EXPECT_FALSE(fm->createSymbolicLinkAtPath(path("v/gone.mp4"), path("v/file")));
    EXPECT_TRUE(fm->removeItemAtPath(path("v/gone.mp4")));
    EXPECT_TRUE(fm->createSymbolicLinkAtPath(path("v/gone.mp4"), path("v/file")));

    // Pairs of bytes asked for and bytes received from the 1500-byte file. Asking for 4000 stops
    // at the end, and asking for 0 gives an empty result, not a missing one.
    const std::pair<size_t, size_t> reads[] = {{1000, 1000}, {1500, 1500}, {4000, 1500}, {0, 0}};
    for (auto [asked, got] : reads) EXPECT_EQ(fm->contentsAtPath(path("v/file"), asked)->size(), got) << asked;
    EXPECT_FALSE(fm->contentsAtPath(path("v/none"), 10));

    auto volume = fm->attributesOfFileSystemForPath(path("v"));
    ASSERT_TRUE(volume);
    EXPECT_GT(volume->fileSystemSize, 0u);
    EXPECT_LE(volume->fileSystemFreeSize, volume->fileSystemSize);
    EXPECT_FALSE(fm->attributesOfFileSystemForPath(path("nowhere/at/all")));
}

TEST_F(FileTest, AtomicWritesReplaceWholeFilesAndLeaveNoTemporaries) {
    std::string target = path("data.bin");
    // The counter keeps running across tests, so only its growth from here can be checked.
    const size_t writes = NSAtomicWriteCount();
    ASSERT_TRUE(NSDataWriteToFile(Bytes(1000, 'a'), target, true));
    // The new text takes three bytes where a thousand stood; a write that kept the old length
    // would leave the rest behind.
    ASSERT_TRUE(NSStringWriteToFile("短", target, true));
    EXPECT_EQ(NSAtomicWriteCount(), writes + 2);
    EXPECT_EQ(NSStringWithContentsOfFile(target), "短");  // replaced, not overwritten in place
    // The folder holds the target and nothing else, so no temporary file outlived the two writes.
    EXPECT_EQ(listing(path("")), std::vector<std::string>{"data.bin"});

    ASSERT_TRUE(NSStringWriteToFile("in place", target, false));
    EXPECT_EQ(NSDataWithContentsOfFile(target), (Bytes{'i', 'n', ' ', 'p', 'l', 'a', 'c', 'e'}));

    // The parent folders are missing and the write does not create them.
    EXPECT_FALSE(NSDataWriteToFile(Bytes{1}, path("missing/folder/file"), true));
    EXPECT_EQ(NSAtomicWriteCount(), writes + 2);  // neither the in-place write nor the failed one
    EXPECT_FALSE(NSDataWithContentsOfFile(path("missing/folder/file")));
    // The path is a folder here, which cannot be read as text.
    EXPECT_FALSE(NSStringWithContentsOfFile(path("")));

    // With a mask of 0 nothing is taken from the permissions asked for, so 0600 must come from the
    // argument itself. The mask applies to the whole process, so it is put back right after the
    // write.
    mode_t saved = ::umask(0);
    ASSERT_TRUE(NSWriteFileAtomically("s", 1, path("secret"), 0600));
    ::umask(saved);
    struct stat st {};
    ASSERT_EQ(::stat(path("secret").c_str(), &st), 0);
    // st_mode also carries the file type, so only the permission bits are compared.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileTest, TheHomeAndWhatIsWrittenInItAreTheOwnersAlone) {
    // A home of an older install, open to others: its first use closes it, contents included.
    fs::create_directories(home() + "/Library/Caches/old");
    std::ofstream(home() + "/Library/Caches/old/picture") << "x";
    std::ofstream(home() + "/Documents/history.sqlite") << "x";
    // Set explicitly because the permissions of newly created folders and files depend on the
    // umask.
    for (const char* p : {"", "/Library", "/Library/Caches", "/Library/Caches/old"}) fs::permissions(home() + p, fs::perms(0755));
    for (const char* p : {"/Library/Caches/old/picture", "/Documents/history.sqlite"})
        fs::permissions(home() + p, fs::perms(0644));
    // Names the same home again, as a client starting on an existing one would; the old entries
    // have to be closed by the time of the check below.
    PlatformHome::setPath(home());
    // What the client writes from then on, by each way it writes.
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject("v", "k");
    defaults->synchronize();
    ASSERT_TRUE(NSDataWriteToFile(Bytes(10, 'a'), path("atomic.bin"), true));
    ASSERT_TRUE(NSDataWriteToFile(Bytes(10, 'a'), path("in-place.bin"), false));
    ASSERT_TRUE(fm->createDirectoryAtPath(path("made/deeper"), true));
    // A standard stream takes no permissions as an argument, so this file's depend on the
    // process's umask. It stands for code that writes without the platform's own functions.
    std::ofstream(path("made/deeper/stream.txt")) << "x";
    std::vector<std::string> shared;
    // Looks at the entry itself and does not follow links. Paths open to the group or to others
    // are collected instead of failing one by one, so a single message names them all.
    auto check = [&](const fs::path& p) {
        if ((fs::symlink_status(p).permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
            shared.push_back(p.string());
    };
    check(home());
    size_t files = 0;
    for (auto& entry : fs::recursive_directory_iterator(home())) check(entry.path()), ++files;
    // A lower bound, so that the test cannot pass merely because the walk found hardly anything to
    // check.
    EXPECT_GE(files, 12u);
    EXPECT_TRUE(shared.empty()) << ::testing::PrintToString(shared);
    // Closing the home to others must leave the owner with full access, including the right to
    // enter the folder.
    EXPECT_EQ(fs::status(home()).permissions(), fs::perms::owner_all);
}

TEST_F(FileTest, MainBundleServesResourcesAndInfoValues) {
    auto bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle->resourcePath(), Settings::resourcesPath());
    EXPECT_EQ(bundle->bundleIdentifier(), Settings::shared()->string("bundle.identifier"));
    for (const char* key : {"CFBundleShortVersionString", "CFBundleVersion", "CFBundleDisplayName", "CFBundleName"}) {
        auto value = bundle->objectForInfoDictionaryKey(key);
        EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << key;
    }
    EXPECT_TRUE(bundle->objectForInfoDictionaryKey("NoSuchKey").is_null());

    auto appInfo = bundle->pathForResource("AppInfo", "plist");
    ASSERT_TRUE(appInfo);
    EXPECT_TRUE(fs::exists(*appInfo));
    // The extension may also be part of the name, with an empty type; both ways lead to the same
    // path.
    EXPECT_EQ(bundle->pathForResource("AppInfo.plist", ""), appInfo);
    EXPECT_FALSE(bundle->pathForResource("NoSuchFile", "plist"));
    EXPECT_TRUE(bundle->pathForResource("Settings", "bundle"));  // a bundle inside the bundle is a folder
    // Steps to a parent folder give no result, whether they stand in the name or, as in the next
    // check, in the folder argument.
    EXPECT_FALSE(bundle->pathForResource("../resources/settings", "json"));
    EXPECT_FALSE(bundle->pathForResource("settings", "json", ".."));
}

TEST_F(FileTest, LogRecordsAreWholeLinesWithATimestampFromEveryThread) {
    std::string logPath = path("log.txt");
    ASSERT_TRUE(NSLogSetFile(logPath));
    NSLog("{}下文件删除成功", "/tmp/Videos");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // Each text carries its thread and line number, so a mixed-up record can be recognised
            // below.
            for (int i = 0; i < 50; ++i) NSLog("thread {} line {}", t, i);
        });
    for (auto& th : threads) th.join();
    // An empty path ends writing to the file, so the message that follows must not be counted.
    NSLogSetFile("");
    NSLog("not in the file");

    std::ifstream in(logPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One record from before the threads and 4 times 50 from them make 201. It is an ASSERT
    // because the checks below index into the lines.
    ASSERT_EQ(lines.size(), 201u);
    // The manual clock in the device time zone: 2026-03-02 10:00:00.
    EXPECT_EQ(lines[0].substr(0, 24), "2026-03-02 10:00:00.000 ");
    EXPECT_NE(lines[0].find("] /tmp/Videos下文件删除成功"), std::string::npos);
    // The anchors make one record fill the whole line, so two texts run together would not match.
    // The order of the threads' lines is left open, as it differs from run to run.
    std::regex record(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S+\[\d+:\d+\] thread \d line \d+$)");
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(std::regex_match(lines[i], record)) << lines[i];
}

TEST(DataDescription, HexInGroupsOfFourBytes) {
    struct Case {
        Bytes data;
        const char* text;
    };
    // A space stands only between groups, so exactly four bytes end without one and five give
    // "<00010203 ff>". Each byte takes two lower-case digits, which is why 0x0a keeps its leading
    // zero.
    const Case cases[] = {
        {{}, "<>"},
        {{0x0a}, "<0a>"},
        {{0xde, 0xad, 0xbe, 0xef}, "<deadbeef>"},
        {{0x00, 0x01, 0x02, 0x03, 0xff}, "<00010203 ff>"},
        {{'O', 'U', 'T', 'S', 'I', 'D', 'E', ':', '1'}, "<4f555453 4944453a 31>"},
    };
    for (const Case& c : cases) EXPECT_EQ(NSDataDescription(c.data), c.text);
}

}  // namespace
