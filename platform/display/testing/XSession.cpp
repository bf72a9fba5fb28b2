/*
 * Runs programs on a private virtual X server, looks at their windows from outside and compares
 * screenshots. XSession::start launches Xvfb through XChild and puts its display in this process's
 * environment, which later children inherit, so it has to succeed before the other session calls.
 * run starts a helper program and collects its output; waitForWindow and capture are built on it.
 * The property, size and close calls each open a short Xlib connection of their own.
 * differingShare needs no server and works on two PNG files.
 */
#include "platform/display/testing/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Handed to posix_spawnp, so a DISPLAY set by XSession::start reaches the children.
extern char** environ;

namespace {
void sleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
}  // namespace

// Ends an earlier child first, so one object holds one process at a time. argv needs at least the
// program's name, which is looked up on PATH. The argument pointers borrow argv's strings and are
// needed just for this call.
bool XChild::start(const std::vector<std::string>& argv, const std::string& outputFile) {
    stop();
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* out = outputFile.empty() ? "/dev/null" : outputFile.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order added: stdout is opened first, then stderr becomes a copy of
    // it. Sharing one open file, the two streams append after each other instead of overwriting.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number and may leave the pid unspecified, so it is reset here.
    if (failed) pid_ = -1;
    status_ = -1;
    return pid_ > 0;
}

// wait(0) polls once and gives -1 both for a live child and for one that never started; the pid,
// read after the poll, tells them apart.
bool XChild::running() { return wait(0) == -1 && pid_ > 0; }

// Polls until the child ends or the time is up. Gives the exit code, 128 plus the signal number
// for a killed child (SIGTERM, 15, gives 143), or -1 on timeout. Exit codes are 0 to 255, so -1
// cannot be one.
int XChild::wait(double seconds) {
    if (pid_ <= 0) return status_;
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // The child is reaped, so its pid may be reused: clearing it makes later calls return
            // the stored status and keeps stop from signalling a stranger.
            pid_ = -1;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_;
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        sleepSeconds(0.02);
    }
}

void XChild::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (wait(5) == -1) {
        // A child that outlasts five seconds of SIGTERM gets the signal it cannot ignore; the
        // second wait reaps it.
        kill(pid_, SIGKILL);
        wait(5);
    }
}

XSession::~XSession() { server_.stop(); }

bool XSession::start(int width, int height, std::string* error) {
    // Tries displays 200 to 299, passing over numbers whose socket or lock file exists.
    for (int n = 200; n < 300; ++n) {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        // A failed spawn ends the search, since another number would not make the program start.
        if (!server_.start({"Xvfb", ":" + std::to_string(n), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"})) break;
        // Waits up to 100 times 0.05 s, five seconds, for the socket, and stops early if the
        // server exits, for instance because another one took the number.
        for (int i = 0; i < 100 && server_.running() && !std::filesystem::exists(socket); ++i) sleepSeconds(0.05);
        if (!server_.running() || !std::filesystem::exists(socket)) {
            server_.stop();
            continue;
        }
        display_ = ":" + std::to_string(n);
        setenv("DISPLAY", display_.c_str(), 1);
        return true;
    }
    if (error) *error = "Xvfb did not start on any free display";
    return false;
}

// Returns the exit status, or -1 when the program did not start or ran past 60 seconds. The output
// holds stdout and stderr together. The file is named after this process's pid, so calls must not
// overlap.
int XSession::run(const std::vector<std::string>& argv, std::string* output) {
    std::string file = std::filesystem::temp_directory_path() / ("xsession-" + std::to_string(getpid()) + ".out");
    XChild child;
    if (!child.start(argv, file)) return -1;
    int status = child.wait(60);
    if (output) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        *output = text.str();
    }
    std::filesystem::remove(file);
    return status;
}

unsigned long XSession::waitForWindow(const std::string& title, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::string out;
        // The title is put into a regular expression, anchored to match whole names, so special
        // characters in it act as a pattern.
        if (run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, &out) == 0) {
            // Several matches are printed one id per line; strtoul stops after the first.
            unsigned long id = std::strtoul(out.c_str(), nullptr, 10);
            if (id) return id;
        }
        sleepSeconds(0.2);
    }
    return 0;
}

long XSession::cardinalProperty(unsigned long window, const std::string& name) {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) return -1;
    // True means look up without creating: a name no client has used gives None, and the result
    // stays -1.
    Atom atom = XInternAtom(x, name.c_str(), True);
    long value = -1;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (atom != None &&
        XGetWindowProperty(x, window, atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success && data &&
        count == 1 && format == 32)
        value = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    XCloseDisplay(x);
    return value;
}

bool XSession::windowSize(unsigned long window, int* width, int* height) {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) return false;
    XWindowAttributes attributes{};
    bool found = XGetWindowAttributes(x, window, &attributes) != 0;
    if (found) {
        if (width) *width = attributes.width;
        if (height) *height = attributes.height;
    }
    XCloseDisplay(x);
    return found;
}

bool XSession::capture(unsigned long window, const std::string& pngPath) {
    // The "png:" prefix fixes the format whatever the path's extension.
    return run({"import", "-window", std::to_string(window), "png:" + pngPath}) == 0 && std::filesystem::exists(pngPath);
}

// Sends the message a window manager sends for its close button, which GTK turns into a
// delete-event. True means it was sent, not that the window closed.
bool XSession::askToClose(unsigned long window) {
    Display* x = XOpenDisplay(display_.c_str());
    if (!x) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(x, window, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
    return sent != 0;
}

double differingShare(const std::string& a, const std::string& b, int tolerance) {
    return differingShare(a, b, tolerance, 0, -1, 0);
}

// The share of pixels that differ between rows top to bottom of b and the rows `shift` lower in a.
// Files that cannot be read, unequal sizes or an empty range give 1, a full difference. A negative
// bottom means the image's end.
double differingShare(const std::string& a, const std::string& b, int tolerance, int top, int bottom, int shift) {
    cairo_surface_t* sa = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* sb = cairo_image_surface_create_from_png(b.c_str());
    double share = 1;
    auto usable = [](cairo_surface_t* s) { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; };
    if (usable(sa) && usable(sb) && cairo_image_surface_get_width(sa) == cairo_image_surface_get_width(sb) &&
        cairo_image_surface_get_height(sa) == cairo_image_surface_get_height(sb)) {
        int w = cairo_image_surface_get_width(sa), h = cairo_image_surface_get_height(sa);
        if (bottom < 0 || bottom > h) bottom = h;
        top = std::max(top, 0);
        // Keeps y + shift inside a: with height 480 and shift 48, the last row compared is 431 in
        // b against 479 in a.
        bottom = std::min(bottom, h - std::max(shift, 0));
        long differing = 0, compared = 0;
        for (int y = top; y < bottom; ++y) {
            // With a negative shift the first rows of b have no partner in a; they are left out of
            // the total too.
            if (y + shift < 0) continue;
            auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sa) +
                                                         (y + shift) * cairo_image_surface_get_stride(sa));
            auto* rb =
                reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(sb) + y * cairo_image_surface_get_stride(sb));
            for (int x = 0; x < w; ++x) {
                ++compared;
                // The window has no alpha: compare colour channels only.
                for (int shift = 0; shift < 24; shift += 8) {
                    // Here `shift` is a channel's bit position and hides the row shift, which was
                    // already used for the row pointers above.
                    int ca = static_cast<int>((ra[x] >> shift) & 0xff), cb = static_cast<int>((rb[x] >> shift) & 0xff);
                    if (std::abs(ca - cb) > tolerance) {
                        ++differing;
                        // One channel beyond the tolerance is enough, so a pixel counts once.
                        break;
                    }
                }
            }
        }
        if (compared > 0) share = static_cast<double>(differing) / static_cast<double>(compared);
    }
    cairo_surface_destroy(sa);
    cairo_surface_destroy(sb);
    return share;
}
