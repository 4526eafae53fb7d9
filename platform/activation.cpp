/*
 * Restores and raises a window, then gets it the focus by one of two routes. On X11,
 * bringForward() creates a filter object and returns at once; the event loop later delivers the
 * server's notice of a property change, whose timestamp goes into the focus request. That request
 * goes to the window manager, or straight to the server when no manager lists support for it.
 * Elsewhere Qt's activateWindow() does the work, on Wayland with the token put in the environment
 * first.
 */
#include "platform/activation.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* x, const char* name)
{
    // The 0 has the server create a missing atom, so XCB_ATOM_NONE comes back only when the
    // request fails.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// Whether a window manager takes activation requests; without one, the
// program sets the focus itself.
bool managerActivates(xcb_connection_t* x, xcb_window_t root, xcb_atom_t request)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(x, 0, root, atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x, cookie, nullptr);
    bool listed = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four, so a 40-byte reply holds 10 atoms.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4 && !listed; ++i) listed = atoms[i] == request;
    }
    std::free(reply);
    return listed;
}

// Waits for the server's event about an empty append to a property of the
// window, which carries the server's time, and asks the window manager for
// the focus with it. Ends with its request, or with the window.
class X11Activation final : public QObject, public QAbstractNativeEventFilter {
public:
    X11Activation(QWidget* window, xcb_connection_t* x) : QObject(window), window_(window), x_(x)
    {
        // The filter compares events with these ids, so they are set before it is installed.
        id_ = xcb_window_t(window->winId());
        stamp_ = atom(x_, "_BYTESNIP_TIME_STAMP");
        request_ = atom(x_, "_NET_ACTIVE_WINDOW");
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Even with zero elements the append makes the server report a property change; the flush
        // sends the buffered request out.
        xcb_change_property(x_, XCB_PROP_MODE_APPEND, id_, stamp_, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(x_);
    }
    ~X11Activation() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events sent by a client, so it is masked off before the type is
        // compared.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != id_ || change->atom != stamp_ || !window_) return false;
        requestFocus(change->time);
        // Unhooked at once so that a second event cannot repeat the request; deletion is deferred
        // because this object's method is still running.
        QCoreApplication::instance()->removeNativeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    void requestFocus(xcb_timestamp_t time)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        if (!managerActivates(x_, screen->root, request_)) {
            xcb_set_input_focus(x_, XCB_INPUT_FOCUS_PARENT, id_, time);
            xcb_flush(x_);
            return;
        }
        QWidget* active = QApplication::activeWindow();
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id_;
        event.type = request_;
        event.data.data32[0] = 1;  // from an application
        event.data.data32[1] = time;
        event.data.data32[2] = active ? xcb_window_t(active->winId()) : xcb_window_t(XCB_WINDOW_NONE);
        xcb_send_event(x_, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(x_);
    }

    QPointer<QWidget> window_;
    xcb_connection_t* x_;
    xcb_window_t id_ = XCB_WINDOW_NONE;
    xcb_atom_t stamp_ = XCB_ATOM_NONE;
    xcb_atom_t request_ = XCB_ATOM_NONE;
};

// Null without an application object or on a platform other than X11, which sends bringForward()
// down the Qt route.
xcb_connection_t* x11()
{
    const auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

}  // namespace

void bringForward(QWidget* window, const QByteArray& activationToken)
{
    // Clears only the minimized bit, so a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    if (xcb_connection_t* x = x11()) {
        // The window owns this object as its QObject parent, so no pointer is kept.
        new X11Activation(window, x);
        return;
    }
    // Qt's Wayland plugin takes the token from here for its next request.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    window->activateWindow();
}
