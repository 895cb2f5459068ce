// The tray icon as a StatusNotifierItem on the session bus.
#include "platform/tray-icon.h"

#include <libdbusmenu-glib/dbusmenu-glib.h>

#include "platform/linux/handles.h"
#include "platform/linux/picture.h"

namespace mv::platform {
namespace {

constexpr char WATCHER[] = "org.kde.StatusNotifierWatcher";
constexpr char WATCHER_PATH[] = "/StatusNotifierWatcher";
constexpr char ITEM[] = "org.kde.StatusNotifierItem";
constexpr char ITEM_PATH[] = "/StatusNotifierItem";
constexpr char MENU_PATH[] = "/MenuBar";

// The signatures must agree with the values that State::property builds, as with (sa(iiay)ss) for
// ToolTip. The methods have no output arguments, which is why onMethod can answer them all with an
// empty reply.
constexpr char ITEM_DESCRIPTION[] = R"xml(<node><interface name="org.kde.StatusNotifierItem">
  <property name="Category" type="s" access="read"/>
  <property name="Id" type="s" access="read"/>
  <property name="Title" type="s" access="read"/>
  <property name="Status" type="s" access="read"/>
  <property name="IconName" type="s" access="read"/>
  <property name="IconPixmap" type="a(iiay)" access="read"/>
  <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
  <property name="ItemIsMenu" type="b" access="read"/>
  <property name="Menu" type="o" access="read"/>
  <method name="Activate"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
  <method name="SecondaryActivate"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
  <method name="ContextMenu"><arg type="i" direction="in"/><arg type="i" direction="in"/></method>
  <method name="Scroll"><arg type="i" direction="in"/><arg type="s" direction="in"/></method>
  <signal name="NewToolTip"/>
</interface></node>)xml";

/// A square picture as the protocol wants it: rows of alpha, red, green and blue bytes.
GVariant* pixmapOf(GdkPixbuf* picture, int side) {
  const Object<GdkPixbuf> scaled(gdk_pixbuf_scale_simple(picture, side, side, GDK_INTERP_HYPER));
  // A picture without transparency gets an opaque alpha channel here, so the step of 4 bytes per
  // pixel below holds for either kind.
  const Object<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(scaled.get(), FALSE, 0, 0, 0));
  std::vector<guint8> argb;
  for (int y = 0; y < side; ++y) {
    // Rows may be padded, so each one is found by the row stride and not by side * 4.
    const guint8* pixel = gdk_pixbuf_read_pixels(rgba.get()) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(rgba.get());
    // The red, green, blue, alpha bytes 10 20 30 255 are stored as 255 10 20 30.
    for (int x = 0; x < side; ++x, pixel += 4) argb.insert(argb.end(), {pixel[3], pixel[0], pixel[1], pixel[2]});
  }
  // The bytes are copied out of the vector. Both this value and the returned tuple are floating,
  // so the container each is put into takes it over.
  GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
  return g_variant_new("(ii@ay)", side, side, bytes);
}

OwnedVariant pixmapsOf(std::string_view png) {
  const auto picture = decodePicture(png);
  GVariantBuilder pixmaps;
  g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
  // Several sizes let the tray choose a close one; the smallest holds 22 * 22 * 4 = 1936 bytes.
  for (const int side : {22, 32, 64}) g_variant_builder_add_value(&pixmaps, pixmapOf(picture.get(), side));
  // Sinking the floating reference makes this handle an owner, as the value is kept and sent out
  // repeatedly.
  return OwnedVariant(g_variant_ref_sink(g_variant_builder_end(&pixmaps)));
}

/// In a menu label a single underscore would mark an access key.
std::string literalLabel(std::string_view label) {
  std::string escaped;
  // The label "a_b" becomes "a__b", which a menu shows as "a_b".
  for (const char c : label) escaped.append(c == '_' ? 2 : 1, c);
  return escaped;
}

}  // namespace

// Holds everything that the menu and bus callbacks work on. They receive its raw address, so it
// must stay in place until the destructor has detached them. `options` has to remain the first
// member, because `tooltip` and `pixmaps` are initialised from it.
struct TrayIcon::State {
  TrayOptions options;
  std::string tooltip = options.title;
  OwnedVariant pixmaps = pixmapsOf(options.iconPng);
  /// Null on a desktop without a session bus, which has no tray either.
  Object<GDBusConnection> bus{g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)};
  // Cancels a registration call that is still under way when the icon is destroyed.
  Object<GCancellable> lifetime{g_cancellable_new()};
  Object<DbusmenuServer> menu{};
  // In the order of options.menu, so that an index given to setLabel finds its entry.
  std::vector<Object<DbusmenuMenuitem>> items{};
  guint exported = 0;
  guint watch = 0;
  // True only between a successful registration and the disappearance of the tray.
  bool shown = false;

  void buildMenu() {
    const Object<DbusmenuMenuitem> root(dbusmenu_menuitem_new());
    // Taken by reference because the entry's address goes to the click handler; options.menu must
    // not be resized afterwards.
    for (TrayItem& entry : options.menu) {
      DbusmenuMenuitem* item = items.emplace_back(dbusmenu_menuitem_new()).get();
      dbusmenu_menuitem_property_set(item, DBUSMENU_MENUITEM_PROP_LABEL, literalLabel(entry.label).c_str());
      const auto onActivated = [](DbusmenuMenuitem*, guint, TrayItem* clicked) { clicked->onClick(); };
      connect(item, DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED, onActivated, &entry);
      dbusmenu_menuitem_child_append(root.get(), item);
    }
    // The items exist even without a bus, so setLabel works there too.
    if (!bus) return;
    menu.reset(dbusmenu_server_new(MENU_PATH));
    dbusmenu_server_set_root(menu.get(), root.get());
  }

  void exportItem() {
    static const GDBusInterfaceVTable handlers{&State::onMethod, &State::onProperty, nullptr, {}};
    const Owned<GDBusNodeInfo, g_dbus_node_info_unref> node(g_dbus_node_info_new_for_xml(ITEM_DESCRIPTION, nullptr));
    ErrorSlot error;
    // The registration keeps its own reference to the interface description, so the parsed node
    // can be released on return.
    exported = g_dbus_connection_register_object(bus.get(), ITEM_PATH, node->interfaces[0], &handlers, this, nullptr,
                                                 error.out());
    error.throwIfSet();
    // Watching starts after the export, because a tray may read the item as soon as it is
    // registered.
    watch = g_bus_watch_name_on_connection(bus.get(), WATCHER, G_BUS_NAME_WATCHER_FLAGS_NONE, &State::onTrayAppeared,
                                           &State::onTrayVanished, this, nullptr);
  }

  // GDBus takes over the returned value. The other branches create a new one, while the pixmaps
  // are shared and need an extra reference so that the stored one survives.
  GVariant* property(std::string_view name) const {
    if (name == "Category") return g_variant_new_string("ApplicationStatus");
    if (name == "Id") return g_variant_new_string(options.id.c_str());
    if (name == "Title") return g_variant_new_string(options.title.c_str());
    if (name == "Status") return g_variant_new_string("Active");
    if (name == "IconPixmap") return g_variant_ref(pixmaps.get());
    // The null stands for an empty array of pictures, and the text goes into the title field.
    if (name == "ToolTip") return g_variant_new("(sa(iiay)ss)", "", nullptr, tooltip.c_str(), "");
    if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    if (name == "Menu") return g_variant_new_object_path(MENU_PATH);
    // Of the declared properties only IconName gets here; its empty name leaves the tray with
    // IconPixmap.
    return g_variant_new_string("");
  }

  static GVariant* onProperty(GDBusConnection*, const char*, const char*, const char*, const char* name, GError**,
                              gpointer state) {
    return static_cast<State*>(state)->property(name);
  }

  static void onMethod(GDBusConnection*, const char*, const char*, const char*, const char* name, GVariant*,
                       GDBusMethodInvocation* call, gpointer state) {
    // The other methods do nothing but are still answered, so the caller does not wait for a
    // timeout.
    if (std::string_view(name) == "Activate") static_cast<State*>(state)->options.onLeftClick();
    g_dbus_method_invocation_return_value(call, nullptr);
  }

  // Runs when the watch starts if a tray is already there, and again whenever one appears later,
  // so the icon returns after the tray restarts. The unique name tells the tray which connection
  // holds the item.
  static void onTrayAppeared(GDBusConnection* bus, const char*, const char*, gpointer state) {
    g_dbus_connection_call(bus, WATCHER, WATCHER_PATH, WATCHER, "RegisterStatusNotifierItem",
                           g_variant_new("(s)", g_dbus_connection_get_unique_name(bus)), nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, static_cast<State*>(state)->lifetime.get(), &State::onRegistered,
                           state);
  }

  /// A call cancelled by the destructor has no reply, so the state is not touched then.
  static void onRegistered(GObject* bus, GAsyncResult* result, gpointer state) {
    const OwnedVariant reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr));
    if (reply) static_cast<State*>(state)->shown = true;
  }

  // Also runs at the start when no tray is present. The export stays in place for the next one.
  static void onTrayVanished(GDBusConnection*, const char*, gpointer state) {
    static_cast<State*>(state)->shown = false;
  }
};

// The menu is served before the item is exported, since the item's Menu property refers to it.
TrayIcon::TrayIcon(TrayOptions options) : state_(new State{std::move(options)}) {
  state_->buildMenu();
  if (state_->bus) state_->exportItem();
}

// Cancels the pending call, then ends the watch and the export, all while the state still exists.
// Without a bus neither was set up.
TrayIcon::~TrayIcon() {
  if (!state_->bus) return;
  g_cancellable_cancel(state_->lifetime.get());
  g_bus_unwatch_name(state_->watch);
  g_dbus_connection_unregister_object(state_->bus.get(), state_->exported);
}

bool TrayIcon::isShown() const { return state_->shown; }

void TrayIcon::setLabel(std::size_t item, const std::string& label) {
  // An index outside the menu throws std::out_of_range.
  DbusmenuMenuitem* target = state_->items.at(item).get();
  dbusmenu_menuitem_property_set(target, DBUSMENU_MENUITEM_PROP_LABEL, literalLabel(label).c_str());
}

void TrayIcon::setTooltip(const std::string& text) {
  // The signal carries no text: the tray reads the ToolTip property again, so the new text must be
  // stored first.
  state_->tooltip = text;
  if (!state_->bus) return;
  g_dbus_connection_emit_signal(state_->bus.get(), nullptr, ITEM_PATH, ITEM, "NewToolTip", nullptr, nullptr);
}

}  // namespace mv::platform
