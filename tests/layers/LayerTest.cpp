// The include direction of the whole tree. One include path serves every target, so an upward
// include would compile; these tests read every source of the programs and their platform and
// fail on an include that points up, on a GUI header in a display-free layer, and on cairo or
// Pango outside the drawing layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each layer with the layers right below it; what lies further down comes with them. A layer is
// the folder of one target (or one header that needs no target), so that no target hides an
// upward include behind a folder it shares with one above it.
const std::map<std::string, std::vector<std::string>> kBelow = {
    {"platform/base", {}},
    {"platform/gdi", {"platform/base"}},
    {"platform/ui/core", {"platform/base"}},
    {"platform/print", {"platform/gdi"}},
    {"platform/ui", {"platform/print", "platform/ui/core"}},
    // The fixtures and recorders of the tests: no layer lists them below it, so only tests,
    // benchmarks and test programs (outside these folders) reach them.
    {"platform/ui/testing", {"platform/ui"}},
    {"shared", {"platform/base"}},
    {"shared/ui", {"shared", "platform/ui"}},
    // A program's ids are plain numbers for any of its layers; its resource tables (one library
    // per program) sit on the window framework, for its window layers only.
    {"resources/tessaly/TessalyIds.h", {"platform/base"}},
    {"resources/corvane/CorvaneIds.h", {"platform/base"}},
    {"resources/miravel/MiravelIds.h", {"platform/base"}},
    {"resources", {"platform/ui"}},
    {"resources/tessaly", {"resources", "resources/tessaly/TessalyIds.h"}},
    {"resources/corvane", {"resources", "resources/corvane/CorvaneIds.h"}},
    {"resources/miravel", {"resources", "resources/miravel/MiravelIds.h"}},
    {"tessaly/document", {"shared", "platform/ui/core", "resources/tessaly/TessalyIds.h"}},
    // The sheet's drawing, display-free, and the view's window over it.
    {"tessaly/view", {"tessaly/document", "platform/print"}},
    {"tessaly/dialogs", {"shared/ui", "resources/tessaly/TessalyIds.h"}},
    {"tessaly/viewwindow", {"tessaly/view", "tessaly/dialogs", "shared/ui", "resources/tessaly"}},
    {"tessaly/panes", {"tessaly/viewwindow"}},
    {"tessaly/app", {"tessaly/panes"}},
    // The program's own main prints a print verb's file without the toolkit; the windows come
    // from the module it loads.
    {"tessaly/app/main.cpp", {"tessaly/view"}},
    {"corvane/document", {"shared", "platform/ui/core", "resources/corvane/CorvaneIds.h"}},
    // The view's logic over the catalogue, display-free, and the program's windows over it.
    {"corvane/view", {"corvane/document"}},
    {"corvane/app", {"corvane/view", "shared/ui", "resources/corvane"}},
    {"miravel/document", {"shared", "platform/ui/core", "resources/miravel/MiravelIds.h"}},
    // The sheet's drawing, display-free, and the program's windows over it.
    {"miravel/sheet", {"shared", "platform/gdi"}},
    {"miravel/app", {"miravel/document", "miravel/sheet", "shared/ui", "resources/miravel"}},
    // The install step's tool that writes the three programs' desktop entries.
    {"resources/desktop", {"resources/tessaly", "resources/corvane", "resources/miravel"}},
};

// Layers that need no display: wx only for its base library (events, strings), if at all.
const std::set<std::string> kNoGui = {"platform/base",
                                      "platform/gdi",
                                      "platform/print",
                                      "platform/ui/core",
                                      "shared",
                                      "resources/tessaly/TessalyIds.h",
                                      "resources/corvane/CorvaneIds.h",
                                      "resources/miravel/MiravelIds.h",
                                      "tessaly/document",
                                      "tessaly/view",
                                      "tessaly/app/main.cpp",
                                      "corvane/document",
                                      "corvane/view",
                                      "miravel/document",
                                      "miravel/sheet"};
const std::set<std::string> kWxBase = {"wx/event.h", "wx/string.h", "wx/defs.h", "wx/object.h", "wx/arrstr.h"};
// Of those, the ones without any wx.
const std::set<std::string> kNoWx = {"platform/base",
                                     "platform/gdi",
                                     "resources/tessaly/TessalyIds.h",
                                     "resources/corvane/CorvaneIds.h",
                                     "resources/miravel/MiravelIds.h",
                                     "tessaly/view",
                                     "tessaly/app/main.cpp",
                                     "corvane/view",
                                     "miravel/sheet"};


// The layer a path in the tree belongs to: the longest layer that is it or holds it, or "" for
// none.
std::string LayerOf(const std::string& path) {
    std::string best;
    for (const auto& [layer, below] : kBelow)
        if (path.size() >= layer.size() && path.compare(0, layer.size(), layer) == 0 &&
            (path.size() == layer.size() || path[layer.size()] == '/') && layer.size() > best.size())
            best = layer;
    return best;
}

// Whether layer `from` may include layer `to`: itself or anything below it.
bool MayInclude(const std::string& from, const std::string& to) {
    if (from == to) return true;
    const auto it = kBelow.find(from);
    if (it == kBelow.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& b) { return MayInclude(b, to); });
}

// <cairo.h>, <cairo-pdf.h>, <pango/pangocairo.h> and the like.
bool IsCairoOrPango(const std::string& header) { return header.rfind("cairo", 0) == 0 || header.rfind("pango", 0) == 0; }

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
std::string Fault(const std::string& source, const std::string& header, bool quoted) {
    const std::string from = LayerOf(source);
    if (quoted) {
        const std::string to = LayerOf(header);
        if (to.empty()) return "includes " + header + ", which is no path from the source root into a layer";
        if (!MayInclude(from, to)) return "includes " + header + " of " + to + ", which does not lie below " + from;
        return {};
    }
    if (header.rfind("wx/", 0) == 0 && kNoGui.count(from) && (kNoWx.count(from) || !kWxBase.count(header)))
        return "includes " + header + " in " + from + ", which needs no display";
    if (IsCairoOrPango(header) && from != "platform/gdi")
        return "includes " + header + " outside platform/gdi";
    return {};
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
        {"the framework's core reaching for the window framework", "platform/ui/core/X.h", "platform/ui/Afx.h", true,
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
        {"the drawing with a frame", "tessaly/view/CSheetPainter.cpp", "platform/ui/CFrameWnd.h", true, true},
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
        {"a window with the resource tables", "tessaly/viewwindow/X.cpp", "resources/tessaly/TessalyResources.h",
         true, false},
        {"another program's ids", "corvane/document/X.cpp", "resources/tessaly/TessalyIds.h", true, true},
        {"ids with the framework's resources", "resources/tessaly/TessalyIds.h", "platform/ui/CResources.h", true,
         true},
        {"ids with a window header", "resources/corvane/CorvaneIds.h", "wx/window.h", false, true},
        {"the tables with their ids", "resources/miravel/FormDialogs.cpp", "resources/miravel/MiravelIds.h", true,
         false},
        {"the print front with the drawing", "tessaly/app/main.cpp", "tessaly/view/CSheetPainter.h", true, false},
        {"the print front with a window header", "tessaly/app/main.cpp", "wx/app.h", false, true},
        {"the print front with the application", "tessaly/app/main.cpp", "tessaly/app/CTessalyApp.h", true, true},
        {"the application beside it with the panes", "tessaly/app/CTessalyApp.cpp", "tessaly/panes/CMainFrame.h",
         true, false},
        {"a header layer holds only itself", "resources/tessaly/TessalyIds.hpp", "platform/ui/CResources.h", true,
         false},
        {"the window framework with the tests' fixtures", "platform/ui/CFrameWnd.cpp", "platform/ui/testing/UiTesting.h",
         true, true},
        {"a window with the tests' fixtures", "corvane/app/X.cpp", "platform/ui/testing/TrackScript.h", true, true},
        {"the catalogue reaching for the view's logic", "corvane/document/CCorvaneDoc.cpp",
         "corvane/view/CCorvaneViewState.h", true, true},
        {"the view's logic over the catalogue", "corvane/view/CCatalogueRows.h", "corvane/document/CCorvaneDoc.h", true,
         false},
        {"the view's logic with a window header", "corvane/view/X.cpp", "wx/window.h", false, true},
        {"the view's logic reaching for its windows", "corvane/view/X.cpp", "corvane/app/CCorvaneView.h", true, true},
        {"the windows over the view's logic", "corvane/app/X.cpp", "corvane/view/CCatalogueRows.h", true, false},
        {"the fixtures over the window framework", "platform/ui/testing/X.cpp", "platform/ui/CFrameWnd.h", true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Fault(c.source, c.header, c.quoted).empty(), c.fault) << c.why;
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

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
    const fs::path root = OSTRELA_SOURCE_DIR;
    const fs::path build = OSTRELA_BINARY_DIR;
    const char* const tops[] = {"platform", "shared", "tessaly", "corvane", "miravel", "resources"};
    // Each file under its path from the source root: a generated one under its path from the build
    // root, which mirrors the folder of the target that makes it.
    std::map<std::string, fs::path> sources;
    for (const char* top : tops)
        for (const auto& entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && IsSource(entry.path()))
                sources[entry.path().lexically_relative(root).generic_string()] = entry.path();
    std::ifstream database(build / "compile_commands.json");
    const std::vector<fs::path> compiled = CompiledFiles(database);
    ASSERT_FALSE(compiled.empty()) << "no compilation database at " << build;
    for (const fs::path& file : compiled) {
        const fs::path inBuild = file.lexically_relative(build);
        const fs::path inSource = file.lexically_relative(root);
        const bool generated = !inBuild.empty() && *inBuild.begin() != "..";
        const std::string name = (generated ? inBuild : inSource).generic_string();
        const bool ours = std::any_of(std::begin(tops), std::end(tops), [&](const char* top) {
            return name.rfind(std::string(top) + "/", 0) == 0;
        });
        if (ours) sources[name] = file;
    }
    std::vector<std::string> faults;
    for (const auto& [source, path] : sources) {
        ASSERT_FALSE(LayerOf(source).empty()) << source << " lies in no layer";
        std::ifstream in(path);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string header;
            bool quoted;
            if (!ParseInclude(line, header, quoted)) continue;
            const std::string fault = Fault(source, header, quoted);
            if (!fault.empty()) faults.push_back(source + ":" + std::to_string(n) + ": " + fault);
        }
    }
    EXPECT_GT(sources.size(), 50u) << "the tree was not found at " << root;
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
