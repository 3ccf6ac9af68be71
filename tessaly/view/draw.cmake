# The sheet's drawing, its hit testing and the view's display state as plain data; no wx, tested
# without a display.
add_library(tessaly_view_draw STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CSheetHitTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CSheetPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewState.cpp
  # What the editing commands change, and when they can run.
  ${CMAKE_CURRENT_LIST_DIR}/AreaArrangement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AreaAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCommandRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateApplication.cpp)
target_link_libraries(tessaly_view_draw PUBLIC platform_print tessaly_document)
ostrela_warnings(tessaly_view_draw)
