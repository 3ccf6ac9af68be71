# ostrela_embed_images(<target> <program>): the pictures of resources/common and
# resources/<program> compiled into target, as <program>::Images().
function(ostrela_embed_images target program)
  file(GLOB svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/common/*.svg
                                   ${CMAKE_SOURCE_DIR}/resources/${program}/*.svg)
  list(SORT svgs)
  list(JOIN svgs "|" files)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${program}_images.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNAMESPACE=${program} -DFILES=${files}
            -P ${CMAKE_SOURCE_DIR}/resources/EmbedImages.cmake
    DEPENDS ${svgs} ${CMAKE_SOURCE_DIR}/resources/EmbedImages.cmake
    COMMENT "Embedding the pictures of ${program}" VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
