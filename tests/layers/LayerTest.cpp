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
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each layer with the layers right below it; what lies further down comes with them.
const std::map<std::string, std::vector<std::string>> kBelow = {
    {"platform/base", {}},
    {"platform/gdi", {"platform/base"}},
    {"platform/ui/core", {"platform/base"}},
    {"platform/print", {"platform/gdi"}},
    {"platform/ui", {"platform/print", "platform/ui/core"}},
    {"shared", {"platform/base"}},
    {"shared/ui", {"shared", "platform/ui"}},
    {"tessaly/document", {"shared", "platform/ui/core"}},
    {"resources", {"platform/ui"}},
    {"resources/tessaly", {"resources"}},
    {"tessaly/dialogs", {"shared", "resources/tessaly"}},
    {"tessaly/view", {"tessaly/document", "shared/ui", "resources/tessaly", "tessaly/dialogs"}},
    {"tessaly/panes", {"tessaly/view"}},
    {"tessaly/app", {"tessaly/panes"}},
    {"corvane/document", {"shared", "platform/ui/core"}},
    {"resources/corvane", {"resources"}},
    {"corvane/app", {"corvane/document", "shared/ui", "resources/corvane"}},
    {"miravel/document", {"shared", "platform/ui/core"}},
    {"resources/miravel", {"resources"}},
    {"miravel/sheet", {"shared", "platform/gdi"}},
    {"miravel/app", {"miravel/document", "miravel/sheet", "shared/ui", "resources/miravel"}},
    // The install step's tool that writes the three programs' desktop entries.
    {"resources/desktop", {"resources/tessaly", "resources/corvane", "resources/miravel"}},
};

// Layers that need no display: wx only for its base library (events, strings), if at all.
const std::set<std::string> kNoGui = {"platform/base", "platform/gdi", "platform/print", "platform/ui/core", "shared",
                                      "tessaly/document", "corvane/document", "miravel/document",
                                      "miravel/sheet"};
const std::set<std::string> kWxBase = {"wx/event.h", "wx/string.h", "wx/defs.h", "wx/object.h", "wx/arrstr.h"};


// The layer a path in the tree belongs to: the longest layer that holds it, or "" for none.
std::string LayerOf(const std::string& path) {
    std::string best;
    for (const auto& [layer, below] : kBelow)
        if (path.size() > layer.size() && path.compare(0, layer.size(), layer) == 0 && path[layer.size()] == '/' &&
            layer.size() > best.size())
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
    if (header.rfind("wx/", 0) == 0 && kNoGui.count(from) && (from == "platform/base" || from == "platform/gdi" ||
                                                               !kWxBase.count(header)))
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
        {"the document reaching for the view", "tessaly/document/X.cpp", "tessaly/view/CTessalyView.h", true, true},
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

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
    const fs::path root = OSTRELA_SOURCE_DIR;
    int sources = 0;
    std::vector<std::string> faults;
    for (const char* top : {"platform", "shared", "tessaly", "corvane", "miravel", "resources"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string source = entry.path().lexically_relative(root).generic_string();
            ASSERT_FALSE(LayerOf(source).empty()) << source << " lies in no layer";
            ++sources;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::string header;
                bool quoted;
                if (!ParseInclude(line, header, quoted)) continue;
                const std::string fault = Fault(source, header, quoted);
                if (!fault.empty()) faults.push_back(source + ":" + std::to_string(n) + ": " + fault);
            }
        }
    }
    EXPECT_GT(sources, 50) << "the tree was not found at " << root;
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
