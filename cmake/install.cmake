# Installed layout. The executable lives in a private directory together with the files it looks for beside
# itself (icon.png, cacert.pem, optionally a yt-dlp of the user's); bin/velmora is a relative link to it. The
# tree therefore works under any prefix and keeps working when moved. The desktop entry, the icon theme's icons,
# the AppStream metadata, the manual page and the package's documentation go to the usual shared places.
include(GNUInstallDirs)

set(VELMORA_INSTALL_APPDIR lib/velmora CACHE STRING
  "Directory of the executable and its icon.png and cacert.pem, relative to the prefix")
set(VELMORA_SYSTEM_CA_BUNDLE "" CACHE FILEPATH
  "When set, cacert.pem is installed as a link to this system bundle (kept current by the system) instead of a copy")
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(velmora_staging ${CMAKE_BINARY_DIR}/install-staging)
file(MAKE_DIRECTORY ${velmora_staging})

# The release notes of the desktop metadata and of the package name the project's version first.
function(velmora_check_release_notes file regex)
  file(STRINGS ${file} first_release REGEX ${regex} LIMIT_COUNT 1)
  string(REGEX REPLACE ".*${regex}.*" "\\1" first_release "${first_release}")
  if(NOT first_release STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file} begins with release '${first_release}', the project is ${PROJECT_VERSION}: "
      "add a release entry for ${PROJECT_VERSION}")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()

# Debian wants manual pages and changelogs compressed, without a time stamp (gzip -n) so builds repeat exactly.
function(velmora_gzip input output)
  execute_process(COMMAND gzip -9 -n -c ${input} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip of ${input} failed")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
endfunction()

install(TARGETS velmora RUNTIME DESTINATION ${VELMORA_INSTALL_APPDIR})
if(TARGET velmora_login_browser)
  # In a folder of its own: a shared object right in lib/velmora would get the package an ldconfig run
  # at installation and removal (and a remove that leaves the package behind), which a plug-in does not need.
  install(TARGETS velmora_login_browser LIBRARY DESTINATION ${VELMORA_INSTALL_APPDIR}/plugins)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/assets/images/icon.png DESTINATION ${VELMORA_INSTALL_APPDIR})
if(VELMORA_SYSTEM_CA_BUNDLE)
  file(CREATE_LINK ${VELMORA_SYSTEM_CA_BUNDLE} ${velmora_staging}/cacert.pem SYMBOLIC)
  install(FILES ${velmora_staging}/cacert.pem DESTINATION ${VELMORA_INSTALL_APPDIR})
elseif(EXISTS ${VELMORA_CA_SOURCE})
  install(FILES ${VELMORA_CA_SOURCE} DESTINATION ${VELMORA_INSTALL_APPDIR} RENAME cacert.pem)
endif()

file(RELATIVE_PATH velmora_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VELMORA_INSTALL_APPDIR}/velmora)
file(CREATE_LINK ${velmora_link_target} ${velmora_staging}/velmora SYMBOLIC)
install(FILES ${velmora_staging}/velmora DESTINATION ${CMAKE_INSTALL_BINDIR})

velmora_check_release_notes(${CMAKE_SOURCE_DIR}/assets/desktop/org.example.velmora.metainfo.xml
  "<release version=\"([^\"]*)\"")
velmora_check_release_notes(${CMAKE_SOURCE_DIR}/assets/debian/changelog "^velmora \\(([^)]*)\\)")

# Written by tools/translate_desktop_entry, with the menu texts of every shipped language.
install(FILES ${velmora_staging}/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/org.example.velmora.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

configure_file(${CMAKE_SOURCE_DIR}/assets/desktop/velmora.1 ${velmora_staging}/velmora.1 @ONLY)
velmora_gzip(${velmora_staging}/velmora.1 ${velmora_staging}/velmora.1.gz)
install(FILES ${velmora_staging}/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

velmora_gzip(${CMAKE_SOURCE_DIR}/assets/debian/changelog ${velmora_staging}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/assets/debian/copyright ${velmora_staging}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
