# The Debian package (scripts/package.sh builds it): everything the install rules put under /usr, with the
# library dependencies computed by dpkg-shlibdeps and the programs Velmora runs named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <developers@velmora.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velmora.example.org/source)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ffmpeg merges streams and extracts audio; ca-certificates is the bundle that cacert.pem links to; the forms are
# laid out for Arial's metrics, which Liberation Sans has. (A yt-dlp update's signature is checked in-process with
# libcrypto, which shlibdeps adds.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ffmpeg, ca-certificates, fonts-liberation2")
# Velmora can also run a yt-dlp of its own, so the system's is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download videos from YouTube channels, playlists and single videos")
# The summary above is the synopsis line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velmora lists the videos of a YouTube channel, a playlist, a single video or
a Shorts video and downloads the ones checked, at most four at a time, each
with its progress in its row. Videos already complete in the download folder
are shown greyed out, also after a restart.

The settings choose the download folder, the container and resolution, an
audio-only mode with its format and bit rate, and a proxy. An optional
sign-in to the account, in an embedded browser, lets downloads reach
private, age-restricted or premium videos.

The work on the service is done by the yt-dlp program; ffmpeg merges streams
and extracts audio.")

include(CPack)
