# The help texts are plain UTF-8 files, one per page, so that a writer changes
# a page without reading drawing code. The build turns them into a table of
# code-page-437 lines padded to their width: 78 for the editor help and the
# quick guide, whose lines fill the whole inside of a box, 76 for the rest.
add_executable(embed_help_texts
  ${CMAKE_CURRENT_SOURCE_DIR}/content/text_embedder/embed_help_texts.cpp
  ${PROJECT_SOURCE_DIR}/src/console/cp437_table.cpp
  ${PROJECT_SOURCE_DIR}/src/console/cp437_unicode.cpp)
target_include_directories(embed_help_texts PRIVATE ${PROJECT_SOURCE_DIR}/src)

file(GLOB HELP_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/content/texts/*.txt)
set(HELP_TEXT_ARGUMENTS)
foreach(file ${HELP_TEXT_FILES})
  get_filename_component(name ${file} NAME_WE)
  if(name MATCHES "^(editor_help|quick_guide)$")
    set(width 78)
  else()
    set(width 76)
  endif()
  list(APPEND HELP_TEXT_ARGUMENTS ${name} ${width} ${file})
endforeach()

set(HELP_TEXTS_CPP ${CMAKE_CURRENT_BINARY_DIR}/help_texts_embedded.cpp)
add_custom_command(
  OUTPUT ${HELP_TEXTS_CPP}
  COMMAND embed_help_texts ${HELP_TEXTS_CPP} ${HELP_TEXT_ARGUMENTS}
  DEPENDS embed_help_texts ${HELP_TEXT_FILES}
  COMMENT "Embedding the help texts"
  VERBATIM)
target_sources(twynepro_help PRIVATE ${HELP_TEXTS_CPP})
