// The print dialogs, that of the print command and that of the print preview window's print
// button, as GTK shows them: they offer printing and cancelling, and no preview, whose button
// would end the dialog and show nothing here.

#include "DialogFixture.h"

#include <functional>

#include <wx/frame.h>
#include <wx/prntbase.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "platform/ui/dialogs/CUiDriver.h"
#include "platform/ui/printing/CPrintout.h"

namespace dialogs_test {
namespace {

struct OnePage : CView {
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(1);
        return TRUE;
    }
    void OnDraw(CDC*) override {}
};

// What the dialog showed once it had chosen a printer (or after 5 s without one), read from its
// own buttons; then it is cancelled, as a person would. After 30 s without a dialog the watch
// gives up, cancelling whatever print dialog shows by then.
struct DialogWatch {
    bool bShown = false;
    bool bPrinter = false;
    bool bPrintButton = false;
    bool bPreviewButton = false;
    int nTicks = 0;
    int nShownAt = -1;
    bool bDone = false;
};

GtkPrintUnixDialog* ShownPrintDialog() {
    GtkPrintUnixDialog* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next)
        if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_mapped(GTK_WIDGET(w->data)))
            found = GTK_PRINT_UNIX_DIALOG(w->data);
    g_list_free(windows);
    return found;
}

// The dialog's list of printers.
GtkTreeView* PrinterList(GtkWidget* widget) {
    if (GTK_IS_TREE_VIEW(widget)) return GTK_TREE_VIEW(widget);
    GtkTreeView* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* c = children; c && !found; c = c->next) found = PrinterList(GTK_WIDGET(c->data));
        g_list_free(children);
    }
    return found;
}

bool ButtonShown(GtkPrintUnixDialog* dialog, int response) {
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    return button && gtk_widget_is_visible(button) && gtk_widget_get_mapped(button);
}

gboolean Watch(gpointer data) {
    auto& watch = *static_cast<DialogWatch*>(data);
    ++watch.nTicks;
    GtkPrintUnixDialog* dialog = ShownPrintDialog();
    if (!dialog) {
        if (watch.nTicks < 600) return G_SOURCE_CONTINUE;
        watch.bDone = true;
        return G_SOURCE_REMOVE;
    }
    if (watch.nShownAt < 0) watch.nShownAt = watch.nTicks;
    watch.bShown = true;
    watch.bPrinter = gtk_print_unix_dialog_get_selected_printer(dialog) != nullptr;
    if (!watch.bPrinter) {
        // No default printer: the person picks the first one listed, whose own capabilities
        // join the dialog's.
        if (GtkTreeView* list = PrinterList(GTK_WIDGET(dialog)))
            if (GtkTreeModel* model = gtk_tree_view_get_model(list)) {
                GtkTreeIter first;
                if (gtk_tree_model_get_iter_first(model, &first))
                    gtk_tree_selection_select_iter(gtk_tree_view_get_selection(list), &first);
            }
        if (watch.nTicks - watch.nShownAt < 100) return G_SOURCE_CONTINUE;
    }
    watch.bPrintButton = ButtonShown(dialog, GTK_RESPONSE_OK);
    watch.bPreviewButton = ButtonShown(dialog, GTK_RESPONSE_APPLY);
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    watch.bDone = true;
    return G_SOURCE_REMOVE;
}

// The preview window that PreviewView opened last.
wxPreviewFrame* ShownPreviewWindow() {
    wxPreviewFrame* found = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(w); frame && !frame->IsBeingDeleted()) found = frame;
    return found;
}

TEST_F(DialogTest, PrintDialogsOfferNoPreview) {
    OnePage view;
    auto* parent = new wxFrame(nullptr, wxID_ANY, "sheet");
    parent->Show();
    CUiDriver* recording = CUiDriver::Install(nullptr);  // the wx driver: GTK's print dialog
    struct {
        const char* why;
        std::function<void()> print;
    } cases[] = {
        {"the print command", [&] { EXPECT_FALSE(PrintView(view, CString("job"), FALSE)) << "a cancelled dialog printed"; }},
        {"the print command again: a new dialog",
         [&] { EXPECT_FALSE(PrintView(view, CString("job"), FALSE)) << "a cancelled dialog printed"; }},
        {"the preview window's print button",
         [&] {
             ASSERT_TRUE(PreviewView(view, parent, CString("job")));
             wxPreviewFrame* preview = ShownPreviewWindow();
             ASSERT_TRUE(preview);
             wxWindow* button = preview->FindWindow(wxID_PREVIEW_PRINT);
             ASSERT_TRUE(button) << "the preview window has a print button";
             wxCommandEvent click(wxEVT_BUTTON, wxID_PREVIEW_PRINT);
             click.SetEventObject(button);
             button->ProcessWindowEvent(click);
             preview->Destroy();
         }},
    };
    for (const auto& c : cases) {
        DialogWatch watch;
        const guint source = g_timeout_add(50, Watch, &watch);
        c.print();
        if (!watch.bDone) g_source_remove(source);
        ASSERT_TRUE(watch.bShown) << c.why << ": no print dialog showed";
        EXPECT_TRUE(watch.bPrinter) << c.why << ": no printer was chosen";
        EXPECT_TRUE(watch.bPrintButton) << c.why << ": the dialog offers no print button";
        EXPECT_FALSE(watch.bPreviewButton) << c.why << ": the dialog offers a preview";
    }
    CUiDriver::Install(recording);
    parent->Destroy();
}

}  // namespace
}  // namespace dialogs_test
