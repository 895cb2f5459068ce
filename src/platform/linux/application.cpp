/*
 * Starts GTK, decides whether this process is the first instance and runs the main loop. The
 * constructor registers on the session bus and tries the lock file only if no other process owns
 * the name there, so registration must come first. Raise requests from the bus and jobs posted by
 * other threads are both served by that loop.
 */
#include "platform/application.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>

#include "platform/linux/handles.h"
#include "platform/linux/posix.h"

namespace mv::platform {

struct Application::State {
  Object<GApplication> application;
  /// Held by the first instance. The session bus alone would let a start outside the session share the data folder.
  std::optional<Descriptor> instanceLock;
  // Starts as a no-op, because calling an empty std::function would throw if an activation came
  // before a handler is set.
  std::function<void()> onRaise = [] {};
};

Application::Application(const std::string& identifier, const std::string& name) : state_(std::make_unique<State>()) {
  g_set_prgname(identifier.c_str());
  g_set_application_name(name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the display");

  state_->application.reset(G_APPLICATION(gtk_application_new(identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS)));
  GApplication* application = state_->application.get();
  connect(
      application, "activate", [](GApplication*, State* state) { state->onRaise(); }, state_.get());
  ErrorSlot error;
  g_application_register(application, nullptr, error.out());
  error.throwIfSet();
  if (!g_application_get_is_remote(application)) state_->instanceLock = tryLock(runtimeFile(identifier + ".lock"));
}

Application::~Application() = default;

bool Application::isFirstInstance() const { return state_->instanceLock.has_value(); }

void Application::raiseFirstInstance() {
  GApplication* application = state_->application.get();
  // The bus name was free but the lock was refused: its holder cannot be reached over this bus.
  if (!g_application_get_is_remote(application)) throw std::runtime_error("already running in another session");
  g_application_activate(application);
  // Activation only queues a message; flushing sends it even if the process exits right after.
  g_dbus_connection_flush_sync(g_application_get_dbus_connection(application), nullptr, nullptr);
  gdk_notify_startup_complete();
}

void Application::onRaise(std::function<void()> handler) { state_->onRaise = std::move(handler); }

void Application::run() {
  const GSourceFunc stop = [](gpointer) -> gboolean {
    gtk_main_quit();
    return G_SOURCE_CONTINUE;
  };
  // GLib calls stop from the loop and not inside the signal handler, where GTK must not be called.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) g_unix_signal_add(signal, stop, nullptr);
  gtk_main();
}

void Application::quit() { gtk_main_quit(); }

void postToMainThread(std::function<void()> job) {
  using Job = std::function<void()>;
  const GSourceFunc run = [](gpointer posted) -> gboolean {
    (*static_cast<Job*>(posted))();
    return G_SOURCE_REMOVE;
  };
  const GDestroyNotify release = [](gpointer posted) { delete static_cast<Job*>(posted); };
  // GLib calls release when it drops the source, so the job is freed even if it throws or never
  // runs.
  g_idle_add_full(G_PRIORITY_DEFAULT, run, new Job(std::move(job)), release);
}

}  // namespace mv::platform
