/*
 * Shows the phone's screen in a GTK window and turns GTK's events into calls on DisplayInput.
 * Frames come in through present, which stores the surface and queues a redraw; onDraw later
 * paints and counts it. Pointer, wheel, key and input method callbacks run the other way: they
 * pass the event to DisplayInput and mark the compositor as needing display, so that a new frame
 * can follow. open builds the parts in an order they depend on, and the destructor detaches the
 * compositor before the widgets go. Closing is a request handed to the owner through onClose.
 */
#include "platform/display/DisplayWindow.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <cmath>
#include <csignal>
#include <cstdlib>

#include "platform/display/DisplayCompositor.h"
#include "platform/display/DisplayInput.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/uikit/UIScreen.h"
#include "platform/webkit/WebToolkit.h"

namespace {
// Points a wheel notch moves a scroll view: about three lines of a list.
constexpr double kWheelStepPoints = 48;
constexpr const char* kFramesProperty = "_DISPLAY_FRAMES_DRAWN";
// The X server stamps each pointer event in milliseconds; the finger's speed is measured on it.
double eventSeconds(guint32 milliseconds) { return milliseconds / 1000.0; }
}  // namespace

// The GTK side of the window, and the `data` pointer given to each callback. It lives on the heap
// behind impl_, so that pointer stays good when open hands the owning unique_ptr to its caller.
// The handlers are static because GTK calls plain C functions.
struct DisplayWindow::Impl {
    DisplayWindow* owner = nullptr;
    double scale = 1;
    GtkWidget* window = nullptr;
    GtkWidget* area = nullptr;
    GtkIMContext* im = nullptr;
    // Null until the first present. No cairo reference is taken here, so the surface has to stay
    // alive for as long as it is the current frame.
    cairo_surface_t* frame = nullptr;
    std::unique_ptr<DisplayCompositor> compositor;
    DisplayInput input;
    // Feeds both framesShown and the window property.
    long shown = 0;
    // Main loop source ids for SIGINT and SIGTERM; 0 means not added, which the destructor skips.
    guint signalSources[2] = {0, 0};

    // Window pixels to screen points: at scale 2 a press at pixel (300, 100) is the point (150,
    // 50). open refuses a scale of 0, so the division holds.
    CGPoint pointOf(double x, double y) const { return {x / scale, y / scale}; }
    void damaged() { compositor->setNeedsDisplay(); }
    // With no onClose set the request is dropped and the window stays open.
    void closeRequested() {
        if (owner->onClose) owner->onClose();
    }

    static gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        if (!self->frame) return TRUE;
        cairo_set_source_surface(cr, self->frame, 0, 0);
        // SOURCE replaces the window's pixels, alpha included, instead of blending the new frame
        // over what was there.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        // Counts paints, not frames presented: a repaint of the same frame, as after the window is
        // uncovered, adds one too.
        ++self->shown;
        if (GdkWindow* w = gtk_widget_get_window(self->window)) {
            // Xlib takes format 32 property data as an array of long, whatever the size of a long,
            // so the value must be a long and not a 32-bit integer.
            long count = self->shown;
            gdk_property_change(w, gdk_atom_intern_static_string(kFramesProperty), gdk_atom_intern_static_string("CARDINAL"), 32,
                                GDK_PROP_MODE_REPLACE, reinterpret_cast<const guchar*>(&count), 1);
            // Sends the property change out now; otherwise it could wait in the output buffer
            // while the client is idle, and a watcher would read an old count.
            gdk_display_flush(gdk_window_get_display(w));
        }
        return TRUE;
    }
    static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        // Only the left button is a finger; a double-click's extra events are the same presses.
        if (event->button != 1 || event->type != GDK_BUTTON_PRESS) return TRUE;
        self->input.pointerPressed(self->pointOf(event->x, event->y), eventSeconds(event->time));
        self->damaged();
        return TRUE;
    }
    static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        if (event->button != 1) return TRUE;
        self->input.pointerReleased(self->pointOf(event->x, event->y), eventSeconds(event->time));
        self->damaged();
        return TRUE;
    }
    static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        // Motion with no touch held is dropped here, so a mouse merely passing over the window
        // causes no redraws.
        if (!self->input.touching()) return TRUE;
        self->input.pointerMoved(self->pointOf(event->x, event->y), eventSeconds(event->time));
        self->damaged();
        return TRUE;
    }
    static gboolean onScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        double dx = 0, dy = 0;
        switch (event->direction) {
            case GDK_SCROLL_UP: dy = -1; break;
            case GDK_SCROLL_DOWN: dy = 1; break;
            case GDK_SCROLL_LEFT: dx = -1; break;
            case GDK_SCROLL_RIGHT: dx = 1; break;
            case GDK_SCROLL_SMOOTH: gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy); break;
        }
        // The deltas are already points, so they are not divided by the scale: one notch down is
        // dy = 1, which asks for a content offset 48 points further down. Nothing is redrawn when
        // no scroll view could move.
        if (self->input.wheel(self->pointOf(event->x, event->y), dx * kWheelStepPoints, dy * kWheelStepPoints)) self->damaged();
        return TRUE;
    }
    static gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        bool arrow = event->keyval == GDK_KEY_Left || event->keyval == GDK_KEY_Right || event->keyval == GDK_KEY_KP_Left ||
                     event->keyval == GDK_KEY_KP_Right;
        // Tested before the input method sees the key, so that Ctrl with an arrow turns the device
        // even during a composition. Right passes true, a clockwise turn.
        if (arrow && (event->state & GDK_CONTROL_MASK)) {
            self->input.turnDevice(event->keyval == GDK_KEY_Right || event->keyval == GDK_KEY_KP_Right);
            self->damaged();
            return TRUE;
        }
        // The input method goes first. Typed characters come back through onCommit, and a
        // Backspace it uses to edit its own composition must not also delete from the field. What
        // it leaves alone reaches the editing keys below.
        if (gtk_im_context_filter_keypress(self->im, event)) return TRUE;
        bool taken = false;
        switch (event->keyval) {
            case GDK_KEY_BackSpace: taken = self->input.key(DisplayInput::Key::Backspace); break;
            case GDK_KEY_Left:
            case GDK_KEY_KP_Left: taken = self->input.key(DisplayInput::Key::Left); break;
            case GDK_KEY_Right:
            case GDK_KEY_KP_Right: taken = self->input.key(DisplayInput::Key::Right); break;
            case GDK_KEY_Return:
            case GDK_KEY_KP_Enter: taken = self->input.key(DisplayInput::Key::Return); break;
            default: break;
        }
        if (taken) self->damaged();
        return TRUE;
    }
    static gboolean onKeyRelease(GtkWidget*, GdkEventKey* event, gpointer data) {
        // Input methods follow releases as well as presses, so these are passed on although no
        // editing key acts on them.
        gtk_im_context_filter_keypress(static_cast<Impl*>(data)->im, event);
        return TRUE;
    }
    static void onCommit(GtkIMContext*, const gchar* text, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        if (self->input.commitText(text)) self->damaged();
    }
    static void onPreeditChanged(GtkIMContext* im, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        gchar* text = nullptr;
        // GTK allocates this string for the caller, hence the g_free below. An empty one means the
        // composition ended, and setComposingText then clears any marked text.
        gtk_im_context_get_preedit_string(im, &text, nullptr, nullptr);
        if (self->input.setComposingText(text ? text : "")) self->damaged();
        g_free(text);
    }
    static gboolean onFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
        gtk_im_context_focus_in(static_cast<Impl*>(data)->im);
        // FALSE lets GTK's own focus handling run after this.
        return FALSE;
    }
    static gboolean onFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
        gtk_im_context_focus_out(static_cast<Impl*>(data)->im);
        return FALSE;
    }
    static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<Impl*>(data)->closeRequested();
        return TRUE;  // the owner ends the application, which closes the window
    }
    // Called from the main loop, not inside the signal handler itself, so it may run ordinary code
    // such as onClose. Continuing keeps the source installed, which leaves its id valid for the
    // destructor and lets a second Ctrl-C ask again.
    static gboolean onSignal(gpointer data) {
        static_cast<Impl*>(data)->closeRequested();
        return G_SOURCE_CONTINUE;
    }
};

// Fills in just the owner and the scale. The destructor uses the compositor, the window and the
// input method without checking them, so open must create all three before it can return or drop
// the object.
DisplayWindow::DisplayWindow(double scale) : impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    impl_->scale = scale;
}

std::unique_ptr<DisplayWindow> DisplayWindow::open(double scale, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return nullptr;
    };
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0) || scale > 8) return fail("the scale must be a number above 0 and at most 8");
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return fail("there is no desktop display to open the window on (DISPLAY is not set)");
    std::string failure;
    // No GTK initialisation call is made in this function; the widgets below are created only once
    // this start has succeeded.
    if (!WebToolkit::start(&failure)) return fail(failure);

    std::unique_ptr<DisplayWindow> self(new DisplayWindow(scale));
    Impl* impl = self->impl_.get();
    // Made before the handlers are connected, because damaged() uses it without a null check.
    impl->compositor = std::make_unique<DisplayCompositor>(*self);
    CGRect points = UIScreen::mainScreen()->bounds();
    // Rounds to the nearest pixel: 375 points at scale 1.5 are 562.5, so the window is 563 wide.
    int width = static_cast<int>(std::lround(points.size.width * scale)),
        height = static_cast<int>(std::lround(points.size.height * scale));

    impl->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // Our own reference keeps the window object valid through gtk_widget_destroy; the destructor
    // drops it afterwards.
    g_object_ref_sink(impl->window);
    auto name = jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleDisplayName"));
    gtk_window_set_title(GTK_WINDOW(impl->window), name.value_or("").c_str());
    gtk_window_set_resizable(GTK_WINDOW(impl->window), FALSE);
    impl->area = gtk_drawing_area_new();
    gtk_widget_set_size_request(impl->area, width, height);
    gtk_widget_set_can_focus(impl->area, TRUE);
    gtk_widget_add_events(impl->area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                          GDK_SCROLL_MASK | GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
    gtk_container_add(GTK_CONTAINER(impl->window), impl->area);
    g_signal_connect(impl->area, "draw", G_CALLBACK(Impl::onDraw), impl);
    g_signal_connect(impl->area, "button-press-event", G_CALLBACK(Impl::onButtonPress), impl);
    g_signal_connect(impl->area, "button-release-event", G_CALLBACK(Impl::onButtonRelease), impl);
    g_signal_connect(impl->area, "motion-notify-event", G_CALLBACK(Impl::onMotion), impl);
    g_signal_connect(impl->area, "scroll-event", G_CALLBACK(Impl::onScroll), impl);
    g_signal_connect(impl->area, "key-press-event", G_CALLBACK(Impl::onKeyPress), impl);
    g_signal_connect(impl->area, "key-release-event", G_CALLBACK(Impl::onKeyRelease), impl);
    g_signal_connect(impl->area, "focus-in-event", G_CALLBACK(Impl::onFocusIn), impl);
    g_signal_connect(impl->area, "focus-out-event", G_CALLBACK(Impl::onFocusOut), impl);
    g_signal_connect(impl->window, "delete-event", G_CALLBACK(Impl::onDelete), impl);

    // Has to exist before the window is shown, since the focus and key handlers pass it to GTK.
    impl->im = gtk_im_multicontext_new();
    g_signal_connect(impl->im, "commit", G_CALLBACK(Impl::onCommit), impl);
    g_signal_connect(impl->im, "preedit-changed", G_CALLBACK(Impl::onPreeditChanged), impl);
    gtk_widget_show_all(impl->window);
    // The area has a GdkWindow only once it is realised, so this comes after showing.
    gtk_im_context_set_client_window(impl->im, gtk_widget_get_window(impl->area));
    gtk_widget_grab_focus(impl->area);
    // Ctrl-C in the terminal ends the client as closing the window does.
    impl->signalSources[0] = g_unix_signal_add(SIGINT, Impl::onSignal, impl);
    impl->signalSources[1] = g_unix_signal_add(SIGTERM, Impl::onSignal, impl);

    // Both calls can lead to present, which uses the area and the window, so they come last.
    impl->compositor->draw();
    impl->compositor->attach();
    return self;
}

DisplayWindow::~DisplayWindow() {
    // First, so that frames stop coming before the widgets that present touches are destroyed.
    impl_->compositor->detach();
    for (guint id : impl_->signalSources)
        if (id) g_source_remove(id);
    // The input method must let go of the area's GdkWindow while that still exists.
    gtk_im_context_set_client_window(impl_->im, nullptr);
    gtk_widget_destroy(impl_->window);
    g_object_unref(impl_->window);
    // The toolkit lets go of the window on its next turns; its focus-out on the way down still
    // reaches the input method, which goes after it.
    while (g_main_context_iteration(nullptr, FALSE)) {}
    g_object_unref(impl_->im);
}

double DisplayWindow::scale() const { return impl_->scale; }

// Takes the new frame as the current one and queues its painting; nothing is drawn until GTK calls
// onDraw.
void DisplayWindow::present(cairo_surface_t* frame) {
    impl_->frame = frame;
    // The frame has the screen's size: a turned interface turns the window with it.
    int width = cairo_image_surface_get_width(frame), height = cairo_image_surface_get_height(frame);
    int shownWidth = 0, shownHeight = 0;
    gtk_widget_get_size_request(impl_->area, &shownWidth, &shownHeight);
    // Compared with the requested size because a window that is not resizable takes its size from
    // that request. A 640 by 960 frame turned to 960 by 640 changes both; an equal size skips the
    // layout work.
    if (width != shownWidth || height != shownHeight) {
        gtk_widget_set_size_request(impl_->area, width, height);
        gtk_window_resize(GTK_WINDOW(impl_->window), width, height);
    }
    gtk_widget_queue_draw(impl_->area);
}

DisplayCompositor& DisplayWindow::compositor() { return *impl_->compositor; }

long DisplayWindow::framesShown() const { return impl_->shown; }

// The X id, or 0 while the window has no GdkWindow.
unsigned long DisplayWindow::xid() const {
    GdkWindow* w = gtk_widget_get_window(impl_->window);
    return w ? GDK_WINDOW_XID(w) : 0;
}
