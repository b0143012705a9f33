# The Debian package (make package, or cpack in the build folder): the install rules above under
# /usr. Its dependencies are read from the shared libraries the binary links (dpkg-shlibdeps),
# plus what the game opens by name at run time: the interface font, and the GL and EGL loaders
# SDL and libepoxy open when the window starts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillhaven)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillhaven")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stunt driving high above the sea")
set(CPACK_PACKAGE_DESCRIPTION "Quillhaven is a 3D stunt-driving game: courses of ramps, moving platforms and
cannons high above the water, two stunt careers, races against computer cars,
free drive on an open map with an endless road, and a garage of cars to buy
and restyle. It plays with the keyboard, a gamepad, a mouse or a touch screen.")
set(QH_MAINTAINER "Quillhaven developers" CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_CONTACT ${QH_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QH_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
