/*
 * Shows the program's page in a WebKitGTK view and links it to the host. Requests under the page's
 * own scheme are answered by `answer`, and script messages go through onCall to the host's handler
 * together with a pair of reply callbacks. A long argument takes a separate way: a POST to /upload
 * stores it in the state, and the next accepted call picks it up. Navigation stays within the
 * page's origin, while web links that the user clicks open in the system's browser. The
 * constructor's order of context, view, window and load matters, as each step uses the one before.
 */
#include "platform/window.h"

#include <gdk/gdkx.h>
#include <webkit2/webkit2.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/linux/dialogs.h"
#include "platform/linux/handles.h"
#include "platform/linux/picture.h"
#include "platform/linux/script-values.h"
#include "platform/system.h"

namespace mv::platform {
namespace {

/// Timers of a hidden page pace exchange requests and keep the remote line alive, so they must not be slowed.
void keepRunningWhileHidden(WebKitSettings* settings) {
  const Owned<WebKitFeatureList, webkit_feature_list_unref> features(webkit_settings_get_all_features());
  // Features are searched by identifier, so one that the installed WebKit does not have is passed
  // over without an error.
  for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
    const std::string_view name = webkit_feature_get_identifier(feature);
    if (name == "HiddenPageDOMTimerThrottling" || name == "PageVisibilityBasedProcessSuppression") {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
}

void configure(WebKitSettings* settings) {
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  // Only the tests' build keeps the variable that starts the web view's inspector, through which they join the page.
  webkit_settings_set_enable_developer_extras(settings, g_getenv("WEBKIT_INSPECTOR_HTTP_SERVER") != nullptr);
  keepRunningWhileHidden(settings);
}

/// Opens the target of a navigation in the system's browser when the user clicked a web link.
void openOutside(WebKitNavigationAction* action) {
  const std::string url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A navigation that a script starts without a user's click or key press opens nothing.
  if (!webkit_navigation_action_is_user_gesture(action)) return;
  // Other schemes, such as file: or mailto:, are not handed to the desktop.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return;
  // The callers are signal handlers, and an exception must not travel through the C code that
  // invoked them.
  try {
    openLink(url);
  } catch (const std::exception& failure) {
    g_warning("%s", failure.what());
  }
}

/// Hands the text over without copying it: the bytes object owns it from here on.
OwnedBytes bytesOf(std::string&& text) {
  // The string is moved to the heap before its data pointer is taken, because a short string keeps
  // its characters inside the object and their address changes with a move.
  auto* owned = new std::string(std::move(text));
  const GDestroyNotify release = [](gpointer kept) { delete static_cast<std::string*>(kept); };
  return OwnedBytes(g_bytes_new_with_free_func(owned->data(), owned->size(), release, owned));
}

void respond(WebKitURISchemeRequest* request, PageFile&& file) {
  // The size has to be read before the next line moves the bytes away.
  const auto size = static_cast<gint64>(file.bytes.size());
  const OwnedBytes bytes = bytesOf(std::move(file.bytes));
  // The stream holds a reference to the bytes and the response one to the stream, so the local
  // handles can go before WebKit has read the body.
  const Object<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  const Object<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
  const std::string type(file.contentType);
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes them over
  webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

std::string bodyOf(WebKitURISchemeRequest* request) {
  // A request without a body has no stream; the loop is then skipped and the result is empty.
  const Object<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  std::string body;
  std::array<char, 65536> chunk{};
  ErrorSlot error;
  while (stream) {
    // Reads until 0 at the end or -1 on an error, which is thrown after the loop. A body of 150000
    // bytes takes at least three reads of up to 65536.
    const gssize size = g_input_stream_read(stream.get(), chunk.data(), chunk.size(), nullptr, error.out());
    if (size <= 0) break;
    body.append(chunk.data(), static_cast<std::size_t>(size));
  }
  error.throwIfSet();
  return body;
}

// Both callbacks share counted references to the pending reply and the script context, so they can
// be copied and the host may answer after onCall has returned.
CallReply replyThrough(WebKitScriptMessageReply* pending, JSCContext* scriptContext) {
  const std::shared_ptr<WebKitScriptMessageReply> reply(webkit_script_message_reply_ref(pending),
                                                        webkit_script_message_reply_unref);
  const std::shared_ptr<JSCContext> context(JSC_CONTEXT(g_object_ref(scriptContext)), g_object_unref);
  return {
      .resolve =
          [reply, context](const Json& value) {
            webkit_script_message_reply_return_value(reply.get(), toScript(context.get(), value).get());
          },
      .reject =
          [reply](const std::string& text) {
            webkit_script_message_reply_return_error_message(reply.get(), text.c_str());
          },
  };
}

/// Without the current time a window manager takes a raise for stolen focus and refuses it.
guint32 currentTime(GtkWidget* window) {
  // The window has no surface until it is realized, so `show` makes it visible before asking for
  // the time. On X11 the time comes from the server; elsewhere GDK_CURRENT_TIME is passed.
  GdkWindow* surface = gtk_widget_get_window(window);
  return GDK_IS_X11_WINDOW(surface) ? gdk_x11_get_server_time(surface) : GDK_CURRENT_TIME;
}

}  // namespace

// The scheme handler, the signal handlers and the reload timer receive this object's raw address,
// so it must neither move nor go away while they can still run.
struct Window::State {
  WindowOptions options;
  Object<WebKitWebContext> context{};
  // GTK keeps a top-level window until gtk_widget_destroy, which the destructor calls.
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;        ///< Owned by the window.
  std::optional<std::string> upload{};  ///< The long argument of the next call.

  bool isOwn(const char* url) const { return url && std::string_view(url).starts_with(options.origin + "/"); }

  void createContext() {
    const Object<WebKitWebsiteDataManager> storage(
        webkit_website_data_manager_new("base-data-directory", options.storageFolder.c_str(), "base-cache-directory",
                                        options.cacheFolder.c_str(), nullptr));
    context.reset(webkit_web_context_new_with_website_data_manager(storage.get()));
    // Has to be set before the context starts its first web process.
    webkit_web_context_set_sandbox_enabled(context.get(), TRUE);

    const std::string scheme = options.origin.substr(0, options.origin.find(':'));
    webkit_web_context_register_uri_scheme(context.get(), scheme.c_str(), &State::onPageRequest, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
    // A secure scheme gives the page the abilities that browsers keep for secure contexts, and a
    // CORS-enabled one can be the target of its cross-origin requests.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    connect(context.get(), "download-started", &State::onDownloadStarted, this);
  }

  void createView() {
    // The new view has only a floating reference until createWindow adds it to the window, which
    // then owns it.
    view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context.get()));
    configure(webkit_web_view_get_settings(view));
    connect(view, "decide-policy", &State::onDecidePolicy, this);
    connect(view, "create", &State::onNewWindow);
    connect(view, "script-dialog", &State::onScriptDialog, this);
    connect(view, "web-process-terminated", &State::onPageCrashed, this);

    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    // Injected at document start, so it runs before the page's own scripts, and only in the top
    // frame.
    const Owned<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(options.startScript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(content, script.get());
    // The signal is connected before the handler is registered, so no message can arrive unheard.
    // The detail after the two colons must equal the registered name, here "shell".
    connect(content, "script-message-with-reply-received::shell", &State::onCall, this);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "shell", nullptr);
  }

  void createWindow() {
    gtk_window_set_default_icon(decodePicture(options.iconPng).get());
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), options.size.width, options.size.height);
    // The minimum is set on the view, since a window cannot be made smaller than its child
    // requests; the default size above belongs to the window.
    gtk_widget_set_size_request(GTK_WIDGET(view), options.minimumSize.width, options.minimumSize.height);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show(GTK_WIDGET(view));
    gtk_widget_grab_focus(GTK_WIDGET(view));
    connect(window, "delete-event", &State::onCloseRequest, this);
  }

  // NOLINTNEXTLINE(readability-make-member-function-const): it changes what the view shows
  void loadPage() { webkit_web_view_load_uri(view, (options.origin + "/index.html").c_str()); }

  // Only a POST to /upload is kept as the next call's argument; a GET of the same path goes to
  // servePage like any other. A second upload before a call replaces the first.
  PageFile answer(WebKitURISchemeRequest* request) {
    const std::string_view path = webkit_uri_scheme_request_get_path(request);
    if (path != "/upload" || g_strcmp0(webkit_uri_scheme_request_get_http_method(request), "POST") != 0) {
      return options.servePage(path);
    }
    upload = bodyOf(request);
    return {"", "text/plain"};
  }

  // After an upload of "abc", a message with args {id: 7} and uploaded "text" gives {id: 7, text:
  // "abc"}. An argument that already has this name is overwritten.
  Json argumentsOf(JSCValue* message) {
    Json args = argumentsFromScript(Object<JSCValue>(jsc_value_object_get_property(message, "args")).get());
    const Object<JSCValue> uploaded(jsc_value_object_get_property(message, "uploaded"));
    // The upload is taken out even when the message does not name it, so it cannot turn up in a
    // later call.
    auto text = std::exchange(upload, std::nullopt);
    if (text && jsc_value_is_string(uploaded.get())) args[textFromScript(uploaded.get())] = std::move(*text);
    return args;
  }

  static void onPageRequest(WebKitURISchemeRequest* request, gpointer state) {
    // A failure while the answer is made becomes a load error for the page, since the exception
    // must not pass through WebKit's C code.
    try {
      respond(request, static_cast<State*>(state)->answer(request));
    } catch (const std::exception& failure) {
      const Owned<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, failure.what()));
      webkit_uri_scheme_request_finish_error(request, error.get());
    }
  }

  // Returning TRUE tells WebKit that the message is handled and that the reply may follow later. A
  // rejected message leaves a stored upload where it is.
  static gboolean onCall(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* pending, State* self) {
    const CallReply reply = replyThrough(pending, jsc_value_get_context(message));
    if (!self->isOwn(webkit_web_view_get_uri(self->view)) || !jsc_value_is_object(message)) {
      reply.reject("not a call from the program's page");
      return TRUE;
    }
    const Object<JSCValue> command(jsc_value_object_get_property(message, "command"));
    self->options.onCall(textFromScript(command.get()), self->argumentsOf(message), reply);
    return TRUE;
  }

  /// Asked for every frame, so no foreign document is ever loaded, and none can reach the message handler.
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 State* self) {
    // WebKit's default handles responses. This must come before the cast below, because a response
    // decision is not a navigation decision.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* url = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    constexpr std::string_view BLOB = "blob:";
    // Only a navigation in the view itself may load the page's address; a request for a new window
    // falls through to the branches below.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && self->isOwn(url)) {
      webkit_policy_decision_use(decision);
    } else if (std::string_view(url).starts_with(BLOB) && self->isOwn(url + BLOB.size())) {
      webkit_policy_decision_download(decision);
    } else {
      openOutside(action);
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }

  // Null tells WebKit that no new view was made, so a web link can open only outside.
  static GtkWidget* onNewWindow(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
    openOutside(action);
    return nullptr;
  }

  // TRUE keeps WebKit from showing a dialog of its own.
  static gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog* request, State* self) {
    showScriptDialog(GTK_WINDOW(self->window), request);
    return TRUE;
  }

  static void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, State* self) {
    // TRUE announces that the destination is being dealt with here, so WebKit does not choose one.
    // The window is passed as the handler's data and becomes the parent of the save dialog.
    const auto onDestinationWanted = [](WebKitDownload* started, const char* name, GtkWindow* parent) -> gboolean {
      askWhereToSave(parent, started, name);
      return TRUE;
    };
    connect(download, "decide-destination", onDestinationWanted, self->window);
  }

  /// A dead page would silently stop the hourly recalculation and the assistants. The pause keeps a page that
  /// cannot start from spinning.
  static void onPageCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, State* self) {
    // Runs once per crash. The state is the timer's user data, by which the destructor finds a
    // pending reload.
    const GSourceFunc reload = [](gpointer state) -> gboolean {
      static_cast<State*>(state)->loadPage();
      return G_SOURCE_REMOVE;
    };
    g_timeout_add_seconds(1, reload, self);
  }

  // TRUE stops GTK from destroying the window, so closing is left to the host's handler.
  static gboolean onCloseRequest(GtkWidget*, GdkEvent*, State* self) {
    self->options.onCloseRequest();
    return TRUE;
  }
};

Window::Window(WindowOptions options) : state_(new State{std::move(options)}) {
  state_->createContext();
  state_->createView();
  state_->createWindow();
  state_->loadPage();
}

// First removes each pending reload timer, which would otherwise run on a freed state; one call
// removes one source, hence the loop. The state is still alive while the window and its view are
// destroyed, so handlers that run meanwhile find it.
Window::~Window() {
  while (g_source_remove_by_user_data(state_.get())) continue;
  gtk_widget_destroy(state_->window);
}

// The order matters: the window is shown first so that it has a surface, then restored if
// minimised, and raised last.
void Window::show() {
  GtkWidget* window = state_->window;
  gtk_widget_show(window);
  gtk_window_deiconify(GTK_WINDOW(window));
  gtk_window_present_with_time(GTK_WINDOW(window), currentTime(window));
}

// The view stays loaded, so the page goes on running out of sight.
void Window::hide() { gtk_widget_hide(state_->window); }

void Window::setTitle(const std::string& title) { gtk_window_set_title(GTK_WINDOW(state_->window), title.c_str()); }

// Returns without waiting for the script. No callback is given, so its result and any error it
// throws are dropped.
void Window::runScript(const std::string& script) {
  webkit_web_view_evaluate_javascript(state_->view, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

}  // namespace mv::platform
