# The label sheet view's window over the framework: paints, prints and previews through the
# sheet's drawing on the DCs the framework builds; its own commands, the mouse editing and the
# editing commands by group.
add_library(tessaly_view_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewEditing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewArrange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewTemplate.cpp)
target_link_libraries(tessaly_view_window PUBLIC tessaly_view_draw tessaly_dialogs tessaly_document shared_ui platform_ui)
ostrela_warnings(tessaly_view_window)
