// SPDX-License-Identifier: GPL-3.0-or-later
// How a window program starts, seen from the X server as a user sees it: the time from exec to
// its first top-level window being mapped, the time until that window shows a frame (more than
// one colour in it), and the program's peak resident memory once the frame stands.
//   graduator-window-start SETTLE_MS PROGRAM [ARGUMENTS...]
// prints "mapped_ms painted_ms peak_kib width height" and ends the program.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Sleep(long microseconds) {
    const timespec pause{0, microseconds * 1000};
    nanosleep(&pause, nullptr);
}

// The peak resident set so far, from the kernel's own account.
long PeakKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

bool Ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Whether the window's contents hold more than one colour: the first frame has been put up.
bool ShowsAFrame(xcb_connection_t* x, xcb_window_t window, uint16_t width, uint16_t height) {
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0U);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(x, cookie, nullptr), &std::free);
    if (!image)
        return false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
    const int count = xcb_get_image_data_length(image.get()) / 4;
    for (int k = 1; k < count; ++k)
        if ((pixels[k] & 0xFFFFFF) != (pixels[0] & 0xFFFFFF))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: graduator-window-start SETTLE_MS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const long settle = std::atol(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("graduator-window-start: no X display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const double start = Milliseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const double deadline = start + 30000;
    xcb_window_t window = 0;
    double mapped = 0;
    while (window == 0 && Milliseconds() < deadline && !Ended(pid)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x),
                                                                         &std::free);
        if (!event) {
            Sleep(200);
            continue;
        }
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->override_redirect)
            continue;
        window = map->window;
        mapped = Milliseconds();
    }
    if (window == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fputs("graduator-window-start: no window was mapped\n", stderr);
        return 1;
    }
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    const uint16_t width = geometry ? geometry->width : 1;
    const uint16_t height = geometry ? geometry->height : 1;
    double painted = 0;
    while (painted == 0 && Milliseconds() < deadline) {
        if (ShowsAFrame(x, window, width, height))
            painted = Milliseconds();
        else
            Sleep(1000);
    }
    Sleep(settle * 1000);
    const long peak = PeakKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.1f %.1f %ld %d %d\n", mapped - start, painted > 0 ? painted - start : -1.0, peak,
                width, height);
    return painted > 0 ? 0 : 1;
}
