# The label sheet view's window over the framework: paints, prints and previews through the
# sheet's drawing on the DCs the framework builds.
add_library(tessaly_view_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyView.cpp
  # The editing commands, by group.
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewEditing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewAttributes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewArrange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CTessalyViewTemplate.cpp)
target_link_libraries(tessaly_view_window PUBLIC tessaly_view_draw tessaly_dialogs tessaly_document platform_ui)
ostrela_warnings(tessaly_view_window)
