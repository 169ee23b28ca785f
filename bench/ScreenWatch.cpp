#include "ScreenWatch.h"

#include "app/StartupProbe.h"

#include <QStandardPaths>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// A band of pixels across the middle of a window, as the server has them now: a first paint
// changes it, and reading it is cheap enough not to slow the server down for the process
// being measured.
QByteArray windowPixels(xcb_connection_t* connection, xcb_window_t window)
{
    constexpr int kBand = 8;
    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    if (!geometry)
        return {};
    const Owned<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                qint16(std::max(0, geometry->height / 2 - kBand / 2)), geometry->width,
                quint16(std::min<int>(kBand, geometry->height)), ~0u),
            nullptr),
        &std::free);
    if (!image)
        return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
        xcb_get_image_data_length(image.get()));
}

} // namespace

bool ScreenWatch::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

ScreenWatch::ScreenWatch()
{
    // What the cases before wrote (gigabytes, some of them) is put on the disk first: a
    // machine writing it back while processes are timed from outside is not a quiet one.
    sync();
    // -displayfd picks a free display and says which on the given descriptor.
    server_.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("3000x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!server_.waitForStarted(10000))
        throw std::runtime_error("Xvfb did not start");
    while (!server_.canReadLine() && server_.waitForReadyRead(10000)) { }
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty())
        throw std::runtime_error("Xvfb did not say its display");
    display_ = ":" + number;
    connection_ = xcb_connect(display_.constData(), nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to Xvfb");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no Damage extension");
    damageEvent_ = damage->first_event;
    std::free(xcb_damage_query_version_reply(connection_,
        xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    // New top-level windows are children of the root: their mapping is reported.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

ScreenWatch::~ScreenWatch()
{
    if (connection_)
        xcb_disconnect(connection_);
    server_.terminate();
    if (!server_.waitForFinished(5000))
        server_.kill();
    server_.waitForFinished(5000);
}

void ScreenWatch::watchDamage(quint32 window)
{
    xcb_damage_create(
        connection_, xcb_generate_id(connection_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection_);
}

ScreenWatch::Shown ScreenWatch::run(const QString& program, const QStringList& arguments)
{
    Running running = start(program, arguments);
    stop(running);
    return running.shown;
}

void ScreenWatch::stop(Running& running)
{
    if (running.pid > 0) {
        kill(running.pid, SIGKILL);
        waitpid(running.pid, nullptr, 0);
    }
    running.pid = 0;
}

ScreenWatch::Running ScreenWatch::start(const QString& program, const QStringList& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<QByteArray> words { program.toLocal8Bit() };
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const long long started = StartupProbe::monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        setenv("DISPLAY", display_.constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The process stays after its probe has spoken, so its window can still be looked at.
        setenv("PARLAVOX_STARTUP_PROBE", "stay", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    if (child < 0) {
        close(output[0]);
        throw std::runtime_error("cannot start a process");
    }

    bool missed = false;
    xcb_window_t window = XCB_NONE;
    // Damage is watched on every new top-level window from its creation, before it can be
    // mapped or painted: a watcher slow to see the mapping (on a busy machine) still sees the
    // first paint. The first damage of each window is kept until the mapped one is known.
    std::map<xcb_window_t, quint32> firstDamage;
    std::set<xcb_window_t> watchedLate;
    bool paintedAtMap = false;
    // The window as it was mapped: its background, or whatever the screen held there. The
    // first damage that changes it is the process's own first paint.
    QByteArray mapped;
    quint32 content = 0; // server time, in milliseconds
    std::string said;
    bool ended = false;
    const long long deadline = started + 60'000'000'000LL;
    const auto probeSpoke = [&said] { return said.find('\n') != std::string::npos; };
    while (!ended && !(content != 0 && probeSpoke()) && StartupProbe::monotonicNs() < deadline) {
        pollfd watched[2] = { { xcb_get_file_descriptor(connection_), POLLIN, 0 }, { output[0], POLLIN, 0 } };
        if (poll(watched, 2, 1000) < 0)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_window_t created = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
                watchDamage(created);
                // Asked after the damage was made: a window still unmapped then cannot have
                // painted unwatched.
                xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                    connection_, xcb_get_window_attributes(connection_, created), nullptr);
                if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
                    watchedLate.insert(created);
                std::free(attributes);
            } else if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                mapped = windowPixels(connection_, window);
                // Painted already when first looked at (a small window on a busy machine): its
                // first damage is that paint, unless it may have painted before it was watched,
                // and then it cannot be timed.
                const auto* words = reinterpret_cast<const quint32*>(mapped.constData());
                paintedAtMap = std::any_of(
                    words, words + mapped.size() / 4, [&](quint32 pixel) { return pixel != words[0]; });
                if (paintedAtMap && watchedLate.count(window) > 0)
                    missed = true;
                else if (paintedAtMap && firstDamage.count(window) > 0)
                    content = firstDamage[window];
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                firstDamage.try_emplace(damage->drawable, damage->timestamp);
                // The server's own time of the damage (milliseconds of the monotonic clock,
                // like ours): reading the event may come tens of milliseconds later, while the
                // server serves the busy client first.
                if (content == 0 && !missed && damage->drawable == window) {
                    const QByteArray pixels = paintedAtMap ? QByteArray() : windowPixels(connection_, window);
                    if (paintedAtMap || (!pixels.isEmpty() && pixels != mapped))
                        content = damage->timestamp;
                }
            }
            std::free(event);
        }
        if (missed)
            break;
        if (watched[1].revents) {
            char buffer[256];
            const ssize_t got = read(output[0], buffer, sizeof buffer);
            if (got <= 0)
                ended = true;
            else
                said.append(buffer, size_t(got));
        }
    }
    close(output[0]);
    Running running { child, window, {} };
    if (missed) {
        stop(running);
        return running;
    }
    const size_t at = said.find("shown ");
    if (at == std::string::npos || content == 0) {
        stop(running);
        throw std::runtime_error("a start-up process never showed its window: " + program.toStdString());
    }
    const long long probe = std::stoll(said.substr(at + 6));
    // Both clocks are the monotonic one: the server's in whole milliseconds, wrapping at 2^32.
    const auto startedMs = quint32(quint64(started) / 1000000);
    running.shown = { double(qint32(content - startedMs)) - double(started % 1000000) / 1e6,
        double(probe - started) / 1e6, true };
    return running;
}

QByteArray ScreenWatch::pixelsOf(quint32 window)
{
    return windowPixels(connection_, window);
}

ScreenWatch::Running ScreenWatch::startWatched(const QString& program, const QStringList& arguments)
{
    Running running = start(program, arguments);
    for (int again = 0; !running.shown.timed && again < 5; ++again)
        running = start(program, arguments);
    if (!running.shown.timed)
        throw std::runtime_error("the watcher never saw a window before its first paint");
    return running;
}

quint8 ScreenWatch::keycodeOf(quint32 keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const quint8 first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    const Owned<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, first, quint8(count)), nullptr),
        &std::free);
    if (!mapping)
        throw std::runtime_error("the X server gave no keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        if (symbols[code * perCode] == keysym)
            return quint8(first + code);
    }
    throw std::runtime_error("no key types the keysym asked for");
}

long long ScreenWatch::typeKey(Running& running, quint32 keysym)
{
    const quint8 keycode = keycodeOf(keysym);
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, running.window, XCB_CURRENT_TIME);
    const long long pressed = StartupProbe::monotonicNs();
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
    return pressed;
}

double ScreenWatch::keyToWindowSettled(Running& running, quint32 keysym, int quietMs)
{
    const long long pressed = typeKey(running, keysym);
    long long last = 0;
    const long long deadline = pressed + 20'000'000'000LL;
    for (;;) {
        const long long now = StartupProbe::monotonicNs();
        if (now > deadline)
            throw std::runtime_error("a window never stopped painting");
        if (last != 0 && now - last > quietMs * 1000000LL)
            return double(last - pressed) / 1e6;
        pollfd watched { xcb_get_file_descriptor(connection_), POLLIN, 0 };
        poll(&watched, 1, 5);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // A window the key opens is watched from its creation.
                watchDamage(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
            } else if (type == damageEvent_ + XCB_DAMAGE_NOTIFY
                && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable != running.window) {
                last = StartupProbe::monotonicNs();
            }
            std::free(event);
        }
        if (last == 0 && StartupProbe::monotonicNs() - pressed > 5'000'000'000LL)
            throw std::runtime_error("a key opened no window within five seconds");
    }
}

long long ScreenWatch::nextDamage(quint32 window, long long until)
{
    while (StartupProbe::monotonicNs() < until) {
        pollfd watched { xcb_get_file_descriptor(connection_), POLLIN, 0 };
        poll(&watched, 1, int(std::max(1LL, (until - StartupProbe::monotonicNs()) / 1000000)));
        bool found = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == damageEvent_ + XCB_DAMAGE_NOTIFY
                && reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == window) {
                const xcb_rectangle_t area = reinterpret_cast<xcb_damage_notify_event_t*>(event)->area;
                lastDamage_ = QRect(area.x, area.y, area.width, area.height);
                found = true;
            }
            std::free(event);
        }
        if (found)
            return StartupProbe::monotonicNs();
    }
    return 0;
}

void ScreenWatch::waitQuiet(quint32 window, int quietMs)
{
    // Whatever the last input (or a caret) painted goes by before the next is timed. A machine
    // busy with other work can spread a window's painting out: ten seconds are allowed.
    const long long deadline = StartupProbe::monotonicNs() + 10'000'000'000LL;
    while (nextDamage(window, StartupProbe::monotonicNs() + quietMs * 1000000LL) != 0) {
        if (StartupProbe::monotonicNs() > deadline) {
            throw std::runtime_error(
                QStringLiteral("a window never stopped painting (the last damage at %1,%2, %3x%4)")
                    .arg(lastDamage_.x())
                    .arg(lastDamage_.y())
                    .arg(lastDamage_.width())
                    .arg(lastDamage_.height())
                    .toStdString());
        }
    }
}

double ScreenWatch::keyToDamage(Running& running, quint32 keysym, int quietMs)
{
    waitQuiet(running.window, quietMs);
    const long long pressed = typeKey(running, keysym);
    const long long painted = nextDamage(running.window, pressed + 10'000'000'000LL);
    if (painted == 0)
        throw std::runtime_error("a key painted nothing within ten seconds");
    return double(painted - pressed) / 1e6;
}

void ScreenWatch::clickAt(quint32 window, const QPoint& point)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const Owned<xcb_translate_coordinates_reply_t> where(
        xcb_translate_coordinates_reply(connection_,
            xcb_translate_coordinates(
                connection_, window, screen->root, qint16(point.x()), qint16(point.y())),
            nullptr),
        &std::free);
    if (!where)
        throw std::runtime_error("a window to click has gone");
    xcb_test_fake_input(
        connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root, where->dst_x, where->dst_y, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

double ScreenWatch::clickToDamage(quint32 window, const QPoint& point, int quietMs, int settleMs)
{
    waitQuiet(window, quietMs);
    const long long clicked = StartupProbe::monotonicNs();
    clickAt(window, point);
    const long long painted = nextDamage(window, clicked + 10'000'000'000LL);
    if (painted == 0)
        throw std::runtime_error("a click painted nothing within ten seconds");
    if (settleMs > 0)
        waitQuiet(window, settleMs);
    return double(painted - clicked) / 1e6;
}

quint32 ScreenWatch::clickToNewWindow(Running& running, const QPoint& point, int quietMs)
{
    waitQuiet(running.window, 30);
    clickAt(running.window, point);
    xcb_window_t opened = XCB_NONE;
    const long long deadline = StartupProbe::monotonicNs() + 10'000'000'000LL;
    while (opened == XCB_NONE && StartupProbe::monotonicNs() < deadline) {
        pollfd watched { xcb_get_file_descriptor(connection_), POLLIN, 0 };
        poll(&watched, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const quint8 type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                watchDamage(reinterpret_cast<xcb_create_notify_event_t*>(event)->window);
            } else if (type == XCB_MAP_NOTIFY && opened == XCB_NONE) {
                const xcb_window_t mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                if (mapped != running.window)
                    opened = mapped;
            }
            std::free(event);
        }
    }
    if (opened == XCB_NONE)
        throw std::runtime_error("a click opened no window within ten seconds");
    waitQuiet(opened, quietMs);
    return opened;
}
