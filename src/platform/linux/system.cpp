/*
 * Gives the program its process-level services on Linux: folders, starting and restarting
 * programs, links, stored secrets and login entries. A launched program gets the caller's filtered
 * variables and, if those name no display, the ones the desktop session adds. Failures to launch,
 * restart, open a link or write an entry are thrown, whereas a failed secret or session lookup
 * simply yields nothing. prepareProcess settles the executable's path early, and restartProcess
 * relies on that stored path.
 */
#include "platform/system.h"

#include <libsecret/secret.h>

#include <climits>
#include <csignal>
#include <cstdlib>

#include "platform/linux/handles.h"
#include "platform/linux/posix.h"

namespace mv::platform {
namespace {

using Environment = Owned<char*, g_strfreev>;

/// The variables of the user's desktop session as its service manager knows them; null when there is none to ask.
Environment sessionEnvironment() {
  const char* given = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  // For user 1000 with the usual runtime folder this gives unix:path=/run/user/1000/bus.
  const std::string address = given ? given : "unix:path=" + runtimeFile("bus").string();
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  // A connection of its own, not the shared one from g_bus_get_sync, so it can be closed below
  // without disturbing other users of the bus.
  const Object<GDBusConnection> bus(
      g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, nullptr));
  if (!bus) return nullptr;
  const OwnedVariant reply(g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.systemd1", "/org/freedesktop/systemd1", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.freedesktop.systemd1.Manager", "Environment"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, /*timeout_msec=*/2000, nullptr, nullptr));
  g_dbus_connection_close_sync(bus.get(), nullptr, nullptr);
  if (!reply) return nullptr;
  // The reply is a tuple around a variant, so two layers come off before the array of NAME=value
  // strings is reached.
  const OwnedVariant boxed(g_variant_get_child_value(reply.get(), 0));
  const OwnedVariant variables(g_variant_get_variant(boxed.get()));
  if (!g_variant_is_of_type(variables.get(), G_VARIANT_TYPE_STRING_ARRAY)) return nullptr;
  // The copy is needed because the strings inside the variant go away with the reply.
  return Environment(g_variant_dup_strv(variables.get(), nullptr));
}

/// Assistant clients start their servers without the variables that lead to the display; the session supplies them.
Environment desktopEnvironment(const std::function<bool(std::string_view name)>& passes) {
  // One null pointer is a valid empty environment, which g_environ_setenv can then grow.
  Environment environment(g_new0(char*, 1));
  const Environment own(g_get_environ());
  for (char** entry = own.get(); *entry; ++entry) {
    const std::string_view pair = *entry;
    const std::string name(pair.substr(0, pair.find('=')));
    // Without an equals sign the name takes up the whole entry, so equal sizes mark an entry that
    // has no value.
    if (name.size() == pair.size() || !passes(name)) continue;
    // In LANG=C the name has 4 characters, so the value starts at offset 5. g_environ_setenv
    // consumes the array and returns its replacement, hence the release and reset.
    environment.reset(g_environ_setenv(environment.release(), name.c_str(), *entry + name.size() + 1, TRUE));
  }
  const auto has = [&](const char* name) { return g_environ_getenv(environment.get(), name) != nullptr; };
  if (has("DISPLAY") || has("WAYLAND_DISPLAY")) return environment;
  const Environment session = sessionEnvironment();
  for (char** entry = session.get(); entry && *entry; ++entry) {
    // The limit of 2 keeps further equals signs in the value: A=b=c splits into A and b=c.
    const Environment pair(g_strsplit(*entry, "=", 2));
    if (g_strv_length(pair.get()) != 2) continue;
    // A variable that is already present wins over the session's.
    environment.reset(g_environ_setenv(environment.release(), pair.get()[0], pair.get()[1], /*overwrite=*/FALSE));
  }
  return environment;
}

/// The web view loads saved media from a loopback address, which a proxy could not reach.
void exemptLoopbackFromProxy() {
  const char* listed = g_getenv("no_proxy") ? g_getenv("no_proxy") : g_getenv("NO_PROXY");
  const std::string hosts = listed ? listed : "";
  if (hosts == "*" || hosts.find("127.0.0.1") != std::string::npos) return;
  g_setenv("no_proxy", (hosts.empty() ? "127.0.0.1" : hosts + ",127.0.0.1").c_str(), TRUE);
}

using KeyFile = Owned<GKeyFile, g_key_file_unref>;

Path entryPath(const LoginItem& item) { return configHome() / "autostart" / (item.identifier + ".desktop"); }

/// Quotes one word of a desktop entry's command line.
std::string quoteForEntry(std::string_view word) {
  // A percent sign would start a field code and is doubled, the other special characters get a
  // backslash: a$b%c becomes "a\$b%%c" with its quotes. The key file adds its own escaping of
  // backslashes when the string is stored.
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

void prepareProcess() {
  // Writing to a closed pipe or socket then fails with EPIPE and does not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  exemptLoopbackFromProxy();
  // Once the running file is replaced or deleted, the link in /proc no longer gives its plain
  // path, so the path is read and kept now.
  try {
    executablePath();
  } catch (const std::system_error&) {
    // Reported to whoever needs the path later.
  }
}

Path dataHome() { return g_get_user_data_dir(); }
Path configHome() { return g_get_user_config_dir(); }
Path cacheHome() { return g_get_user_cache_dir(); }

const Path& executablePath() {
  // Read once. If reading throws, the variable stays uninitialised and the next call tries again.
  static const Path path = std::filesystem::read_symlink("/proc/self/exe");
  return path;
}

std::string_view releasePlatform() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
#error "This processor has no key in the release feed."
#endif
}

bool looksLikeExecutable(std::string_view bytes) { return bytes.starts_with("\177ELF"); }

void removeVariables(const std::function<bool(std::string_view name)>& which) {
  // g_listenv returns a copy of the names, so variables can be removed during the loop.
  const Environment names(g_listenv());
  for (char** name = names.get(); *name; ++name) {
    if (which(*name)) g_unsetenv(*name);
  }
}

void launchDetached(const Path& program, const std::vector<std::string>& arguments,
                    const std::function<bool(std::string_view name)>& passes) {
  // The array only borrows the strings of `program` and `arguments`, which must stay unchanged
  // until the spawn call returns.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The standard input is the null device by default. A session of its own spares the program the signals that
  // a client sends to its server's process group.
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
  // Runs in the child between fork and exec, where only async-signal-safe calls such as setsid are
  // allowed.
  const auto leaveSession = [](gpointer) { ::setsid(); };
  ErrorSlot error;
  g_spawn_async("/", argv.data(), desktopEnvironment(passes).get(), flags, leaveSession, nullptr, nullptr, error.out());
  error.throwIfSet();
}

// Replaces the program within the same process, without arguments, and returns only by throwing.
// The descriptors above standard error are marked and not closed, so they still work if execl
// fails.
void restartProcess() {
  ::close_range(STDERR_FILENO + 1, UINT_MAX, CLOSE_RANGE_CLOEXEC);
  const char* program = executablePath().c_str();
  ::execl(program, program, nullptr);
  throw std::system_error(errno, std::generic_category());
}

void openLink(const std::string& url) {
  ErrorSlot error;
  g_app_info_launch_default_for_uri(url.c_str(), nullptr, error.out());
  error.throwIfSet();
}

std::optional<std::string> readKeyring(const std::string& application, const std::string& name) {
  // The schema's name is not compared, so the two attributes alone select the secret.
  const Owned<SecretSchema, secret_schema_unref> schema(
      secret_schema_new(application.c_str(), SECRET_SCHEMA_DONT_MATCH_NAME, "application",
                        SECRET_SCHEMA_ATTRIBUTE_STRING, "name", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr));
  // A desktop without a keyring simply holds no secret.
  const Owned<char, secret_password_free> secret(secret_password_lookup_sync(
      schema.get(), nullptr, nullptr, "application", application.c_str(), "name", name.c_str(), nullptr));
  return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

// A missing or unreadable file counts as disabled. An absent key compares as null and so does not
// switch the entry off.
bool LoginItem::isEnabled() const {
  const KeyFile entry(g_key_file_new());
  if (!g_key_file_load_from_file(entry.get(), entryPath(*this).c_str(), G_KEY_FILE_NONE, nullptr)) return false;
  // The desktops' own settings switch an entry off without deleting it.
  const auto says = [&](const char* key, const char* value) {
    const OwnedText stored(g_key_file_get_value(entry.get(), G_KEY_FILE_DESKTOP_GROUP, key, nullptr));
    return g_strcmp0(stored.get(), value) == 0;
  };
  return !says("Hidden", "true") && !says("X-GNOME-Autostart-enabled", "false");
}

// Starts from an empty key file, so a Hidden=true in an earlier entry is dropped and isEnabled
// answers true afterwards.
void LoginItem::enable() const {
  const KeyFile entry(g_key_file_new());
  const auto set = [&](const char* key, const std::string& value) {
    g_key_file_set_string(entry.get(), G_KEY_FILE_DESKTOP_GROUP, key, value.c_str());
  };
  set("Type", "Application");
  set("Name", title);
  set("Exec", quoteForEntry(program.native()) + " " + argument);
  const Path file = entryPath(*this);
  std::filesystem::create_directories(file.parent_path());
  ErrorSlot error;
  g_key_file_save_to_file(entry.get(), file.c_str(), error.out());
  error.throwIfSet();
}

// Removing an entry that does not exist is no error.
void LoginItem::disable() const { std::filesystem::remove(entryPath(*this)); }

}  // namespace mv::platform
