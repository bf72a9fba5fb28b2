/*
 * Checks URL parsing, resolution against a base, path building and the editable components form,
 * largely through tables of text and expected parts. A URL keeps its address as written while its
 * accessors give decoded or trimmed parts, so both are compared. Invalid text gives a null
 * pointer, which is why several tests stop on it before using the result.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/foundation/NSURL.h"

namespace {
TEST(NSURLParse, Components) {
    struct Case {
        std::string text, scheme, host;
        std::optional<long> port;
        std::string path;
        std::optional<std::string> query, fragment;
        std::string last, extension;
    } cases[] = {
        {"http://a.com", "http", "a.com", {}, "", {}, {}, "", ""},
        {"https://api.example.com:8443/v1/list.json?a=1&b=%E4%B8%AD#top", "https", "api.example.com", 8443, "/v1/list.json",
         "a=1&b=%E4%B8%AD", "top", "list.json", "json"},
        {"http://u:p@h.cn/dir/", "http", "h.cn", {}, "/dir", {}, {}, "dir", ""},
        {"http://a.com/?", "http", "a.com", {}, "/", "", {}, "/", ""},
        {"http://[::1]:8080/x%20y.tar.gz", "http", "::1", 8080, "/x y.tar.gz", {}, {}, "x y.tar.gz", "gz"},
        {"diziruzeziv://action?a=open&id=3", "diziruzeziv", "action", {}, "", "a=open&id=3", {}, "", ""},
        {"diziruzeziv://?a=1", "diziruzeziv", "", {}, "", "a=1", {}, "", ""},
        {"file:///tmp/a%20b/.hidden", "file", "", {}, "/tmp/a b/.hidden", {}, {}, ".hidden", ""},
        {"tel:10086,123", "tel", "", {}, "10086,123", {}, {}, "10086,123", ""},
        {"images/a.png?x#y", "", "", {}, "images/a.png", "x", "y", "a.png", "png"},
    };
    for (const auto& c : cases) {
        auto url = NSURL::URLWithString(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->port(), c.port) << c.text;
        // The path is decoded and loses its last slash unless it is the root: /dir/ gives /dir,
        // and /x%20y.tar.gz gives /x y.tar.gz.
        EXPECT_EQ(url->path(), c.path) << c.text;
        // The query keeps its escapes. An address ending in ? has an empty query, which differs
        // from having none.
        EXPECT_EQ(url->query(), c.query) << c.text;
        EXPECT_EQ(url->fragment(), c.fragment) << c.text;
        EXPECT_EQ(url->lastPathComponent(), c.last) << c.text;
        EXPECT_EQ(url->pathExtension(), c.extension) << c.text;
    }
}

TEST(NSURLParse, InvalidTextGivesNothing) {
    // The refused texts hold such things as raw spaces, non-ASCII characters, broken escapes, a
    // second # or a port above 65535. Empty text is refused here but is a valid reference when a
    // base is given, as the resolving test shows.
    for (std::string bad :
         {"", "http://a.com/a b", "http://a.com/中文", "http://a.com/%zz", "http://a.com/100%", "http://a.com/x|y",
          "http://a.com/#a#b", "http://a.com:99999/", "http://a.com:8x/", "http://a b.com/", "http://a.com/\"q\""})
        EXPECT_EQ(NSURL::URLWithString(bad), nullptr) << bad;
}

TEST(NSURLResolve, RelativeReferencesAsRfc3986) {
    // The base path is /b/c/d;p and its last segment is dropped before joining, so g gives /b/c/g.
    // In ../../../g two steps reach the root and the third has nowhere to go, giving /g. An empty
    // reference keeps the query but drops the base's fragment.
    auto base = NSURL::URLWithString("http://a/b/c/d;p?q#f");
    ASSERT_TRUE(base);
    struct Case {
        std::string relative, absolute;
    } cases[] = {
        {"g", "http://a/b/c/g"},
        {"./g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"", "http://a/b/c/d;p?q"},
        {"../g", "http://a/b/g"},
        {"../../../g", "http://a/g"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {"https://x.org/p", "https://x.org/p"},
    };
    for (const auto& c : cases) {
        auto url = NSURL::URLWithString(c.relative, base);
        ASSERT_TRUE(url) << c.relative;
        EXPECT_EQ(url->absoluteString(), c.absolute) << c.relative;
        EXPECT_EQ(url->relativeString(), c.relative);
        EXPECT_EQ(url->baseURL(), base);
    }
    // A base with a host and no path needs a slash put in, or the reference would run into the
    // host name.
    EXPECT_EQ(NSURL::URLWithString("x", NSURL::URLWithString("http://h.cn"))->absoluteString(), "http://h.cn/x");
    EXPECT_EQ(NSURL::URLWithString("a b", base), nullptr);
    // A host the base's scheme does not take gives nothing, as the same address written whole does.
    EXPECT_EQ(NSURL::URLWithString("http://cdn.q*uorvel.com/a.png"), nullptr);
    EXPECT_EQ(NSURL::URLWithString("//cdn.q*uorvel.com/a.png", base), nullptr);
    // Dot segments that leave a path starting with "//" and no authority: it stays a path.
    auto dotted = NSURL::URLWithString("p:/.//://m/99/", base);
    ASSERT_TRUE(dotted);
    EXPECT_EQ(dotted->absoluteString(), "p:/.//://m/99/");
    // The path leaves out the /. that the text must keep: without it the leading // would be read
    // as the start of a host.
    EXPECT_EQ(dotted->path(), "//://m/99");
    EXPECT_TRUE(NSURL::URLWithString(dotted->absoluteString()));
}

TEST(NSURLPaths, AppendingAndFileURLs) {
    auto url = NSURL::URLWithString("http://a.com/dir?x=1");
    EXPECT_EQ(url->URLByAppendingPathComponent("中 文.mp4")->absoluteString(), "http://a.com/dir/%E4%B8%AD%20%E6%96%87.mp4?x=1");
    EXPECT_EQ(NSURL::URLWithString("http://a.com")->URLByAppendingPathComponent("x")->absoluteString(), "http://a.com/x");
    EXPECT_EQ(NSURL::URLWithString("http://a.com/d/")->URLByAppendingPathComponent("/x")->absoluteString(), "http://a.com/d/x");

    auto dir = std::filesystem::temp_directory_path() / "url test dir";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "v.mp3") << "x";
    auto file = NSURL::fileURLWithPath((dir / "v.mp3").string());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isFileURL());
    EXPECT_EQ(file->path(), (dir / "v.mp3").string());
    EXPECT_NE(file->absoluteString().find("url%20test%20dir/v.mp3"), std::string::npos);
    EXPECT_EQ(file->pathExtension(), "mp3");
    // The folder must still be on disk here, as the last slash is expected because it exists; the
    // removal therefore comes afterwards.
    auto folder = NSURL::fileURLWithPath(dir.string());
    EXPECT_EQ(folder->absoluteString().back(), '/');  // an existing folder
    std::filesystem::remove_all(dir);
    EXPECT_EQ(NSURL::fileURLWithPath(""), nullptr);
}

TEST(NSURLComponentsTest, QueryItemsBothWays) {
    auto components = NSURLComponents::componentsWithString("http://h.cn:81/p?a=1&b=%E4%B8%AD&c&d=&e=x%2By+z");
    ASSERT_TRUE(components);
    // c has no value and d has an empty one, and the two must stay apart. In the last item %2B and
    // a bare + both read as +.
    std::vector<NSURLQueryItem> expected = {{"a", "1"}, {"b", "中"}, {"c", std::nullopt}, {"d", ""}, {"e", "x+y+z"}};
    EXPECT_EQ(components->queryItems(), expected);
    EXPECT_EQ(components->host, "h.cn");
    EXPECT_EQ(components->port, 81);

    // The setter escapes &, = and + inside a value, so reading the string back gives the same item
    // instead of splitting it.
    components->setQueryItems({{"q", "a&b=c+d 中"}, {"flag", std::nullopt}});
    components->setPath("/s p");
    components->setFragment("top");
    EXPECT_EQ(components->fragment(), "top");
    EXPECT_EQ(components->string(), "http://h.cn:81/s%20p?q=a%26b%3Dc%2Bd%20%E4%B8%AD&flag#top");
    auto url = components->URL();
    ASSERT_TRUE(url);
    EXPECT_EQ(NSURLComponents::componentsWithURL(url)->queryItems()[0].value, "a&b=c+d 中");

    NSURLComponents built;
    built.scheme = "https";
    built.host = "x.org";
    built.percentEncodedPath = "rel";  // a path after a host must start with "/"
    EXPECT_EQ(built.string(), std::nullopt);
    EXPECT_EQ(built.URL(), nullptr);
    EXPECT_EQ(NSURLComponents::componentsWithString("a b"), nullptr);
    // An empty query gives no items, not one item with an empty name.
    EXPECT_TRUE(NSURLComponents::componentsWithString("http://h.cn/?")->queryItems().empty());
}
}  // namespace
