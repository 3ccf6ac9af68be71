# Writes the C++ table of a program's pictures from its SVG files, at build time:
#   cmake -DOUT=<file.cpp> -DNAMESPACE=<program> -DFILES=<a.svg|b.svg> -P EmbedImages.cmake
# Each picture is named after its file (without .svg) and kept as its SVG text.
set(text "// Generated from the SVG files under resources/ by EmbedImages.cmake.\n")
string(APPEND text "#include \"platform/ui/framework/CResources.h\"\n\nnamespace ${NAMESPACE} {\n\n")
string(APPEND text "const std::vector<ImageRes>& Images() {\n    static const std::vector<ImageRes> images = {\n")
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  file(READ ${file} svg)
  string(APPEND text "        {\"${name}\", R\"svg(${svg})svg\"},\n")
endforeach()
string(APPEND text "    };\n    return images;\n}\n\n}  // namespace ${NAMESPACE}\n")
file(WRITE ${OUT} "${text}")
