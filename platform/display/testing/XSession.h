#pragma once
// What the window tests drive the client with from outside, as a person's desktop would: an
// X server of their own (Xvfb on a free display, so they need no desktop), programs run on it
// (xdotool for the mouse and keys, import for reading a window back), the client's process,
// and the close request a window manager sends when the person closes a window.

#include <sys/types.h>

#include <string>
#include <vector>

class XChild {
public:
    XChild() = default;
    ~XChild() { stop(); }
    XChild(const XChild&) = delete;
    XChild& operator=(const XChild&) = delete;
    // Output (standard output and error) goes to `outputFile`, nothing when empty.
    bool start(const std::vector<std::string>& argv, const std::string& outputFile = "");
    bool running();
    // The exit status (128 + signal when killed), waiting at most `seconds`; -1 when it still runs.
    int wait(double seconds);
    void stop();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

class XSession {
public:
    ~XSession();
    // Starts Xvfb with a screen of that size and sets DISPLAY for this process and its children.
    bool start(int width, int height, std::string* error);
    const std::string& display() const { return display_; }

    // Runs a program to its end; its exit status, its standard output in `output`.
    static int run(const std::vector<std::string>& argv, std::string* output = nullptr);
    // The shown top-level window with that title (0 when none within `seconds`).
    unsigned long waitForWindow(const std::string& title, double seconds);
    // A 32-bit cardinal property of a window (-1 when it is not set).
    long cardinalProperty(unsigned long window, const std::string& name);
    // The window's size in pixels as the X server has it; false when there is no such window.
    bool windowSize(unsigned long window, int* width, int* height);
    // The window's pixels as a PNG file.
    bool capture(unsigned long window, const std::string& pngPath);
    // The close request of the window's close button (WM_DELETE_WINDOW).
    bool askToClose(unsigned long window);

private:
    XChild server_;
    std::string display_;
};

// Two PNG files compared pixel by pixel: the share of pixels whose channels differ by more
// than `tolerance` (0 to 255), or 1 when they cannot be read or differ in size. With rows, only
// b's rows [top, bottom) are compared, each with a's row `shift` below it (content that moved
// up by `shift` pixels from a to b).
double differingShare(const std::string& a, const std::string& b, int tolerance);
double differingShare(const std::string& a, const std::string& b, int tolerance, int top, int bottom, int shift);
