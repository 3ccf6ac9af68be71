/*
 * Looks up resources by id, or pictures by name, in the one set installed through Install, and
 * turns them into wx objects: menu bars from flat lines tagged with a level, accelerator tables
 * from key strings, and button, icon, bitmap and cursor images. Every lookup gives null or an
 * empty value while no set is installed. A menu item's help text is field 0 of its command's
 * string, so menus read the same string table. Images fall back in order: a named SVG picture,
 * then (for tool images only) a wx art id, then the text itself drawn on a plain square.
 */
#include "platform/ui/framework/CResources.h"

#include <cstring>

#include <wx/accel.h>
#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "platform/ui/framework/Afx.h"

// Print's key, when wanted, goes after Save and before the edit keys; Undo, Cut, Copy and Paste
// each get two keys.
std::vector<AccelRes> StandardAccelerators(bool withPrint) {
    std::vector<AccelRes> keys = {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+O", ID_FILE_OPEN}, {"Ctrl+S", ID_FILE_SAVE}};
    if (withPrint) keys.push_back({"Ctrl+P", ID_FILE_PRINT});
    keys.insert(keys.end(), {{"Ctrl+Z", ID_EDIT_UNDO}, {"Alt+Back", ID_EDIT_UNDO}, {"Ctrl+X", ID_EDIT_CUT},
                             {"Shift+Delete", ID_EDIT_CUT}, {"Ctrl+C", ID_EDIT_COPY}, {"Ctrl+Insert", ID_EDIT_COPY},
                             {"Ctrl+V", ID_EDIT_PASTE}, {"Shift+Insert", ID_EDIT_PASTE}, {"F6", ID_NEXT_PANE},
                             {"Shift+F6", ID_PREV_PANE}});
    return keys;
}

namespace resources {

namespace {
// Kept by pointer, so the set must outlive every lookup; Install(nullptr) empties them all again.
const ResourceSet* installed = nullptr;

template <class T>
const T* FindById(const std::vector<T>& items, UINT id) {
    // A linear scan; of entries with the same id, the first one wins.
    for (const T& r : items)
        if (r.id == id) return &r;
    return nullptr;
}
}  // namespace

const ResourceSet* Install(const ResourceSet* set) {
    const ResourceSet* previous = installed;
    installed = set;
    return previous;
}

const char* FindString(UINT id) {
    if (!installed) return nullptr;
    const StringRes* s = FindById(installed->strings, id);
    return s ? s->text : nullptr;
}

CString LoadString(UINT id) {
    const char* s = FindString(id);
    return s ? CString::FromUtf8(s) : CString();
}

// Example: text "A\nB\nC" and index 1: the loop steps past the first newline (start 2), the next
// newline is at 3, giving "B". Index 3 runs out of newlines and gives an empty string, as does a
// missing id.
std::string StringField(UINT id, int index) {
    const char* s = FindString(id);
    if (!s) return {};
    std::string text(s);
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) return {};
        start = nl + 1;
    }
    const std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

const MenuRes* FindMenu(UINT id) { return installed ? FindById(installed->menus, id) : nullptr; }
const AccelTableRes* FindAccelerators(UINT id) { return installed ? FindById(installed->accelerators, id) : nullptr; }
const ToolBarRes* FindToolBar(UINT id) { return installed ? FindById(installed->toolbars, id) : nullptr; }
const DialogRes* FindDialog(UINT id) { return installed ? FindById(installed->dialogs, id) : nullptr; }
const IconRes* FindIcon(UINT id) { return installed ? FindById(installed->icons, id) : nullptr; }
const BitmapRes* FindBitmap(UINT id) { return installed ? FindById(installed->bitmaps, id) : nullptr; }
const CursorRes* FindCursor(UINT id) { return installed ? FindById(installed->cursors, id) : nullptr; }

const ImageRes* FindImage(const char* name) {
    if (!installed || !name) return nullptr;
    for (const ImageRes& r : installed->images)
        if (std::strcmp(r.name, name) == 0) return &r;
    return nullptr;
}

// Only the last "(&" group moves, and only when the hint ends with ')'. Example: "開く\tCtrl+O(&O)"
// splits into head "開く", hint "Ctrl+O" and mnemonic "(&O)", giving "開く(&O)\tCtrl+O". A text
// without a tab stays as it is.
wxString MenuLabel(const char* text) {
    const std::string s(text);
    const std::size_t tab = s.find('\t');
    if (tab == std::string::npos) return wxString::FromUTF8(s);
    const std::string head = s.substr(0, tab);
    std::string hint = s.substr(tab + 1);
    std::string mnemonic;
    const std::size_t open = hint.rfind("(&");
    if (open != std::string::npos && !hint.empty() && hint.back() == ')') {
        mnemonic = hint.substr(open);
        hint.erase(open);
    }
    return wxString::FromUTF8(head + mnemonic + "\t" + hint);
}

wxMenuBar* BuildMenuBar(const MenuRes& menu) {
    auto* bar = new wxMenuBar;
    std::vector<wxMenu*> open;  // open[n] receives the lines of level n + 1
    for (const MenuLine& line : menu.lines) {
        // Cutting open down to the line's level closes the deeper submenus, so the line joins the
        // popup of level - 1 that is still open. Example: a popup at 0 fills open[0]; a level-1
        // item goes into it; a level-1 popup pushes open[1]; the next level-1 line cuts back to
        // one entry and closes it.
        open.resize(static_cast<std::size_t>(line.level));
        wxMenu* parent = line.level > 0 ? open.back() : nullptr;
        switch (line.kind) {
        case MenuLine::popup: {
            auto* sub = new wxMenu;
            if (parent)
                parent->AppendSubMenu(sub, MenuLabel(line.text));
            else
                bar->Append(sub, MenuLabel(line.text));
            open.push_back(sub);
            break;
        }
        // A separator or item at level 0 has no parent menu and is dropped.
        case MenuLine::separator:
            if (parent) parent->AppendSeparator();
            break;
        case MenuLine::item:
        case MenuLine::check:
            if (parent)
                parent->Append(WxId(line.id), MenuLabel(line.text), wxString::FromUTF8(StringField(line.id, 0)),
                               line.kind == MenuLine::check ? wxITEM_CHECK : wxITEM_NORMAL);
            break;
        }
    }
    return bar;
}

wxAcceleratorTable BuildAccelerators(const AccelTableRes& table) {
    std::vector<wxAcceleratorEntry> entries;
    for (const AccelRes& a : table.keys) {
        wxAcceleratorEntry e;
        // Keys that wx cannot parse are skipped without a word; WxId gives the wx id of the
        // resource command id.
        if (e.FromString(wxString::FromUTF8(a.key))) {
            e.Set(e.GetFlags(), e.GetKeyCode(), WxId(a.id));
            entries.push_back(e);
        }
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

namespace {
wxBitmap GlyphBitmap(const wxString& glyph, int cx, int cy, const wxColour& back, const wxColour& fore,
                     int pointSize) {
    // A 24-bit square filled with back, edged in a lighter shade of fore, the text centred;
    // deselecting the bitmap before returning ends the DC's hold on it.
    wxBitmap bmp(cx, cy, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    dc.SetPen(wxPen(fore.ChangeLightness(160)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, cx, cy);
    wxFont font(wxFontInfo(pointSize).Family(wxFONTFAMILY_SWISS).Bold());
    dc.SetFont(font);
    dc.SetTextForeground(fore);
    const wxSize ext = dc.GetTextExtent(glyph);
    dc.DrawText(glyph, (cx - ext.x) / 2, (cy - ext.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}
}  // namespace

namespace {
// wx rasterises the SVG afresh for each density a window asks for (2× on a high-density screen).
wxBitmapBundle Picture(const ImageRes& image, int cx, int cy) {
    return wxBitmapBundle::FromSVG(image.svg, wxSize(cx, cy));
}
}  // namespace

wxBitmapBundle ToolImage(const char* image, int cx, int cy) {
    if (const ImageRes* picture = FindImage(image)) return Picture(*picture, cx, cy);
    // Unlike FindImage, this test needs a non-null image. An art id the provider lacks falls
    // through to the drawn text.
    if (std::strncmp(image, "wxART_", 6) == 0) {
        wxBitmap art = wxArtProvider::GetBitmap(wxString::FromUTF8(image), wxART_TOOLBAR, wxSize(cx, cy));
        if (art.IsOk()) return art;
    }
    return GlyphBitmap(wxString::FromUTF8(image), cx, cy, wxColour(240, 240, 240), wxColour(0, 0, 96), 6);
}

wxBitmapBundle IconImage(const IconRes& icon, int size) {
    if (const ImageRes* picture = FindImage(icon.image)) return Picture(*picture, size, size);
    // Icons draw white text on dark blue at half the icon size in points: 32 gives 16.
    return GlyphBitmap(wxString::FromUTF8(icon.image), size, size, wxColour(0, 0, 128), *wxWHITE, size / 2);
}

wxBitmap BitmapImage(const BitmapRes& bitmap, int cx, int cy) {
    // A named picture needs a positive size, else the result is empty; an XPM picture ignores cx
    // and cy.
    if (bitmap.image) {
        const ImageRes* picture = FindImage(bitmap.image);
        if (!picture || cx <= 0 || cy <= 0) return wxBitmap();
        return Picture(*picture, cx, cy).GetBitmap(wxSize(cx, cy));
    }
    if (bitmap.xpm.empty()) return wxBitmap();
    return wxBitmap(bitmap.xpm.data());
}

wxImage CursorImage(const CursorRes& cursor) {
    const ImageRes* picture = cursor.image ? FindImage(cursor.image) : nullptr;
    if (cursor.xpm.empty() && !picture) return wxImage();
    // When a cursor names both, the picture wins over the XPM; a picture is always drawn at 32 ×
    // 32.
    wxImage image = picture ? Picture(*picture, 32, 32).GetBitmap(wxSize(32, 32)).ConvertToImage() : wxImage(cursor.xpm.data());
    if (!image.IsOk()) return image;
    // wx reads the hot spot from these image options when the image becomes a cursor.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, cursor.xHotSpot);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, cursor.yHotSpot);
    return image;
}

}  // namespace resources
