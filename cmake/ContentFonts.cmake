# The faces content/fonts/fonts.json lists are copied into content/fonts/
# from their Debian packages (each face's "from"), with each package's
# copyright file as <package>.copyright. A missing package is a warning:
# the game then logs the missing face and draws no text in it.
set(SD_FONTS_DIR ${CMAKE_SOURCE_DIR}/content/fonts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SD_FONTS_DIR}/fonts.json)

function(sd_copy_from_package source target package)
  if(EXISTS ${source})
    file(COPY_FILE ${source} ${SD_FONTS_DIR}/${target} ONLY_IF_DIFFERENT)
  else()
    message(WARNING "${source} is missing: install ${package} (scripts/setup-deps.sh)")
  endif()
endfunction()

file(READ ${SD_FONTS_DIR}/fonts.json fonts_json)
string(JSON face_count LENGTH "${fonts_json}" faces)
math(EXPR last_face "${face_count} - 1")
foreach(i RANGE ${last_face})
  string(JSON face_file GET "${fonts_json}" faces ${i} file)
  string(JSON face_package GET "${fonts_json}" faces ${i} package)
  string(JSON face_from GET "${fonts_json}" faces ${i} from)
  string(JSON face_copyright GET "${fonts_json}" faces ${i} copyright)
  sd_copy_from_package(${face_from} ${face_file} ${face_package})
  sd_copy_from_package(${face_copyright} ${face_package}.copyright ${face_package})
endforeach()
