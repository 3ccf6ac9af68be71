// The include direction of the whole tree. One include path serves every target, so an upward
// include would compile; these tests read every source of the programs and their platform and
// fail on an include that points up, on wx or the display in a display-free layer, and on the
// drawing libraries outside the drawing layer. The layers are the build's own table
// (OSTRELA_LAYERS, written to the build folder), which must agree with the libraries' links.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;
    // nowx, wxbase, draw or gui.
    std::string display;
    std::vector<std::string> below;
    // Everything the layer's library links, layers or not.
    std::vector<std::string> links;
};
// By the layer's name, which is its library's.
using Layers = std::map<std::string, Layer>;

// One layer a line: name, folder and display, `|`, the layers below it, `|`, the links.
Layers ReadLayers(std::istream& in) {
    Layers layers;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, bar, word;
        Layer layer;
        if (!(fields >> name >> layer.folder >> layer.display >> bar) || bar != "|") continue;
        while (fields >> word && word != "|") layer.below.push_back(word);
        while (fields >> word) layer.links.push_back(word);
        layers[name] = layer;
    }
    return layers;
}

const Layers& BuildLayers() {
    static const Layers layers = [] {
        std::ifstream in(fs::path(OSTRELA_BINARY_DIR) / "layers.txt");
        return ReadLayers(in);
    }();
    return layers;
}

const std::set<std::string> kWxBase = {"wx/event.h", "wx/string.h", "wx/defs.h", "wx/object.h", "wx/arrstr.h"};

// The layer a path in the tree belongs to: the one with the longest folder that is it or holds
// it, or "" for none.
std::string LayerOf(const Layers& layers, const std::string& path) {
    std::string best;
    std::size_t bestSize = 0;
    for (const auto& [name, layer] : layers) {
        const std::string& f = layer.folder;
        if (path.size() >= f.size() && path.compare(0, f.size(), f) == 0 &&
            (path.size() == f.size() || path[f.size()] == '/') && f.size() > bestSize) {
            best = name;
            bestSize = f.size();
        }
    }
    return best;
}

// The layers `name` reaches through `next` (its layers below, or its links), itself included;
// names of no layer are passed over.
std::set<std::string> Reach(const Layers& layers, const std::string& name,
                            std::vector<std::string> Layer::*next) {
    std::set<std::string> seen;
    std::vector<std::string> todo = {name};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        const auto it = layers.find(at);
        if (it == layers.end() || !seen.insert(at).second) continue;
        for (const std::string& n : it->second.*next) todo.push_back(n);
    }
    return seen;
}

// Whether layer `from` may include layer `to`: itself or anything below it.
bool MayInclude(const Layers& layers, const std::string& from, const std::string& to) {
    return Reach(layers, from, &Layer::below).count(to) > 0;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// <cairo.h>, <cairo-pdf.h>, <pango/pangocairo.h>, <fontconfig/fontconfig.h>, <gdk-pixbuf/...>.
bool IsDrawing(const std::string& header) {
    return StartsWith(header, "cairo") || StartsWith(header, "pango") || StartsWith(header, "fontconfig/") ||
           StartsWith(header, "gdk-pixbuf/");
}

// The toolkit under wx and what it draws on: GTK, GDK, its accessibility, X11 and Wayland, GL.
bool IsDisplay(const std::string& header) {
    for (const char* p : {"gtk/", "gdk/", "gtkmm", "gdkmm", "atk/", "X11/", "xcb/", "wayland-", "GL/", "EGL/",
                          "epoxy/"})
        if (StartsWith(header, p)) return true;
    return false;
}

// The header of an #include line and whether it was quoted; false for any other line. (No
// std::regex: GCC's sanitizer build warns inside it.)
bool ParseInclude(const std::string& line, std::string& header, bool& quoted) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
    quoted = line[i] == '"';
    const std::size_t end = line.find(quoted ? '"' : '>', i + 1);
    if (end == std::string::npos) return false;
    header = line.substr(i + 1, end - i - 1);
    return true;
}

// What is wrong with one include of one source (both paths from the source root), or "".
std::string Fault(const Layers& layers, const std::string& source, const std::string& header, bool quoted) {
    const std::string from = LayerOf(layers, source);
    const auto it = layers.find(from);
    if (it == layers.end()) return "lies in no layer";
    if (quoted) {
        const std::string to = LayerOf(layers, header);
        if (to.empty()) return "includes " + header + ", which is no path from the source root into a layer";
        if (!MayInclude(layers, from, to)) return "includes " + header + " of " + to + ", which does not lie below " + from;
        return {};
    }
    const std::string& display = it->second.display;
    const std::string where = " in " + it->second.folder;
    if (StartsWith(header, "wx/") && display != "gui" && (display != "wxbase" || !kWxBase.count(header)))
        return "includes " + header + where + ", which needs no display";
    if (IsDisplay(header) && display != "gui") return "includes " + header + where + ", which needs no display";
    if (IsDrawing(header) && display != "draw") return "includes " + header + where + ", which does not draw";
    return {};
}

// Where the table and the links part: a layer allowed what its library does not link, or linking
// what the table does not put below it; and a layer of no known display.
std::vector<std::string> LinkFaults(const Layers& layers) {
    std::vector<std::string> faults;
    for (const auto& [name, layer] : layers) {
        if (!std::set<std::string>{"nowx", "wxbase", "draw", "gui"}.count(layer.display))
            faults.push_back(name + " uses " + layer.display + ", which is no display");
        for (const std::string& b : layer.below)
            if (!layers.count(b)) faults.push_back(name + " puts " + b + ", which is no layer, below it");
        const std::set<std::string> allowed = Reach(layers, name, &Layer::below);
        const std::set<std::string> linked = Reach(layers, name, &Layer::links);
        for (const std::string& a : allowed)
            if (!linked.count(a)) faults.push_back(name + " may include " + a + " but does not link it");
        for (const std::string& l : linked)
            if (!allowed.count(l)) faults.push_back(name + " links " + l + ", which does not lie below it");
    }
    return faults;
}

TEST(Layers, TheRuleCatchesWhatItShould) {
    struct Case {
        const char* why;
        const char* source;
        const char* header;
        bool quoted;
        bool fault;
    } cases[] = {
        {"an include inside the layer", "platform/gdi/CDC.cpp", "platform/gdi/CDC.h", true, false},
        {"down two layers", "tessaly/view/X.cpp", "platform/base/CString.h", true, false},
        {"the document reaching for the view", "tessaly/document/X.cpp", "tessaly/viewwindow/CTessalyView.h", true, true},
        {"the framework's core reaching for the window framework", "platform/ui/core/X.h", "platform/ui/framework/Afx.h", true,
         true},
        {"the longest layer decides: core is not ui", "platform/ui/X.cpp", "platform/ui/core/CView.h", true, false},
        {"one program's document reaching into another", "corvane/document/X.cpp", "tessaly/document/CTessalyDoc.h",
         true, true},
        {"another program's resources", "miravel/app/X.cpp", "resources/tessaly/TessalyResources.h", true, true},
        {"the template model reaching for the framework", "shared/X.h", "platform/ui/core/CDocument.h", true, true},
        {"a path that does not start at the root", "shared/X.cpp", "X.h", true, true},
        {"a document with a window header", "miravel/document/X.h", "wx/window.h", false, true},
        {"a document with wx's events", "platform/ui/core/CDocument.h", "wx/event.h", false, false},
        {"wx in the drawing layer", "platform/gdi/X.cpp", "wx/event.h", false, true},
        {"a window class with wx", "tessaly/panes/X.cpp", "wx/menu.h", false, false},
        {"cairo in the drawing layer", "platform/gdi/X.cpp", "cairo.h", false, false},
        {"Pango in a document", "tessaly/document/X.cpp", "pango/pangocairo.h", false, true},
        {"cairo in the window framework", "platform/ui/X.cpp", "cairo-pdf.h", false, true},
        {"a standard header", "tessaly/document/X.cpp", "vector", false, false},
        // The sheet's drawing is display-free; the view's window sits above it.
        {"the drawing with a window header", "tessaly/view/CSheetPainter.cpp", "wx/window.h", false, true},
        {"the drawing with wx's strings", "tessaly/view/CSheetPainter.h", "wx/string.h", false, true},
        {"the drawing with a dialog", "tessaly/view/SheetCommandRules.cpp", "tessaly/dialogs/CBGColorDialog.h", true,
         true},
        {"the drawing with a frame", "tessaly/view/CSheetPainter.cpp", "platform/ui/framework/CFrameWnd.h", true, true},
        {"the drawing with the snapping tracker", "tessaly/view/CTessalyViewState.h", "shared/ui/CSnapMarker.h", true,
         true},
        {"the drawing reaching for its window", "tessaly/view/X.cpp", "tessaly/viewwindow/CTessalyView.h", true, true},
        {"the window over the drawing", "tessaly/viewwindow/X.cpp", "tessaly/view/CSheetPainter.h", true, false},
        {"the drawing with the print verbs", "tessaly/view/X.h", "platform/print/PrintVerb.h", true, false},
        // Ids anywhere in their program, the resource tables only in its windows.
        {"the drawing with its program's ids", "tessaly/view/X.cpp", "resources/tessaly/TessalyIds.h", true, false},
        {"a document with its program's ids", "corvane/document/X.cpp", "resources/corvane/CorvaneIds.h", true, false},
        {"a dialog with its program's ids", "tessaly/dialogs/X.cpp", "resources/tessaly/TessalyIds.h", true, false},
        {"the drawing with the resource tables", "tessaly/view/SheetCommandRules.cpp",
         "resources/tessaly/TessalyResources.h", true, true},
        {"a document with the resource tables", "miravel/document/X.cpp", "resources/miravel/MiravelResources.h", true,
         true},
        {"the application with the resource tables", "tessaly/app/X.cpp", "resources/tessaly/TessalyResources.h",
         true, false},
        // The view's window links no resource tables.
        {"the view's window with the resource tables", "tessaly/viewwindow/X.cpp",
         "resources/tessaly/TessalyResources.h", true, true},
        {"the pictures' tables with the window framework", "resources/Images.h", "platform/ui/framework/CResources.h", true,
         false},
        {"another program's ids", "corvane/document/X.cpp", "resources/tessaly/TessalyIds.h", true, true},
        {"ids with the framework's resources", "resources/tessaly/TessalyIds.h", "platform/ui/framework/CResources.h", true,
         true},
        {"ids with a window header", "resources/corvane/CorvaneIds.h", "wx/window.h", false, true},
        {"the tables with their ids", "resources/miravel/FormDialogs.cpp", "resources/miravel/MiravelIds.h", true,
         false},
        {"the print front with the drawing", "tessaly/app/main.cpp", "tessaly/view/CSheetPainter.h", true, false},
        {"the print front with a window header", "tessaly/app/main.cpp", "wx/app.h", false, true},
        {"the print front with the application", "tessaly/app/main.cpp", "tessaly/app/CTessalyApp.h", true, true},
        {"the application beside it with the panes", "tessaly/app/CTessalyApp.cpp", "tessaly/panes/CMainFrame.h",
         true, false},
        {"a header layer holds only itself", "resources/tessaly/TessalyIds.hpp", "platform/ui/framework/CResources.h", true,
         false},
        {"the window framework with the tests' fixtures", "platform/ui/framework/CFrameWnd.cpp", "platform/ui/testing/UiTesting.h",
         true, true},
        {"a window with the tests' fixtures", "corvane/app/X.cpp", "platform/ui/testing/TrackScript.h", true, true},
        {"the catalogue reaching for the view's logic", "corvane/document/CCorvaneDoc.cpp",
         "corvane/view/CCorvaneViewState.h", true, true},
        {"the view's logic over the catalogue", "corvane/view/CCatalogueRows.h", "corvane/document/CCorvaneDoc.h", true,
         false},
        {"the view's logic with a window header", "corvane/view/X.cpp", "wx/window.h", false, true},
        {"the view's logic reaching for its windows", "corvane/view/X.cpp", "corvane/app/CCorvaneView.h", true, true},
        {"the windows over the view's logic", "corvane/app/X.cpp", "corvane/view/CCatalogueRows.h", true, false},
        {"the fixtures over the window framework", "platform/ui/testing/X.cpp", "platform/ui/framework/CFrameWnd.h", true, false},
        // Corvane's windows link no snapping tracker.
        {"the catalogue's windows with the snapping tracker", "corvane/app/X.cpp", "shared/ui/CSnapMarker.h", true,
         true},
        {"the template editor's windows with the snapping tracker", "miravel/app/X.cpp", "shared/ui/CSnapMarker.h",
         true, false},
        // The display stack under wx.
        {"a document with GTK", "tessaly/document/X.cpp", "gtk/gtk.h", false, true},
        {"the framework's core with X11", "platform/ui/core/X.cpp", "X11/Xlib.h", false, true},
        {"the view's logic with GDK", "corvane/view/X.cpp", "gdk/gdk.h", false, true},
        {"the drawing with GDK", "platform/gdi/X.cpp", "gdk/gdkcairo.h", false, true},
        {"the template model with X11", "shared/X.h", "X11/Xutil.h", false, true},
        {"the print spooler with GTK's print dialog", "platform/print/X.cpp", "gtk/gtkunixprint.h", false, true},
        {"the ids with GTK", "resources/miravel/MiravelIds.h", "gtk/gtk.h", false, true},
        {"the print front with X11", "tessaly/app/main.cpp", "X11/Xlib.h", false, true},
        {"the window framework with GTK", "platform/ui/X.cpp", "gtk/gtk.h", false, false},
        {"the window framework with X11", "platform/ui/X.cpp", "X11/Xlib.h", false, false},
        {"a window with GDK", "tessaly/panes/X.cpp", "gdk/gdkkeysyms.h", false, false},
        // Pictures are read in the drawing layer alone.
        {"the drawing with gdk-pixbuf", "platform/gdi/CPicture.cpp", "gdk-pixbuf/gdk-pixbuf.h", false, false},
        {"a document with gdk-pixbuf", "miravel/document/X.cpp", "gdk-pixbuf/gdk-pixbuf.h", false, true},
        {"the window framework with fontconfig", "platform/ui/X.cpp", "fontconfig/fontconfig.h", false, true},
        {"the print spooler with its own library", "platform/print/X.cpp", "cups/cups.h", false, false},
        {"wx in the print spooler, which links none", "platform/print/X.cpp", "wx/string.h", false, true},
        {"a source outside every layer", "tessaly/X.cpp", "vector", false, true},
    };
    const Layers& layers = BuildLayers();
    ASSERT_FALSE(layers.empty()) << "no table of the layers in " << OSTRELA_BINARY_DIR;
    for (const Case& c : cases) EXPECT_EQ(!Fault(layers, c.source, c.header, c.quoted).empty(), c.fault) << c.why;
}

TEST(Layers, IncludeLinesAreRead) {
    struct Case {
        const char* line;
        bool include;
        const char* header;
        bool quoted;
    } cases[] = {
        {"#include \"platform/base/CString.h\"", true, "platform/base/CString.h", true},
        {"  #  include <wx/window.h>  // why", true, "wx/window.h", false},
        {"#include<cairo.h>", true, "cairo.h", false},
        {"// #include \"tessaly/view/CTessalyView.h\"", false, "", false},
        {"#pragma once", false, "", false},
        {"#include \"unterminated.h", false, "", false},
    };
    for (const Case& c : cases) {
        std::string header;
        bool quoted = false;
        ASSERT_EQ(ParseInclude(c.line, header, quoted), c.include) << c.line;
        if (!c.include) continue;
        EXPECT_EQ(header, c.header) << c.line;
        EXPECT_EQ(quoted, c.quoted) << c.line;
    }
}

// Whether a file name is C or C++ source or a header, whatever its spelling.
bool IsSource(const fs::path& p) {
    static const std::set<std::string> kExt = {".h", ".hh", ".hpp", ".hxx", ".inc", ".inl", ".ipp", ".tpp",
                                               ".c", ".cc", ".cpp", ".cxx", ".c++", ".C"};
    return kExt.count(p.extension().string()) > 0;
}

// The files the build compiles, from its compilation database, made at configure time: they include
// generated sources, which lie in the build folder, and any source whatever its name.
std::vector<fs::path> CompiledFiles(std::istream& in) {
    std::vector<fs::path> files;
    std::string line;
    const std::string key = "\"file\": \"";
    while (std::getline(in, line)) {
        const std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        const std::size_t end = line.find('"', at + key.size());
        if (end != std::string::npos) files.emplace_back(line.substr(at + key.size(), end - at - key.size()));
    }
    return files;
}

TEST(Layers, CompiledFilesAreFoundInTheDatabase) {
    std::istringstream database(
        "[\n{\n  \"directory\": \"/b\",\n  \"command\": \"c++ -c x\",\n  \"file\": \"/s/a/X.cc\",\n"
        "  \"output\": \"x.o\"\n},\n{\n  \"file\": \"/b/resources/gen.cpp\"\n}\n]\n");
    const std::vector<fs::path> files = CompiledFiles(database);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], fs::path("/s/a/X.cc"));
    EXPECT_EQ(files[1], fs::path("/b/resources/gen.cpp"));
    EXPECT_TRUE(IsSource("a/X.cc"));
    EXPECT_TRUE(IsSource("a/X.inc"));
    EXPECT_FALSE(IsSource("a/X.svg"));
    EXPECT_FALSE(IsSource("a/CMakeLists.txt"));
}

// Every fault of the sources under root (the layers' top folders) and, if build is not empty, of
// the sources its compilation database names there or in the build folder.
std::vector<std::string> IncludeFaults(const Layers& layers, const fs::path& root, const fs::path& build,
                                       std::size_t& count) {
    std::set<std::string> tops;
    for (const auto& [name, layer] : layers) tops.insert(layer.folder.substr(0, layer.folder.find('/')));
    // Each file under its path from the source root: a generated one under its path from the build
    // root, which mirrors the folder of the target that makes it.
    std::map<std::string, fs::path> sources;
    for (const std::string& top : tops)
        if (fs::is_directory(root / top))
            for (const auto& entry : fs::recursive_directory_iterator(root / top))
                if (entry.is_regular_file() && IsSource(entry.path()))
                    sources[entry.path().lexically_relative(root).generic_string()] = entry.path();
    std::vector<std::string> faults;
    if (!build.empty()) {
        std::ifstream database(build / "compile_commands.json");
        const std::vector<fs::path> compiled = CompiledFiles(database);
        if (compiled.empty()) faults.push_back("no compilation database at " + build.string());
        for (const fs::path& file : compiled) {
            const fs::path inBuild = file.lexically_relative(build);
            const fs::path inSource = file.lexically_relative(root);
            const bool generated = !inBuild.empty() && *inBuild.begin() != "..";
            const std::string name = (generated ? inBuild : inSource).generic_string();
            if (tops.count(name.substr(0, name.find('/'))) && name.find('/') != std::string::npos) sources[name] = file;
        }
    }
    for (const auto& [source, path] : sources) {
        if (LayerOf(layers, source).empty()) {
            faults.push_back(source + ": lies in no layer");
            continue;
        }
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string header;
            bool quoted;
            if (!ParseInclude(line, header, quoted)) continue;
            const std::string fault = Fault(layers, source, header, quoted);
            if (!fault.empty()) faults.push_back(source + ":" + std::to_string(n) + ": " + fault);
        }
    }
    count = sources.size();
    return faults;
}

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
    std::size_t count = 0;
    const std::vector<std::string> faults = IncludeFaults(BuildLayers(), OSTRELA_SOURCE_DIR, OSTRELA_BINARY_DIR, count);
    EXPECT_GT(count, 50u) << "the tree was not found at " << OSTRELA_SOURCE_DIR;
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// A small tree with one planted include of each kind, beside the ones that are allowed.
TEST(Layers, PlantedIncludesAreCaught) {
    const fs::path root = fs::path(std::getenv("OSTRELA_TEST_DATA")) / "layers" / "planted";
    std::size_t count = 0;
    const std::vector<std::string> faults = IncludeFaults(BuildLayers(), root, {}, count);
    std::set<std::string> caught;
    for (const std::string& f : faults) caught.insert(f.substr(0, f.find(": ")));
    const std::set<std::string> planted = {
        "tessaly/document/Upward.h:4",       // the document reaching for its window
        "tessaly/document/Gtk.cpp:3",        // GTK in a document
        "platform/ui/core/Xlib.cpp:3",       // X11 in the framework's core
        "corvane/view/Gdk.cpp:3",            // GDK in the view's logic
        "corvane/view/Gdk.cpp:4",            // gdk-pixbuf outside the drawing
        "tessaly/view/Wx.cpp:3",             // wx in a layer without it
        "corvane/app/Snap.cpp:3",            // a layer its library does not link
        "tessaly/Stray.cpp",                 // a source in no layer
    };
    EXPECT_EQ(caught, planted);
    EXPECT_EQ(count, 10u) << "the fixture was not found at " << root;
}

TEST(Layers, TheTableAgreesWithTheLinks) {
    const Layers& layers = BuildLayers();
    ASSERT_GT(layers.size(), 20u) << "no table of the layers in " << OSTRELA_BINARY_DIR;
    for (const std::string& f : LinkFaults(layers)) ADD_FAILURE() << f;
}

TEST(Layers, ATableThatPartsFromTheLinksFails) {
    // base <- doc <- view; ui <- win. Each case changes one line of the table.
    const std::string base = "base platform/base nowx |  | Threads::Threads\n";
    const std::string ui = "ui platform/ui gui | base | base -lwx_gtk3u_core-3.2 $<LINK_ONLY:PkgConfig::GTK3>\n";
    const std::string doc = "doc tessaly/document nowx | base | base\n";
    struct Case {
        const char* why;
        std::string table;
        std::vector<std::string> faults;
    } cases[] = {
        {"links that agree, some more than once or further down", base + ui + doc +
             "view tessaly/view nowx | doc | doc base doc\n" + "win tessaly/app gui | view ui | ui view base\n",
         {}},
        {"a layer allowed one it does not link", base + ui + doc + "win tessaly/app gui | doc ui | ui\n",
         {"win may include doc but does not link it"}},
        {"allowed one further down that nothing links", base + ui + "doc tessaly/document nowx | base |\n",
         {"doc may include base but does not link it"}},
        {"a layer linking one not below it", base + ui + doc + "win tessaly/app gui | ui | ui doc\n",
         {"win links doc, which does not lie below it"}},
        {"a layer below that is none", base + "doc tessaly/document nowx | base gone | base\n",
         {"doc puts gone, which is no layer, below it"}},
        {"a display misspelt", base + "doc tessaly/document nwox | base | base\n",
         {"doc uses nwox, which is no display"}},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.table);
        EXPECT_EQ(LinkFaults(ReadLayers(in)), c.faults) << c.why;
    }
}

TEST(Layers, TheTableIsRead) {
    std::istringstream in(
        "a platform/base nowx |  | Threads::Threads\n"
        "b tessaly/app/main.cpp gui | a c | a -pthread\n"
        "not a layer line\n");
    const Layers layers = ReadLayers(in);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers.at("a").folder, "platform/base");
    EXPECT_TRUE(layers.at("a").below.empty());
    EXPECT_EQ(layers.at("a").links, std::vector<std::string>{"Threads::Threads"});
    EXPECT_EQ(layers.at("b").display, "gui");
    EXPECT_EQ(layers.at("b").below, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(layers.at("b").links, (std::vector<std::string>{"a", "-pthread"}));
    // The longest folder decides; a file layer holds only itself.
    EXPECT_EQ(LayerOf(layers, "tessaly/app/main.cpp"), "b");
    EXPECT_EQ(LayerOf(layers, "tessaly/app/main.cpp.orig"), "");
    EXPECT_EQ(LayerOf(layers, "platform/base/X.h"), "a");
    EXPECT_EQ(LayerOf(layers, "platform/basement/X.h"), "");
}

}  // namespace
