// The image table against the code and against the drawn files: every name the code passes
// to imageNamed has a row, every row is drawn at its size at @2x and @3x, and state variants
// are coloured the way their names say.

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "resources/images/ImageTable.h"

namespace {

namespace fs = std::filesystem;

// Reads the real table, palette and codepoints through paths that come in as macros. A fault is
// reported by EXPECT, which does not stop the test, so a caller carries on with what read gave
// back. For the faults tried in AFaultyRowStopsTheTableWithItsLine that is a table with no rows,
// which is why a loop over the rows needs its own check that there are any.
ImageTable readTable() {
    std::string error;
    ImageTable table = ImageTable::read(IMAGES_TABLE, IMAGES_PALETTE, IMAGES_CODEPOINTS, &error);
    EXPECT_EQ(error, "");
    return table;
}

// --- Reading the code's image names from its sources.

struct Source {
    // Compared as plain text with PassedOn::file and with the part of a taker before its colon, so
    // those entries have to spell the path exactly as it is built here.
    std::string path;  // from the repository root
    std::string code;  // comments blanked, string literals kept
};

// The code with comments turned into spaces (string and character literals are kept).
std::string withoutComments(const std::string& text) {
    // Works on a copy of the same length: comment characters are overwritten, not removed. Offsets
    // and line breaks therefore stay where they were in the file, and the line numbers counted
    // later in callsOf match what an editor shows.
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' || out[i] == '\'') {
            char quote = out[i];
            // Leaves i on the closing quote, which the outer loop's ++i then passes. A backslash
            // takes the next character with it: in "a\"b" the middle quote does not end the
            // literal.
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            // A comment that is not closed runs to the end of the text; otherwise end is moved
            // past the closing mark so both of its characters are blanked as well.
            end = end == std::string::npos ? out.size() : end + 2;
            // Line breaks inside a block comment stay, or the lines after it would be counted too
            // low.
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The blanking loop stops one past the comment and the outer loop adds one more;
            // without this step back the character right after the comment would be skipped, and
            // if it were a quote the literal would be read inside out.
            --i;
        }
    }
    return out;
}

// Every C++ file of the client: tests and build folders left out.
std::vector<Source> clientSources() {
    // Reads the whole tree into memory once. Calls found later point into this vector, so it must
    // outlive them and must not grow or be copied over in the meantime.
    std::vector<Source> sources;
    fs::path root(IMAGES_SOURCE_ROOT);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        if (it->is_directory()) {
            // A folder holding CMakeCache.txt is a build folder whatever it is called. Turning off
            // the pending recursion keeps the iterator from entering the folder; a bare continue
            // would skip the entry and still walk its contents.
            if (name.front() == '.' || name == "tests" || name == "testing" || fs::exists(p / "CMakeCache.txt"))
                it.disable_recursion_pending();
            continue;
        }
        if (p.extension() != ".cpp" && p.extension() != ".h") continue;
        std::ifstream in(p);
        std::ostringstream text;
        text << in.rdbuf();
        // The path is made relative to the root so that it does not depend on where the repository
        // is checked out, and the comments go before anything is searched, so a call written in a
        // comment is not counted.
        sources.push_back({fs::relative(p, root).string(), withoutComments(text.str())});
    }
    return sources;
}

// Gives the text between the quotes with its escapes left as written: from on ? "a" : "b\n" come a
// and b followed by a backslash and an n. The pattern takes a backslash together with the
// character after it, so an escaped quote does not end the literal. The regex is static because
// the iterator refers to it while it runs and because building it for each argument would be slow.
std::vector<std::string> literalsIn(const std::string& text) {
    std::vector<std::string> out;
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

// Takes blanks, tabs and line breaks off both ends, so an argument on its own line compares equal
// to the same argument written inline. Text made of nothing but blanks has no first character to
// cut from and gives an empty string.
std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// One call as it is written in the source. The source pointer refers to an element of the vector
// given to callsOf and is valid as long as that vector is neither changed nor destroyed; line
// counts from 1.
struct Call {
    const Source* source;
    size_t line;
    std::vector<std::string> arguments;
};

// Calls of `function` (a name, or a qualified or templated one), with their top-level arguments.
std::vector<Call> callsOf(const std::vector<Source>& sources, const std::string& function) {
    std::vector<Call> calls;
    for (const Source& source : sources) {
        const std::string& code = source.code;
        // The opening bracket is part of what is searched for, so imageNamedInBBSFrameworkBundle(
        // does not match imageNamed. The search goes on one character after the match and not
        // after the call, so a call nested in another's arguments is found too.
        for (size_t at = code.find(function + "("); at != std::string::npos; at = code.find(function + "(", at + 1)) {
            // The match must begin a word. Without this, vxck_imageNamed( would count as a call of
            // imageNamed, with a name that still lacks its bundle prefix. A colon, dot or arrow
            // before the name is accepted, so qualified and member calls are found.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_')) continue;
            // The line is the number of line breaks before the match plus one, which holds because
            // withoutComments kept the breaks.
            Call call{&source, static_cast<size_t>(std::count(code.begin(), code.begin() + at, '\n')) + 1, {}};
            std::string argument;
            int depth = 0;
            // Starts just after the call's own opening bracket, so depth 0 means directly inside
            // the call. For f(a, g(b, c)) the comma after a splits, the one after b is at depth 1
            // and does not, and the result is two arguments: a and g(b, c).
            for (size_t i = at + function.size() + 1; i < code.size(); ++i) {
                char c = code[i];
                // A string is copied in one go, quotes included, so that commas and brackets in
                // its text neither split the argument nor change the depth. The quotes have to
                // stay: namesOf tells a literal from an identifier by them.
                if (c == '"') {
                    size_t start = i;
                    for (++i; i < code.size() && code[i] != '"'; ++i)
                        if (code[i] == '\\') ++i;
                    argument += code.substr(start, i - start + 1);
                    continue;
                }
                // Tested before the depth is changed, so a closing bracket met at depth 0 is the
                // call's own and ends the reading. A call with empty brackets comes out with one
                // empty argument, not with none.
                if (depth == 0 && (c == ',' || c == ')')) {
                    call.arguments.push_back(trimmed(argument));
                    argument.clear();
                    if (c == ')') break;
                    continue;
                }
                // Braces and square brackets count like round ones, so the commas of an
                // initialiser list or a lambda's body stay within their argument.
                if (c == '(' || c == '{' || c == '[') ++depth;
                if (c == ')' || c == '}' || c == ']') --depth;
                argument += c;
            }
            // A call whose closing bracket is not found is kept too, with the arguments that were
            // complete by then.
            calls.push_back(std::move(call));
        }
    }
    return calls;
}

// A parameter declaration ("const std::string& name"), as in the loader's own definition.
bool isDeclaration(const std::string& argument) {
    // Wants a type, then blank space, then a name, to the end of the argument. "const std::string&
    // name" and "int index" match; a lone variable such as name does not, having no second word,
    // and neither does a quoted literal.
    static const std::regex declaration(R"re(^(const\s+)?[\w:<>]+\s*[&*]*\s+[&*]*\w+$)re");
    return std::regex_match(argument, declaration);
}

// The constants of the sources (kName = "text"), by name and file.
using Constants = std::map<std::string, std::map<std::string, std::string>>;
// Goes from one '=' to the next and looks both ways: forward for an opening quote, backward for
// the name. The result is keyed by name and then by file, because two files may each have a
// constant of one name with different text, and namesOf has to tell them apart.
Constants constantsOf(const std::vector<Source>& sources) {
    Constants constants;
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const Source& source : sources) {
        const std::string& code = source.code;
        for (size_t eq = code.find('='); eq != std::string::npos; eq = code.find('=', eq + 1)) {
            size_t open = code.find_first_not_of(" \t\n", eq + 1);
            // An '=' not followed by a string is of no interest. This also drops the first sign of
            // a "==", as what follows it is the second one.
            if (open == std::string::npos || code[open] != '"') continue;
            size_t end = code.find('"', open + 1);
            size_t last = code.find_last_not_of(" \t\n", eq - 1);
            if (end == std::string::npos || last == std::string::npos) continue;
            // For kName[] = "x" the last character before the '=' is the closing square bracket;
            // the search backward starts again before the pair, so last lands on the final letter
            // of the name.
            if (code.compare(last - 1, 2, "[]") == 0) last = code.find_last_not_of(" \t\n", last - 2);
            size_t first = last + 1;
            while (first > 0 && word(code[first - 1])) --first;
            // Cut from the run of word characters that ends at last. In a comparison such as a ==
            // "x" the character before the second '=' is the first one, the run is empty, and the
            // test below turns the empty name away.
            std::string name = code.substr(first, last + 1 - first);
            // Takes names of the form kName: a k followed by a capital. Plain variables and
            // members set to a string are left out, since their value can change at run time. When
            // one file gives a name twice, emplace keeps the first text.
            if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1])))
                constants[name].emplace(source.path, code.substr(open + 1, end - open - 1));
        }
    }
    return constants;
}

// The image names an argument gives by itself: its string literals when it is made of literals
// (a ternary of two included), or the text of the constant it names (its own file's first).
// Nothing when it is made at run time from what it was given.
std::optional<std::vector<std::string>> namesOf(const std::string& argument, const Source& source, const Constants& constants) {
    // The condition of a ternary may be a single word here: on ? "a" : "b" gives both a and b. A
    // longer condition, such as lockBtn->tag == 1, does not match and needs an entry in passedOn.
    static const std::regex literals(R"re(^(\w+\s*\?\s*)?"[^"]*"(\s*:\s*"[^"]*")?$)re");
    if (std::regex_match(argument, literals)) return literalsIn(argument);
    static const std::regex identifier(R"re(^(\w+::)*k[A-Z]\w*$)re");
    // Accepts a constant with or without qualifiers, as in kCheckOn or
    // BBSGroupsReasonCell::kCheckOn. What does not match gives nullopt, which differs from an
    // empty list: it tells namesTheCodeLoads to look for a passed-on entry.
    if (!std::regex_match(argument, identifier)) return std::nullopt;
    // The constants are stored by bare name, so the qualifiers are cut after the last colon:
    // BBSGroupsReasonCell::kCheckOn is looked up as kCheckOn.
    auto it = constants.find(argument.substr(argument.rfind(':') == std::string::npos ? 0 : argument.rfind(':') + 1));
    if (it == constants.end()) return std::nullopt;
    // A constant in the calling file comes first, as it is the one meant where several files use
    // the same name for their own text.
    if (auto own = it->second.find(source.path); own != it->second.end()) return std::vector<std::string>{own->second};
    // With no constant in the calling file, the name is accepted if the files that have it agree
    // on one text, as when a header and a source repeat it. If they differ there is no telling
    // which is meant, and the argument counts as not read.
    std::set<std::string> values;
    for (auto& [file, value] : it->second) values.insert(value);
    if (values.size() == 1) return std::vector<std::string>{*values.begin()};
    return std::nullopt;
}

// A literal that can name an image file (titles and messages cannot).
bool looksLikeImageName(const std::string& s) {
    // An ASCII letter first, then letters, digits, underscores, dots, hyphens and slashes. This
    // passes "pay-iOS.bundle/x" and "a.png" and turns away text with blanks or Chinese characters,
    // as well as the empty string. What passes is later required to have a row in the table.
    static const std::regex name(R"re(^[A-Za-z][\w.\-/]*$)re");
    return std::regex_match(s, name);
}

// Where the names come from at the calls that pass a name on instead of spelling it: the
// functions that take the name (every image-name literal or constant in their calls is a
// name), or the table whose literals the call walks, with what the call adds to them.
struct PassedOn {
    // Together with argument this is the key of the entry. Both are compared character by
    // character with the call, so moving the file or rewording the expression there, even its
    // inner blanks, means changing the entry as well.
    const char* file;
    const char* argument;
    std::vector<std::string> takers{};  // "function" anywhere, or "file:function" in one file
    // Must be a plain identifier, because it is placed unescaped in a regex. The table has to be
    // in the same file as the call and be written as an array with square brackets.
    const char* table = nullptr;        // a constant table in the file whose literals are the names
    std::string prefix{};
    // Each name found is added once per suffix, so an empty list would drop the names altogether.
    std::vector<std::string> suffixes{""};
    // When set, the call is accepted and none of its names are checked against the table, whatever
    // else the entry holds. The text is there for the reader; the code just tests whether the
    // pointer is null.
    const char* fromData = nullptr;  // the names come from outside data: why
};

// The entries are built on the first call and live to the end of the program, so a pointer to one
// of them stays valid. Designated initialisers have to follow the order of the fields in PassedOn,
// and a field left out takes its default. A new helper that forwards an image name needs an entry
// here, or EveryNameTheCodeLoadsHasARow fails and prints its call.
const std::vector<PassedOn>& passedOn() {
    static const std::vector<PassedOn> table = {
        {.file = "ui/widgets/categories/UIImageView+LazyLoad.cpp", .argument = "placeholderImage", .takers = {"setLazyLoadURL"}},
        {.file = "ui/base/detail/GIFImageView.cpp",
         .argument = "name",
         .takers = {"gifImageNamed", "ui/base/hud/NewProgressHUD.cpp:setUpSubviewWithGIFImageName", "make<NewProgressHUD>",
                    "NewProgressHUD::showInView", "ui/base/hud/NewProgressHUD.cpp:showInView"}},
        {.file = "ui/base/hud/HUDView+Add.cpp",
         .argument = "name",
         .takers = {"ui/base/hud/HUDView+Add.cpp:iconView", "ui/base/hud/HUDView+Add.cpp:turnInto",
                    "ui/base/hud/HUDView+Add.cpp:show"}},
        {.file = "ui/base/hud/NoRecordView.cpp",
         .argument = "tipImage_",
         .takers = {"make<NoRecordView>", "NoRecordView::showRecordViewAddedTo",
                    "ui/base/hud/NoRecordView.cpp:showRecordViewAddedTo"}},
        {.file = "ui/base/hud/CustomProgressHUD.cpp",
         .argument = "prefix + std::to_string(i)",
         .takers = {"imagesForAnimating"},
         .suffixes = {"1", "2", "3", "4", "5", "6", "7"}},
        {.file = "foundation/kit/categories/UIImage+vxck.cpp",
         .argument = "std::string(kKitBundleName) + \"/\" + name",
         .takers = {"vxck_imageNamed"},
         .prefix = "VEXO-Kit-iOS.bundle/"},
        {.file = "pay/sdk/ui/UIImage+vxp.cpp",
         .argument = "\"pay-iOS.bundle/\" + name",
         .takers = {"vxp_imageNamed"},
         .prefix = "pay-iOS.bundle/"},
        {.file = "app/TabBar/RQCustomTabBar.cpp", .argument = "look.iconNormal", .table = "kItems"},
        {.file = "app/TabBar/RQCustomTabBar.cpp", .argument = "look.iconSelected", .table = "kItems"},
        {.file = "home/View/discover/DiscoverTableViewCell.cpp",
         .argument = "text(data_, \"icon\")",
         .takers = {"home/DiscoverViewController.cpp:row"}},
        {.file = "ui/base/popups/ShowDataListCell.cpp",
         .argument = "url",
         .fromData = "each row of a pop-up list names its own image"},
        {.file = "app/Intro/AppDelegate+IntroPages.cpp",
         .argument = "name",
         .fromData = "the intro page is chosen by screen class in GuideView::introImageName (the qi_1_* rows)"},
        {.file = "findteacher/Voice/AudioPlayButton.cpp", .argument = "name", .takers = {"setImageArray"}},
        {.file = "live/screens/hall/VXLiveHallViewController.cpp",
         .argument = "image",
         .takers = {"live/screens/hall/VXLiveHallViewController.cpp:hallBarButton"}},
        {.file = "search/filterbar/SearchFilterButtonsViewController.cpp", .argument = "specs[i].image", .table = "specs"},
        {.file = "findteacher/Teacher/TeacherBaseInfoView.cpp",
         .argument = "image",
         .takers = {"findteacher/Teacher/TeacherBaseInfoView.cpp:sectionHeader"}},
        {.file = "order/lists/NonOrderView.cpp", .argument = "background", .takers = {"order/NonOrderView.cpp:wideButton"}},
        {.file = "order/OrderText.cpp", .argument = "name", .takers = {"orderStretchedImage"}},
        {.file = "course/detail/cells/CourseDetailShareTableViewCell.cpp", .argument = "b.image", .table = "kButtons"},
        {.file = "search/results/SearchResultViewController.cpp",
         .argument = "image",
         .fromData = "each result page names its map pins in its pinImages() (the ic_lbs_*_n rows)"},
        {.file = "search/results/SearchResultViewController.cpp",
         .argument = "selected",
         .fromData = "each result page names its map pins in its pinImages() (the ic_lbs_*_n rows)"},
        {.file = "chat/ChatViewController.cpp", .argument = "image", .takers = {"chat/ChatViewController.cpp:barButton"}},
        {.file = "contacts/group/rows/IMDefaultCell.cpp", .argument = "look.image", .table = "kArrows"},
        {.file = "me/credit/MyCreditCell.cpp", .argument = "rating.icon", .table = "kRatings"},
        {.file = "contacts/group/files/IMFileCell.cpp", .argument = "kFileIcons[kind.second]", .table = "kFileIcons"},
        {.file = "contacts/notice/MessageTableViewController.cpp", .argument = "setIcon(type)", .table = "kNoticeIcons"},
        {.file = "contacts/contact/ContactListViewController.cpp", .argument = "fixed.image", .table = "kServiceRows"},
        {.file = "contacts/contact/ContactListViewController.cpp", .argument = "fixed.image", .table = "kEntryRows"},
        {.file = "location/nearby/LbsNeighborTeacherCell.cpp", .argument = "tagImageName(index_)", .table = "kNeighborTagImages"},
        {.file = "findteacher/View/WaitingResultView.cpp", .argument = "waitingIconOf(type_)", .table = "kWaitingIcons"},
        {.file = "findteacher/View/WaitingResultViewController.cpp", .argument = "state->icon", .table = "kWaitingPageStates"},
        {.file = "teacher/cells/TeacherTableViewCell.cpp", .argument = "m.avatarPlaceholder", .table = "table"},
        {.file = "teacher/cells/TeacherTableViewCell.cpp", .argument = "m.onlineImage", .table = "table"},
        {.file = "teacher/cells/TeacherTableViewCell.cpp", .argument = "m.pinImage", .table = "table"},
        {.file = "forum/ui/UIColor+BBS.cpp",
         .argument = "\"BBSFramework.bundle/\" + name",
         .takers = {"imageNamedInBBSFrameworkBundle"},
         .prefix = "BBSFramework.bundle/"},
        {.file = "qa/List/NoQuestionRecordView.cpp",
         .argument = "tipImage_",
         .takers = {"make<NoQuestionRecordView>", "NoQuestionRecordView::showRecordViewAddedTo"}},
        {.file = "qa/InputBar/QaInputBarBase.cpp", .argument = "imageName", .takers = {"buildBackground"}},
        {.file = "wallet/payorder/SelectPayWayCell.cpp",
         .argument = "icon.substr(7)",
         .fromData = "a pay-way row's \"file://\" icon: the order pay form's kPayWayRows (ic_paypal, ic_pay_weixin, ic_unionpal, "
                     "ic_pay_pos_n)"},
        {.file = "wallet/payorder/SelectPayWayCell.cpp",
         .argument = "turnImageName",
         .fromData = "the host's right-hand image: the order pay form's ic_arrow_gary_small"},
        {.file = "qa/InputBar/DXChatBarMoreView.cpp", .argument = "item.image", .table = "items"},
        {.file = "schedule/timetable/FirstUsePopups.cpp", .argument = "kCurriculumTips[tip]", .table = "kCurriculumTips"},
        {.file = "schedule/booking/BookingBars.cpp", .argument = "image", .takers = {"BookingBars::addBottomBar"}},
        {.file = "schedule/cards/ScheduleContentCell.cpp",
         .argument = "name",
         .takers = {"schedule/cards/ScheduleContentCell.cpp:stretched"}},
        {.file = "schedule/cards/ScheduleContentCell.cpp",
         .argument = "e.icon",
         .takers = {"schedule/cards/ScheduleContentCell.cpp:line"}},
        {.file = "schedule/timetable/month/MonthCalendarView.cpp",
         .argument = "image",
         .takers = {"schedule/timetable/month/MonthCalendarView.cpp:arrow"}},
        {.file = "schedule/booking/ReserveCourseExtraInfoViewController.cpp",
         .argument = "name",
         .takers = {"schedule/booking/ReserveCourseExtraInfoViewController.cpp:capped"}},
        {.file = "chat/cells/VXAudioChatCell.cpp",
         .argument = "name",
         .takers = {"chat/cells/VXAudioChatCell.cpp:speakerFrames"}},
        {.file = "chat/call/ThreeSideCallViewController.cpp",
         .argument = "image",
         .takers = {"chat/call/ThreeSideCallViewController.cpp:callButton",
                    "chat/call/ThreeSideCallViewController.cpp:decoration"}},
        {.file = "chat/input/VXChatInputBarViewController.cpp",
         .argument = "normal",
         .takers = {"chat/input/VXChatInputBarViewController.cpp:toggle"}},
        {.file = "chat/input/VXChatInputBarViewController.cpp",
         .argument = "pressed",
         .takers = {"chat/input/VXChatInputBarViewController.cpp:toggle"}},
        {.file = "chat/input/VXChatInputBarViewController.cpp",
         .argument = "selected",
         .takers = {"chat/input/VXChatInputBarViewController.cpp:toggle"}},
        {.file = "order/buy/CustomStepView.cpp", .argument = "normal", .takers = {"order/CustomStepView.cpp:stepButton"}},
        {.file = "order/buy/CustomStepView.cpp", .argument = "pressed", .takers = {"order/CustomStepView.cpp:stepButton"}},
        {.file = "home/NewsDetailViewController.cpp",
         .argument = "image",
         .takers = {"home/NewsDetailViewController.cpp:toolbarButton"}},
        {.file = "findteacher/Cell/ApplicantListTableViewCell.cpp",
         .argument = "image",
         .takers = {"findteacher/Cell/ApplicantListTableViewCell.cpp:actionButton"}},
        {.file = "findteacher/Cell/LookingForTeacherCell.cpp",
         .argument = "small",
         .fromData = "each row of the request form names its own small image"},
        {.file = "findteacher/View/FindTeacherGuide.cpp", .argument = "step.icon", .table = "kGuideSteps"},
        {.file = "findteacher/Teacher/TeacherExperienceRows.cpp", .argument = "kAuthIcons[code - 1]", .table = "kAuthIcons"},
        {.file = "findteacher/Teacher/TeacherExperienceRows.cpp", .argument = "icon", .table = "kAwardIcons"},
        {.file = "account/share/LXActivity.cpp",
         .argument = "imageNames_[i - 1]",
         .fromData = "the sheet's caller names the images of its buttons"},
        {.file = "account/binding/BindingThirdLoginTableViewCell.cpp",
         .argument = "std::string(\"ic_\") + platform + (bound ? \"_approved.png\" : \"_unapproved.png\")",
         .fromData = "the platform's name picks one of the ic_<platform>_approved / _unapproved rows"},
        {.file = "location/nearby/filters/FilterCells.cpp",
         .argument = "imageName",
         .takers = {"location/FilterCells.cpp:addAccessory"}},
        {.file = "teacher/BadgeDetailsViewController.cpp", .argument = "imageName(type)", .table = "kBadges"},
        {.file = "location/nearby/LbsTeacherInfoView.cpp",
         .argument = "L.placeholder",
         .fromData = "the card's layout per screen class names its avatar placeholder"},
        {.file = "course/detail/CourseDetailsBottomControl.cpp",
         .argument = "look.image",
         .fromData = "each of the bar's button looks names its own image"},
        {.file = "ui/widgets/indicators/StarImageView.cpp",
         .argument = "*name",
         .fromData = "the three star names are properties callers may set (the defaults have rows)"},
        {.file = "app/Prefer/customizationView.cpp", .argument = "kIdentityIcons[i]", .table = "kIdentityIcons"},
        {.file = "me/tab/MyProfileHeaderItemView.cpp", .argument = "item.icon", .table = "kHeaderShortcuts"},
        {.file = "me/follows/AttentionCommonTableViewCell.cpp", .argument = "picture", .table = "kAttentionImages"},
        {.file = "me/tab/NewMyprofileTableViewCell.cpp",
         .argument = "icon",
         .fromData = "the personal tab's row table (profileRows) names each row's icon"},
        {.file = "ui/basewidgets/MySettingTableViewCell.cpp",
         .argument = "icon",
         .fromData = "each settings row names its own icon (its imgName)"},
        {.file = "chat/input/emoji/VXFacialView.cpp",
         .argument = "gif",
         .fromData = "resources/emj.plist names each face's picture (the emoji_NN rows)"},
        {.file = "chat/cells/VXEmojiChatCell.cpp",
         .argument = "*picture",
         .fromData = "the emoji list names the picture of the message's face (the emoji_NN rows)"},
        {.file = "chat/input/more/VXChatInputMoreViewController.cpp",
         .argument = "actionText(entry, \"icon\")",
         .fromData = "resources/ChatInputMore.plist names each action's icon (the ic_chat_more_* rows)"},
        {.file = "video/VideoPlayer/Views/VXScreenViews.cpp",
         .argument = "image",
         .takers = {"video/VideoPlayer/Views/VXScreenViews.cpp:imageButton"}},
        {.file = "video/VideoPlayer/Views/VXScreenViews.cpp",
         .argument = "lockBtn->tag == 1 ? \"ic_player_unlock_n.png\" : \"ic_player_lock_n.png\"",
         .fromData = "the lock button's state picks ic_player_unlock_n or ic_player_lock_n"},
        {.file = "video/VideoPlayer/Views/VXProgressWidgets.cpp",
         .argument = "name",
         .takers = {"video/VideoPlayer/Views/VXProgressWidgets.cpp:progressImage"}},
        {.file = "evaluation/Write/CommentSuccessShareView.cpp",
         .argument = "kTargets[i].image",
         .fromData = "each share target names its picture (the ic_share_* rows, ic_weibo)"},
        {.file = "video/cache/VXCachingViewController.cpp", .argument = "look.image", .table = "looks"},
        {.file = "video/channel/cells/QVLVideoCourceImageView.cpp", .argument = "name", .table = "kLivingFrames"},
        {.file = "video/channel/QVLVideoChannelViewController.cpp",
         .argument = "image",
         .takers = {"video/channel/QVLVideoChannelViewController.cpp:barButton"}},
        {.file = "evaluation/Write/CommentSuccessShareView.cpp",
         .argument = "h == 480 || h == 568 ? \"ic_evaluation_fc_small_n\" : \"ic_evaluation_fc_n\"",
         .fromData = "the screen's height picks ic_evaluation_fc_small_n or ic_evaluation_fc_n"},
        {.file = "video/course/VideoCourseViewController.cpp", .argument = "item.normal", .table = "items"},
        {.file = "evaluation/Write/InviteCommentViewController.cpp", .argument = "v.icon", .table = "kVerdicts"},
        {.file = "evaluation/Write/InviteCommentViewController.cpp", .argument = "v.selectedIcon", .table = "kVerdicts"},
        {.file = "video/course/VideoCourseViewController.cpp", .argument = "item.selected", .table = "items"},
        {.file = "app/Intro/BaseGuideView.cpp",
         .argument = "\"font0\" + std::to_string(index)",
         .fromData = "a page's number picks its title picture (the font01 to font03 rows)"},
        {.file = "video/course/views/VideoCourseSummaryRows.cpp",
         .argument = "icon",
         .fromData = "the teacher's sex picks ic_detail_woman_color_n or ic_detail_man_color_n"},
        {.file = "me/feedback/FeedBackTapButton.cpp",
         .argument = "jsonText(data_, \"image\")",
         .fromData = "the help page's tiles (kTiles of me/feedback/FeedBackViewController.cpp) name the ic_feedback_* rows"},
        {.file = "forum/groups/pages/BBSGroupsUserReportViewController.cpp",
         .argument = "chosen ? BBSGroupsReasonCell::kCheckOn : BBSGroupsReasonCell::kCheckOff",
         .fromData = "the reason cell's two check pictures, ic_check_press_n.png and ic_check_nor_n.png"},
        {.file = "wallet/recharge/SelectPayBankCell.cpp",
         .argument = "bundled",
         .fromData = "a saved quick-pay card whose icon_url is file:// names a logo the client ships"},
    };
    return table;
}

// A name as the loader would get it, with prefix and suffix already added, and the "path:line" to
// print when it has no row. For a forwarded name that is the line of the call to the forwarding
// function, where the literal can be changed, not the line of imageNamed.
struct NamedAt {
    std::string name;
    std::string where;
};

// Every name the code passes to imageNamed, with where it is spelled; `unread` gets the calls
// whose name this reading cannot follow.
std::vector<NamedAt> namesTheCodeLoads(const std::vector<Source>& sources, std::vector<std::string>* unread) {
    const Constants constants = constantsOf(sources);
    std::vector<NamedAt> names;
    // Adds each found name with the entry's prefix before it and each of its suffixes after it:
    // loading_ with the suffixes 1 to 7 gives seven names, loading_1 to loading_7, and vxck_back
    // becomes VEXO-Kit-iOS.bundle/vxck_back. With no entry the name goes in as it stands.
    auto add = [&](const std::vector<std::string>& found, const Call& call, const PassedOn* via) {
        for (const std::string& n : found)
            for (const std::string& suffix : via ? via->suffixes : std::vector<std::string>{""})
                names.push_back({(via ? via->prefix : "") + n + suffix, call.source->path + ":" + std::to_string(call.line)});
    };
    for (const Call& call : callsOf(sources, "imageNamed")) {
        // The loader takes a single argument, so anything else with this name is another function.
        // Its own declaration also looks like a call to callsOf and is dropped here, or it would
        // be listed as a call that cannot be followed.
        if (call.arguments.size() != 1 || isDeclaration(call.arguments[0])) continue;
        const std::string& argument = call.arguments[0];
        // The simple case comes first: a literal or a known constant at the call itself needs no
        // entry. The passed-on table is consulted when the argument alone does not give the name.
        if (auto found = namesOf(argument, *call.source, constants)) {
            add(*found, call, nullptr);
            continue;
        }
        const PassedOn* via = nullptr;
        for (const PassedOn& p : passedOn())
            if (call.source->path == p.file && argument == p.argument) via = &p;
        // A call with neither a readable argument nor an entry is not passed over in silence: the
        // test expects this list to be empty, so a new way of forwarding names has to be described
        // in passedOn.
        if (!via) {
            unread->push_back(call.source->path + ":" + std::to_string(call.line) + ": imageNamed(" + argument + ")");
            continue;
        }
        if (via->fromData) continue;
        if (via->table) {
            // Matches the head of the array, as in kItems[] = { or kItems[4] = {. The word
            // boundary in front keeps a table called items from matching inside a longer name that
            // ends the same way.
            const std::regex start(std::string("\\b") + via->table + R"re(\s*\[\d*\]\s*=\s*\{)re");
            std::smatch m;
            const std::string& code = call.source->code;
            // A table that was renamed or moved to another file is reported as unread; otherwise
            // its names would drop out of the check without a sign.
            if (!std::regex_search(code, m, start)) {
                unread->push_back(call.source->path + ": no table " + via->table);
                continue;
            }
            // The table's text runs from just after its opening brace to the first "};" that
            // follows. Inner rows end in "}," or "}", so they do not cut it short.
            size_t from = m.position(0) + m.length(0), to = code.find("};", from);
            std::vector<std::string> found;
            // A table's rows may hold titles next to image names, so its literals are filtered; an
            // unfiltered title would be reported as an image with no row.
            for (const std::string& s : literalsIn(code.substr(from, to - from)))
                if (looksLikeImageName(s)) found.push_back(s);
            add(found, call, via);
        }
        for (const std::string& taker : via->takers) {
            // One colon separates a file from a function, while two belong to a C++ qualifier. In
            // "NewProgressHUD::showInView" the character after the first colon is another colon,
            // so the whole text is the function; in "chat/ChatViewController.cpp:barButton" it is
            // a letter, so the call must be in that file.
            auto colon = taker.find(':');
            bool scoped = colon != std::string::npos && taker[colon + 1] != ':';
            std::string function = scoped ? taker.substr(colon + 1) : taker;
            for (const Call& use : callsOf(sources, function)) {
                // Short helper names such as row, line or image buttons recur in many files with
                // other meanings, so the calls outside the named file are ignored.
                if (scoped && use.source->path != taker.substr(0, colon)) continue;
                // The position of the image parameter is not recorded, so all arguments of the
                // call are tried.
                for (const std::string& a : use.arguments) {
                    if (isDeclaration(a)) continue;
                    // Constants are resolved from the file that makes this call, not from the file
                    // of imageNamed, since that is where the constant is in scope.
                    auto found = namesOf(a, *use.source, constants);
                    // Numbers, variables and other expressions among the arguments are passed over
                    // here and not listed as unread, because most helpers take more than the image
                    // name.
                    if (!found) continue;
                    std::vector<std::string> images;
                    for (const std::string& s : *found)
                        if (looksLikeImageName(s)) images.push_back(s);
                    add(images, use, via);
                }
            }
        }
    }
    return names;
}

// Goes from code to table: the names are gathered from the sources, then each is looked up. The
// last part checks the gathering itself, for if it found nothing the lookups would all pass for
// want of anything to look up.
TEST(ImageNamesTest, EveryNameTheCodeLoadsHasARow) {
    ImageTable table = readTable();
    auto sources = clientSources();
    std::vector<std::string> unread;
    auto names = namesTheCodeLoads(sources, &unread);
    EXPECT_TRUE(unread.empty()) << "calls whose image name this test cannot follow; give them a row of its "
                                   "passed-on table:\n  "
                                << [&] {
                                       std::string s;
                                       for (auto& u : unread) s += u + "\n  ";
                                       return s;
                                   }();
    // seen holds file stems, so a name spelled with ".png" and one without meet in the same entry
    // and the expected list below can leave the ending out. reported holds name and place
    // together: the same name loaded from two lines is reported for both, but one line is reported
    // once.
    std::set<std::string> seen, reported;
    for (const NamedAt& n : names) {
        seen.insert(ImageTable::fileStem(n.name));
        if (!reported.insert(n.name + " " + n.where).second) continue;
        // Looked up under the name exactly as the code spells it, not under its stem. EXPECT lets
        // the loop go on, so one run lists all the names without a row.
        EXPECT_NE(table.find(n.name), nullptr) << n.where << " loads \"" << n.name << "\", which has no row in " << IMAGES_TABLE;
    }
    // The reading itself: names spelled straight, through a constant, a tab table, a forwarding
    // helper, a prefix and numbered frames all reach the list.
    for (const char* expected :
         {"ic_arrow_back_orange_n", "bg_tab_bar", "ic_category_pressed_n", "success", "ic_emotion_faint_n", "ic_mascot_refresh",
          "loading_animate", "loading_7", "VEXO-Kit-iOS.bundle/vxck_back", "btn_whitestroke_label"})
        EXPECT_TRUE(seen.count(expected)) << expected << " was not found in the sources";
}

// --- The drawn files.

class ImageFilesTest : public UIKitTest {
protected:
    // The order matters: the profile is written to the settings first, then the screen rereads it,
    // and the image cache is emptied last, so that the images asked for next are loaded for the
    // new scale and not handed back from the former one.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
        UIImage::clearCache();
    }
};

// Follows the drawing tool's two scales: one screen profile at 2 and one at 3, with each row
// loaded under both.
TEST_F(ImageFilesTest, EveryRowIsDrawnAtItsSizeAtScaleTwoAndThree) {
    ImageTable table = readTable();
    // With no rows the loops below would pass without looking at a single picture, so an
    // unreadable or empty table stops the test here.
    ASSERT_FALSE(table.rows.empty());
    for (const char* profile : {"375x667@2", "414x736@3"}) {
        useScreen(profile);
        CGFloat scale = UIScreen::mainScreen()->scale();
        for (const ImageRow& row : table.rows) {
            auto image = UIImage::imageNamed(row.name);
            // ASSERT, as the next line reads through the pointer.
            ASSERT_NE(image, nullptr) << row.name;
            // A missing file does not come back as null but as a placeholder, so the null check
            // alone would not notice a picture that was not drawn.
            EXPECT_FALSE(image->isPlaceholder()) << row.name << " was not drawn";
            EXPECT_EQ(image->scale(), scale) << row.name;
            EXPECT_EQ(image->size(), CGSizeMake(row.width, row.height)) << row.name << " at " << profile;
            // Rounds as drawRow does when it creates its surface, so points that do not come out
            // as whole pixels agree: a width of 12.5 points at scale 3 is 37.5 and gives 38 pixels
            // on both sides.
            EXPECT_EQ(image->bitmap()->width, std::lround(row.width * scale)) << row.name;
        }
    }
    // A name asked without ".png" finds the file of the name with it, as on the device.
    EXPECT_FALSE(UIImage::imageNamed("ic_home_pressed_n")->isPlaceholder());
    // The opposite case: if isPlaceholder answered false for any name, the checks above would pass
    // with no files at all, and this line would fail.
    EXPECT_TRUE(UIImage::imageNamed("ic_no_such_picture")->isPlaceholder());
}

// The colour most of the image's opaque pixels have, as 0xRRGGBB.
// The colour most of the picture's opaque pixels have; of a picture with none (a translucent tint),
// the colour of most of its pixels, unpremultiplied.
uint32_t mainColor(const UIImage& image) {
    // Counts the fully opaque pixels by colour. The softened pixels at the edge of a shape are
    // partly transparent and so do not take part, which lets the result be compared with a palette
    // colour exactly.
    std::map<uint32_t, long> counts;
    for (uint32_t p : image.bitmap()->pixels)
        if ((p >> 24) == 0xFF) ++counts[p & 0xFFFFFF];
    // Reached when not one pixel is fully opaque. Wholly transparent pixels are left out, since
    // they have no colour to give back and would often be the majority.
    if (counts.empty()) {
        for (uint32_t p : image.bitmap()->pixels) {
            uint32_t alpha = p >> 24;
            if (alpha == 0) continue;
            // Divides the alpha back out, with half of it added so the result is rounded and not
            // cut off. At alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. The cap at 255
            // keeps a rounded-up value from spilling into the next channel when the three are put
            // together.
            auto channel = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
            ++counts[(channel(16) << 16) | (channel(8) << 8) | channel(0)];
        }
    }
    // On a tie the lower colour value wins, because the map is in order of colour and max_element
    // keeps the first of equals.
    auto most = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // A wholly transparent picture gives 0, the same value as black.
    return most == counts.end() ? 0 : most->first;
}

// A colour the name says ("_orange_", "_white_") wins; else orange when pressed or selected and
// grey when normal; empty when the name says nothing of colour or state.
std::string colorTheNameSays(const std::string& name) {
    // A plain search for part of the name, with no regard to word ends. The words looked for as
    // states carry a leading underscore for that reason.
    auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    // Of two colour words the first one named is the picture's own ("white_orange": white).
    size_t orange = name.find("orange"), white = name.find("white");
    // The answer is a colour's name in the palette, not its value. For ic_arrow_back_orange_n
    // there is no "white", so orange wins; in a name with white_orange the position of "white" is
    // lower, this test fails, and the next one answers white.
    if (orange != std::string::npos && (white == std::string::npos || orange < white)) return "vx_orange";
    if (white != std::string::npos) return "white";
    if (has("deepblue")) return "vx_blue_600";
    // Comes after the colour words, so a name with both, such as one holding "_pressed" and
    // "white", is judged by its colour and not by its state.
    if (has("_pressed") || has("_selected")) return "vx_orange";
    // Both spellings are in use among the rows: ic_category_nomal_n, which the test below expects
    // to be checked, has the second one.
    if (has("_normal") || has("_nomal")) return "vx_grey_500";
    return "";
}

// Checks a row twice where its name speaks of colour: the colour written in the table must be the
// one the name says, and the drawn picture must mostly have that colour. The first catches a wrong
// row, the second a picture that was not drawn as its row says.
TEST_F(ImageFilesTest, ImagesAreTheColourTheirNamesSay) {
    ImageTable table = readTable();
    std::string error;
    auto palette = ImageTableFiles::readPalette(IMAGES_PALETTE, &error);
    // Turns a palette colour into the 0xRRGGBB form that mainColor returns, rounding each channel
    // so the two can be compared for equality. A name that is not in the palette throws and fails
    // the test.
    auto hex = [&](const std::string& name) {
        const ImageColor& c = palette.at(name);
        return static_cast<uint32_t>((std::lround(c.red * 255) << 16) | (std::lround(c.green * 255) << 8) |
                                     std::lround(c.blue * 255));
    };
    useScreen("375x667@2");
    std::set<std::string> checked;
    for (const ImageRow& row : table.rows) {
        std::string expected = colorTheNameSays(row.name);
        if (expected.empty()) continue;
        checked.insert(row.name);
        // A glyph on a filled shape: the name may speak of either ("ic_im_orange": an orange disc).
        bool ofFill = row.glyph.empty() || (!row.fill.empty() && row.fill.at(0).name.rfind(expected, 0) == 0);
        // A row with no glyph is judged by its first fill colour; if it has no fill either, at
        // throws instead of reading past the end. Otherwise the glyph is judged, unless the fill
        // is the one bearing the expected colour.
        const ImageColor& main = ofFill ? row.fill.at(0) : row.glyphColor;
        EXPECT_EQ(main.name.substr(0, main.name.find('@')), expected) << row.name;  // "@0.12": a tint of it
        EXPECT_EQ(mainColor(*UIImage::imageNamed(row.name)), hex(expected)) << row.name << std::hex;
    }
    // Makes sure the loop really checked rows of several kinds: a normal state, a pressed state,
    // the other spelling of normal and a colour word. The names are spelled as in the table, with
    // ".png" where the row has it.
    for (const char* name : {"ic_home_normal_n.png", "ic_home_pressed_n.png", "ic_category_nomal_n", "ic_arrow_back_orange_n"})
        EXPECT_TRUE(checked.count(name)) << name;
}

// Marks that must read at their size: a drop-down triangle of a few points is a triangle spanning
// its picture, not a dot; the back-to-top disc carries its arrow; the intro page shows the enter
// control its clear button lies over.
TEST_F(ImageFilesTest, SmallMarksReadAtTheirSize) {
    useScreen("375x667@2");
    // Device pixels, ARGB.
    auto pixel = [](const Ref<UIImage>& image, int x, int y) {
        // Pixels lie row after row with no gap between rows, so row y starts at y times the width.
        // Nothing checks the bounds; callers keep x and y within the bitmap. The cast makes the
        // multiplication in size_t.
        return image->bitmap()->pixels[static_cast<size_t>(y) * image->bitmap()->width + x];
    };
    // More than half opaque counts as ink, so the faint outer pixels of a softened edge do not
    // make a mark look larger than it reads.
    auto inked = [&](const Ref<UIImage>& image, int x, int y) { return (pixel(image, x, y) >> 24) > 0x80; };
    // A triangle pointing down has its widest row at the top, one pointing up at the bottom; down
    // says which end to expect.
    struct Triangle {
        const char* name;
        bool down;
    };
    for (const Triangle& t : {Triangle{"ic_triangle_down_gray_n", true}, Triangle{"ic_triangle_up_orange_n", false},
                              Triangle{"ic_lightgray_down", true}, Triangle{"ic_player_triangle_gray_n.png", true}}) {
        SCOPED_TRACE(t.name);
        auto image = UIImage::imageNamed(t.name);
        const int w = image->bitmap()->width, h = image->bitmap()->height;
        std::vector<int> widths;  // inked pixels of each inked row, top to bottom
        // Start values from the wrong ends, so the first inked pixel sets both. They come to mean
        // the leftmost and rightmost ink over the whole picture, not of one row.
        int left = w, right = -1;
        for (int y = 0; y < h; ++y) {
            int n = 0;
            for (int x = 0; x < w; ++x)
                if (inked(image, x, y)) ++n, left = std::min(left, x), right = std::max(right, x);
            // Blank rows above and below the mark are left out, so the first and last entries are
            // the mark's own top and bottom rows.
            if (n) widths.push_back(n);
        }
        // Stops here if there is too little ink, because front and back below need entries, and a
        // single row has no direction.
        ASSERT_GE(widths.size(), 2u);
        // The mark must span at least eight tenths of the width, in whole pixels: of 16 pixels, 16
        // * 8 / 10 = 12. This is what em=fit is for in drawGlyph; a glyph sized by its em leaves
        // blank space around its ink and would come out narrower.
        EXPECT_GE(right - left + 1, w * 8 / 10) << "spans " << left << ".." << right << " of " << w;
        EXPECT_GE(static_cast<int>(widths.size()), h * 6 / 10);
        // The wide end must exceed the narrow end by more than two pixels: rows running from 14
        // down to 2 pass as pointing down, while a square or a dot, with ends about equal, does
        // not pass in either direction.
        EXPECT_GT(t.down ? widths.front() : widths.back(), (t.down ? widths.back() : widths.front()) + 2);
    }

    auto top = UIImage::imageNamed("ic_top_black_n.png");
    long white = 0;
    // Adds one for each fully opaque, pure white pixel; the arrow is the white part of the
    // picture.
    for (uint32_t p : top->bitmap()->pixels) white += (p >> 24) == 0xFF && (p & 0xFFFFFF) == 0xFFFFFF;
    // More than a fiftieth of the picture must be white. At 88 by 88 pixels, 7744 in all, that is
    // more than 154.
    EXPECT_GT(white, static_cast<long>(top->bitmap()->pixels.size()) / 50) << "the disc has no arrow";

    // The pay result's panel stretches this picture across the screen with no side caps: any
    // detail across it (a rounded side, a border column) would smear into a blur.
    auto panel = UIImage::imageNamed("bg_gift");
    // Each pixel is compared with the first one of its own row, so a gradient from top to bottom,
    // which drawRow paints when a row has several fill colours, still passes; a change from left
    // to right does not. ASSERT ends the test at the first difference, sparing a message for each
    // pixel.
    for (int y = 0; y < panel->bitmap()->height; ++y)
        for (int x = 1; x < panel->bitmap()->width; ++x) ASSERT_EQ(pixel(panel, x, y), pixel(panel, 0, y)) << x << "," << y;

    // The enter control at (107.5, 575, 160, 44) points: orange over the page's pale bottom, with
    // white words in it.
    auto intro = UIImage::imageNamed("qi_1_iphone6");
    // Takes points, not pixels, so the places below read like the control's frame, and drops the
    // alpha.
    auto rgb = [&](int x, int y) { return intro->pixelAt(x, y) & 0xFFFFFF; };  // points
    // Both samples are taken at the control's middle height, 575 + 44 / 2 = 597. At x = 120 the
    // point is inside the pill, which begins at 107.5, and still left of the words; x = 60 is on
    // the page beside it.
    const uint32_t pill = rgb(120, 597), page = rgb(60, 597);
    // Orange is tested by ranges and not by an exact value: red nearly full here, and blue low on
    // the next line. The page must have high blue, which tells a pale colour from the orange.
    EXPECT_GE(pill >> 16, 0xF0u) << std::hex << pill;
    EXPECT_LE(pill & 0xFF, 0x40u) << std::hex << pill;
    EXPECT_GE(page & 0xFF, 0xC0u) << std::hex << page;  // beside it the page is pale
    // Counts white points in a window from 130 to 244 across and 580 to 613 down. It lies within
    // the pill, which spans 107.5 to 267.5 and 575 to 619, so white found there belongs to the
    // words and not to the page.
    long words = 0;
    for (int y = 580; y < 614; ++y)
        for (int x = 130; x < 245; ++x) words += rgb(x, y) == 0xFFFFFF;
    EXPECT_GT(words, 100) << "the control has no words";
}

// --- The table's own faults are named by line, so the build stops with a clear message.

TEST_F(ImageFilesTest, AFaultyRowStopsTheTableWithItsLine) {
    // row is the text written after a header line and may hold a line break, which makes it two
    // rows; says is a part of the message expected for it.
    struct Case {
        const char* row;
        const char* says;
    };
    // One broken rule per case, so the message can be tied to its cause. The rules cover colours
    // and glyphs that do not exist, malformed sizes and quotes, values missing for a shape, text
    // or button, names leading out of the folder, and two names that come to one file.
    const Case cases[] = {
        {"ic_a 24x24 glyph=home color=vx_orangey", "vx_orangey: not a colour of the palette"},
        {"ic_a 24x24 glyph=no_such_glyph color=white", "no_such_glyph: no such glyph"},
        {"ic_a 24 glyph=home color=white", "expected a size in points"},
        {"ic_a 24x24 glyph=home", "a glyph or text takes its colour"},
        {"ic_a 24x24 fill=white text=\"未闭合", "a quote is not closed"},
        {"ic_a 24x24 fill=white text=\"好老师\"", "a glyph or text takes its colour"},
        {"ic_a 24x24 shape=round fill=white", "a round shape takes a radius"},
        {"ic_a 24x24 fill=white em=2 glyph=home color=white", "em is a fraction"},
        {"../ic_a 24x24 fill=white", "stays inside the images folder"},
        {"ic_a.png 24x24 fill=white\nic_a 24x24 fill=black", "a second row for one file"},
        {"ic_a 24x24 fill=white button=2,2,30,10 label=\"进\" color=white", "button takes x,y,w,h inside"},
        {"ic_a 24x24 fill=white button=2,2,10 label=\"进\" color=white", "button takes x,y,w,h in points"},
        {"ic_a 24x24 fill=white button=2,2,10,10 color=white", "a button takes its label"},
        {"ic_a 24x24 fill=white em=fit text=\"进\" color=white", "em=fit sizes a glyph"},
    };
    for (const Case& c : cases) {
        std::string path = home() + "/images.txt";
        // The stream is a temporary that is destroyed at the end of this statement, which writes
        // out and closes the file before read opens it. Opening it anew also empties it, so
        // nothing is left from the case before.
        std::ofstream(path) << "# header\n" << c.row << "\n";
        std::string error;
        ImageTable table = ImageTable::read(path, IMAGES_PALETTE, IMAGES_CODEPOINTS, &error);
        // A single faulty row gives back no rows at all, so a caller cannot go on with half a
        // table.
        EXPECT_TRUE(table.rows.empty()) << c.row;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.row << " -> " << error;
        EXPECT_NE(error.find("images.txt:" + std::string(std::string(c.row).find('\n') == std::string::npos ? "2" : "3")),
                  std::string::npos)
            << error;
    }
}

// Quoted words keep their blanks and "#", and a comment after them is still cut.
TEST_F(ImageFilesTest, QuotedTextKeepsItsBlanksAndHash) {
    std::string path = home() + "/pictures.txt";
    // Two '#' signs in one row: the one within the quotes is part of the text, the one after them
    // starts a comment. The blanks in the text would otherwise split it into separate settings,
    // and the name shows that a row may lie in a subfolder.
    std::ofstream(path) << "banner/a.png 750x300 fill=vx_orange text=\"春季 #1 班\" color=white  # note\n";
    std::string error;
    ImageTable table = ImageTable::read(path, IMAGES_PALETTE, IMAGES_CODEPOINTS, &error);
    ASSERT_EQ(error, "");
    // ASSERT, because the lines below read the first row, which has to exist.
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].text, "春季 #1 班");
    // The colour is written after the quoted text, so finding it shows that reading went on at the
    // right place past the closing quote.
    EXPECT_EQ(table.rows[0].glyphColor.name, "white");
}

}  // namespace
