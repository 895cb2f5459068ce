/*
 * Turns requests of the page into GTK dialogs that are answered later, through their response
 * signal. The two show functions return at once, so each takes a reference on the WebKit object;
 * the matching response handler settles the request, drops that reference and disposes of the
 * dialog. Closing a dialog is a response too and counts as declining.
 */
#include "platform/linux/dialogs.h"

#include "platform/linux/handles.h"

namespace mv::platform {
namespace {

constexpr char ENTRY_KEY[] = "answer-entry";

void addEntry(GtkMessageDialog* dialog, const char* text) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_text(GTK_ENTRY(entry), text ? text : "");
  // Enter in the entry triggers the default response, which newMessage has set to OK.
  gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
  gtk_container_add(GTK_CONTAINER(gtk_message_dialog_get_message_area(dialog)), entry);
  // Takes the focus from the OK button, where newMessage put it.
  gtk_widget_grab_focus(entry);
  // Marks the dialog as a prompt, so that onScriptDialogAnswered can find the text. No reference
  // is taken, since the entry lives as long as its dialog.
  g_object_set_data(G_OBJECT(dialog), ENTRY_KEY, entry);
}

void onScriptDialogAnswered(GtkDialog* dialog, int response, WebKitScriptDialog* request) {
  const bool accepted = response == GTK_RESPONSE_OK;
  // Only a prompt has an entry. When it is declined no text is set, so the page gets null and not
  // an empty string.
  if (auto* entry = static_cast<GtkEntry*>(g_object_get_data(G_OBJECT(dialog), ENTRY_KEY))) {
    if (accepted) webkit_script_dialog_prompt_set_text(request, gtk_entry_get_text(entry));
  } else if (webkit_script_dialog_get_dialog_type(request) != WEBKIT_SCRIPT_DIALOG_ALERT) {
    webkit_script_dialog_confirm_set_confirmed(request, accepted);
  }
  // Lets the page's script go on, so the answer must be set before this.
  webkit_script_dialog_close(request);
  webkit_script_dialog_unref(request);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void onSaveDialogAnswered(GtkNativeDialog* dialog, int response, WebKitDownload* download) {
  const OwnedText path(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
  // The path is null when the chosen place has no local file name; the download is then cancelled
  // as well.
  if (response == GTK_RESPONSE_ACCEPT && path) {
    webkit_download_set_allow_overwrite(download, TRUE);  // the dialog has asked
    webkit_download_set_destination(download, path.get());
  } else {
    // Makes the download emit "failed" with the cancelled code, which onDownloadFailed passes over
    // in silence.
    webkit_download_cancel(download);
  }
  g_object_unref(download);
  // GTK keeps no reference of its own to a native dialog, so this one frees it.
  g_object_unref(dialog);
}

GtkWidget* newMessage(GtkWindow* parent, GtkMessageType type, GtkButtonsType buttons, const char* text) {
  // The text goes through "%s", because a percent sign in it would otherwise be read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, type, buttons, "%s", text);
  gtk_window_set_title(GTK_WINDOW(dialog), gtk_window_get_title(parent));
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK));
  return dialog;
}

/// The page never learns how a download ended, so only the shell can tell the user that nothing was saved.
void onDownloadFailed(WebKitDownload*, GError* error, GtkWindow* parent) {
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  GtkWidget* dialog = newMessage(parent, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, error->message);
  connect(dialog, "response", [](GtkWidget* self, int, gpointer) { gtk_widget_destroy(self); });
  gtk_widget_show_all(dialog);
}

}  // namespace

void showScriptDialog(GtkWindow* parent, WebKitScriptDialog* request) {
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(request);
  const GtkButtonsType buttons = type == WEBKIT_SCRIPT_DIALOG_ALERT ? GTK_BUTTONS_OK : GTK_BUTTONS_OK_CANCEL;
  GtkWidget* dialog = newMessage(parent, GTK_MESSAGE_OTHER, buttons, webkit_script_dialog_get_message(request));
  if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
    addEntry(GTK_MESSAGE_DIALOG(dialog), webkit_script_dialog_prompt_get_default_text(request));
  }
  connect(dialog, "response", onScriptDialogAnswered, webkit_script_dialog_ref(request));
  gtk_widget_show_all(dialog);
}

void askWhereToSave(GtkWindow* parent, WebKitDownload* download, const char* suggestedName) {
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new(nullptr, parent, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  gtk_file_chooser_set_current_folder(chooser, downloads ? downloads : g_get_home_dir());
  gtk_file_chooser_set_current_name(chooser, suggestedName);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  connect(download, "failed", onDownloadFailed, parent);
  connect(dialog, "response", onSaveDialogAnswered, g_object_ref(download));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace mv::platform
