#pragma once
// A program's resources as data: string table, menus, accelerators, toolbars, dialog templates,
// icons and the pictures they show, bitmaps and cursors, written in UTF-8 exactly as the program
// shows them. Each program installs its set at start-up; the framework looks resources up by id,
// as the frames and dialogs name them.

#include <string>
#include <vector>

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class wxAcceleratorTable;
class wxBitmap;
class wxImage;
class wxBitmapBundle;
class wxMenuBar;
class wxString;

struct StringRes {
    UINT id;
    const char* text;
};

// One line of a menu: level 0 is the menu bar, 1 its menus' items, 2 a submenu's items.
// A popup opens a submenu made of the deeper lines that follow it. wx shows a check mark only on
// items made checkable, so an item whose update handler checks it is a check line.
struct MenuLine {
    enum Kind { item, check, popup, separator };
    int level;
    Kind kind;
    UINT id;
    const char* text;
};
struct MenuRes {
    UINT id;
    std::vector<MenuLine> lines;
};

struct AccelRes {
    const char* key;  // "Ctrl+N", "Alt+Back", "Shift+F6"
    UINT id;
};
struct AccelTableRes {
    UINT id;
    std::vector<AccelRes> keys;
};

// The framework's standard accelerator set: New, Open, Save, (Print,) Undo, Cut, Copy, Paste and
// the next and previous pane.
std::vector<AccelRes> StandardAccelerators(bool withPrint);

// A toolbar button: the command id (0 for a separator) and its image: the name of a picture of
// the set, else a wx art id ("wxART_NEW") or a short text drawn on the button. A button whose
// update handler checks it (a mode) is a check button: wx shows a check only on those.
struct ToolRes {
    UINT id;
    const char* image;
    bool bCheck = false;
};
struct ToolBarRes {
    UINT id;
    int cx, cy;  // image size in pixels
    std::vector<ToolRes> tools;
};

// Style bits of a template's edit controls.
enum : DWORD {
    ES_CENTER = 0x0001,
    ES_RIGHT = 0x0002,
    ES_MULTILINE = 0x0004,
    ES_AUTOHSCROLL = 0x0080,
    ES_READONLY = 0x0800,
    ES_NUMBER = 0x2000,     // typed characters other than digits are refused
    WS_VSCROLL = 0x00200000,
};

struct DlgControlRes {
    // New kinds go at the end; the control host builds each kind in one case of its switch.
    enum Kind { ltext, ctext, rtext, edit, pushbutton, defpushbutton, checkbox, radio, combobox,
                droplist, listbox, slider, icon, groupbox, updown, trackbar, datetimepicker, listview,
                bitmap, etchedframe, blackframe, placeholder, memo };
    Kind kind;
    int id;            // -1 for controls nobody addresses
    const char* text;  // for an icon or a bitmap, its resource id as text; for a combo box, its items, "\n" between
    int x, y, cx, cy;  // dialog units
    bool group = false;  // the first control of a radio group
    DWORD style = 0;     // the control's own styles: ES_ (edit), UDS_ (up-down), DTS_ (date picker), LVS_ (list view)
};
struct DialogRes {
    UINT id;
    const char* caption;
    int cx, cy;  // dialog units
    std::vector<DlgControlRes> controls;
};

// An icon: the name of its picture, else a short text drawn on it.
struct IconRes {
    UINT id;
    const char* image;
};

// A picture as SVG text, named after its file under resources/ (without ".svg"). Toolbar
// pictures are drawn on 16 × 16, icons on 32 × 32; either scales to any screen density.
struct ImageRes {
    const char* name;
    const char* svg;
};

// A picture in XPM form ("w h colours 1", one line per colour, then the rows), as wx reads it,
// or the name of a picture of the set, drawn at the size its dialog template gives it.
struct BitmapRes {
    UINT id;
    std::vector<const char*> xpm;
    const char* image = nullptr;
};

// A mouse cursor: an XPM picture whose colour "None" is transparent, or the name of a picture of
// the set drawn on 32 × 32, and the pixel that points.
struct CursorRes {
    UINT id;
    int xHotSpot, yHotSpot;
    std::vector<const char*> xpm;
    const char* image = nullptr;
};

struct ResourceSet {
    std::vector<StringRes> strings;
    std::vector<MenuRes> menus;
    std::vector<AccelTableRes> accelerators;
    std::vector<ToolBarRes> toolbars;
    std::vector<DialogRes> dialogs;
    std::vector<IconRes> icons;
    // Defaulted: the sets written before these existed need not name them.
    std::vector<BitmapRes> bitmaps = {};
    std::vector<CursorRes> cursors = {};
    std::vector<ImageRes> images = {};
};

namespace resources {

// Installs the program's set (kept by pointer) and returns the previous one.
const ResourceSet* Install(const ResourceSet* set);

// The UTF-8 text of a string, nullptr when the table has none.
const char* FindString(UINT id);
// The string as code page 932; empty when missing.
CString LoadString(UINT id);
// A "\n"-separated field of a string (the document string, a command's prompt and tool tip).
std::string StringField(UINT id, int index);

const MenuRes* FindMenu(UINT id);
const AccelTableRes* FindAccelerators(UINT id);
const ToolBarRes* FindToolBar(UINT id);
const DialogRes* FindDialog(UINT id);
const IconRes* FindIcon(UINT id);
const BitmapRes* FindBitmap(UINT id);
const CursorRes* FindCursor(UINT id);
const ImageRes* FindImage(const char* name);

// The wx label of a menu text as the resource writes it: "新規作成\tCtrl+N(&N)" puts the shortcut
// hint before the mnemonic; wx wants "新規作成(&N)\tCtrl+N".
wxString MenuLabel(const char* text);

// The menu bar of a menu resource; each item's help text is its command's prompt.
wxMenuBar* BuildMenuBar(const MenuRes& menu);
wxAcceleratorTable BuildAccelerators(const AccelTableRes& table);
// The image of a toolbar button, size cx × cy at the normal density.
wxBitmapBundle ToolImage(const char* image, int cx, int cy);
wxBitmapBundle IconImage(const IconRes& icon, int size);
// The picture of a bitmap resource; not IsOk() when its XPM text is damaged. A named picture is
// drawn at cx × cy pixels.
wxBitmap BitmapImage(const BitmapRes& bitmap, int cx = 0, int cy = 0);
// The picture of a cursor resource with its hot spot set as wx's cursor options; not IsOk() when
// its XPM text is damaged.
wxImage CursorImage(const CursorRes& cursor);

}  // namespace resources
