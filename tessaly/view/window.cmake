# The label sheet view's window over the framework: paints, prints and previews through the
# sheet's drawing on the DCs the framework builds; its own commands and the mouse editing.
add_library(tessaly_view_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewMouse.cpp)
target_link_libraries(tessaly_view_window PUBLIC tessaly_view_draw tessaly_document shared_ui platform_ui)
ostrela_warnings(tessaly_view_window)
