# The program's languages. Each library has one catalogue per language besides English (the
# language of the source texts): translations/<target>_<language>.ts, kept in the repository and
# edited with Qt Linguist. lumetra_translations(target) makes, for that target's own sources:
#   <target>_lupdate        lupdate: new texts of the sources into each of its catalogues (and a new
#                           catalogue for a language that other libraries have and it has not yet);
#                           update_translations runs every library's
#   the .qm files           lrelease, into the program (embedded, :/i18n) and installed beside it
#                           (share/lumetra/translations, read before the embedded ones)
#   catalogue_<target>_<l>  a test: lupdate finds no text of the sources that the catalogue leaves
#                           unfinished, and no message in it whose text the sources lost
# The Qt-free layers mark their texts with LUMETRA_TR and LUMETRA_TR_NOOP (core/phrasebook.h).

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
include(GNUInstallDirs)

set(LUMETRA_LUPDATE_OPTIONS -locations none -no-ui-lines
    -tr-function-alias QT_TRANSLATE_NOOP+=LUMETRA_TR,QT_TRANSLATE_NOOP+=LUMETRA_TR_NOOP)
set(LUMETRA_CATALOGUE_FOLDER ${PROJECT_SOURCE_DIR}/translations)
set(LUMETRA_EXTRA_LANGUAGES "" CACHE STRING
    "Languages to start catalogues for (\"fr;it\"); update_translations then makes their files")

# The languages of the catalogues in the repository, with any asked for.
function(lumetra_languages result)
  file(GLOB catalogues CONFIGURE_DEPENDS ${LUMETRA_CATALOGUE_FOLDER}/*.ts)
  set(languages ${LUMETRA_EXTRA_LANGUAGES})
  foreach(catalogue ${catalogues})
    get_filename_component(name ${catalogue} NAME_WE)
    string(REGEX MATCH "_([a-z][a-z][a-z]?(_[A-Z][A-Z])?)$" found "${name}")
    if(found)
      list(APPEND languages ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES languages)
  set(${result} ${languages} PARENT_SCOPE)
endfunction()

function(lumetra_translations target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(absolute "")
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    list(APPEND absolute ${path})
  endforeach()
  lumetra_languages(languages)
  set(all "")
  set(kept "")
  foreach(language ${languages})
    set(catalogue ${LUMETRA_CATALOGUE_FOLDER}/${target}_${language}.ts)
    list(APPEND all ${catalogue})
    if(EXISTS ${catalogue})
      list(APPEND kept ${catalogue})
    endif()
  endforeach()
  if(NOT all)
    return()
  endif()
  qt_add_lupdate(${target} TS_FILES ${all} SOURCES ${absolute} OPTIONS ${LUMETRA_LUPDATE_OPTIONS})
  if(NOT kept)
    return()
  endif()
  set_source_files_properties(${kept} PROPERTIES OUTPUT_LOCATION ${CMAKE_BINARY_DIR}/translations)
  qt_add_lrelease(${target} TS_FILES ${kept} QM_FILES_OUTPUT_VARIABLE catalogues
                  OPTIONS -silent)
  set_property(GLOBAL APPEND PROPERTY LUMETRA_CATALOGUES ${catalogues})
  install(FILES ${catalogues} DESTINATION ${CMAKE_INSTALL_DATADIR}/lumetra/translations)

  if(BUILD_TESTING)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.lst)
    # The sources, and where their includes are found, as the lupdate target reads them.
    list(JOIN absolute "\n" lines)
    file(WRITE ${list_file} "-I${PROJECT_SOURCE_DIR}\n${lines}\n")
    foreach(catalogue ${kept})
      get_filename_component(name ${catalogue} NAME_WE)
      add_test(NAME catalogue_${name}
               COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                       -DCATALOGUE=${catalogue} -DSOURCES=${list_file}
                       -DWORK=${CMAKE_CURRENT_BINARY_DIR}/check
                       "-DOPTIONS=${LUMETRA_LUPDATE_OPTIONS}"
                       -P ${PROJECT_SOURCE_DIR}/cmake/check_catalogue.cmake)
    endforeach()
  endif()
endfunction()
