# SPDX-License-Identifier: MIT
# Packages, with CPack, from a Release build configured by the package presets:
#   Linux: Debian libvrx1 and libvrx-array1 (the two shared libraries) and
#          libvrx-dev (development), RPM vrx, vrx-array and vrx-devel, and a
#          .tar.gz of the installed tree;
#   Windows: a .zip with the DLLs, their import libraries and the static
#          libraries.
# The development packages carry the static library too: a static build of
# the same sources is made in static/ and packed with this one (the static
# tree first; of the files both install only vrx.pc differs, and the static
# half leaves it out).

include(ExternalProject)
ExternalProject_Add(vrx_static_tree
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${PROJECT_BINARY_DIR}/static
  CMAKE_ARGS -DBUILD_SHARED_LIBS=OFF -DVRX_BUILD_TESTS=OFF -DVRX_BUILD_EXAMPLES=OFF
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DVRX_GZIP_MAN=${VRX_GZIP_MAN}
    -DVRX_PACKAGE_PART=ON
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR}/static;vrx;ALL;/"
  "${PROJECT_BINARY_DIR};vrx;ALL;/")

set(CPACK_PACKAGE_NAME vrx)
set(CPACK_PACKAGE_VENDOR "The vrx authors")
set(CPACK_PACKAGE_CONTACT "The vrx authors <vrx@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rayleigh quantile functions for C and C++")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime ArrayRuntime Development)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)  # one .zip or .tar.gz of the whole tree
# Reproducible packages, a function of the commit: the time stamp, time zone
# and locale are set for cpack, and the scripts that it runs before and after
# each generator fix file times, modes and the Debian packages' ar members.
configure_file(cmake/cpack-environment.cmake.in ${PROJECT_BINARY_DIR}/cpack-environment.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-environment.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-prepare.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-finish.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  install(FILES LICENSE CHANGELOG.md TYPE DOC COMPONENT Development)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB RPM TGZ)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

# Each Debian package has its copyright and changelog in /usr/share/doc/NAME.
set(VRX_RUNTIME_PACKAGE libvrx${PROJECT_VERSION_MAJOR})
set(VRX_ARRAY_PACKAGE libvrx-array${PROJECT_VERSION_MAJOR})
set(VRX_DEV_PACKAGE libvrx-dev)
configure_file(cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog VERBATIM)
add_custom_target(vrx_debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
set(VRX_PACKAGES ${VRX_RUNTIME_PACKAGE} ${VRX_ARRAY_PACKAGE} ${VRX_DEV_PACKAGE})
foreach(component package IN ZIP_LISTS CPACK_COMPONENTS_ALL VRX_PACKAGES)
  install(FILES cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${VRX_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Each library's symbols file: every export with the first version that has
# it, the release of its symbol version node, so that a package built
# against vrx depends on that version or later (dpkg-shlibdeps prefers it to
# the shlibs file, which names this version).
# A node's release is where it first shipped, a fact fixed from then on (it
# does not follow project(VERSION)); this table is its one statement.
set(VRX_NODE_RELEASE_VRX_1.0 1.0.0)
set(VRX_NODE_RELEASE_VRX_ARRAY_1.0 1.2.0)
set(VRX_NODE_RELEASE_VRX_ARRAY_1.1 1.3.0)
# vrx_symbols_file(OUT SONAME PACKAGE SYMBOL@@NODE...)
function(vrx_symbols_file out soname package)
  set(text "${soname} ${package} #MINVER#\n")
  set(nodes "")
  foreach(entry IN LISTS ARGN)
    string(REGEX REPLACE "^.*@@" "" node "${entry}")
    if(NOT node IN_LIST nodes)
      list(APPEND nodes ${node})
      if(NOT DEFINED VRX_NODE_RELEASE_${node})
        message(FATAL_ERROR "no release for the version node ${node} (VRX_NODE_RELEASE_${node})")
      endif()
    endif()
  endforeach()
  list(SORT nodes)
  foreach(node IN LISTS nodes)
    string(APPEND text " ${node}@${node} ${VRX_NODE_RELEASE_${node}}\n")
  endforeach()
  foreach(entry IN LISTS ARGN)
    string(REGEX REPLACE "^.*@@" "" node "${entry}")
    string(REPLACE "@@" "@" symbol "${entry}")
    string(APPEND text " ${symbol} ${VRX_NODE_RELEASE_${node}}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}")
endfunction()
vrx_symbols_file(${PROJECT_BINARY_DIR}/debian/runtime/symbols libvrx.so.${PROJECT_VERSION_MAJOR}
  ${VRX_RUNTIME_PACKAGE} vrx_cdf_rayleigh_Pinv@@VRX_1.0 vrx_cdf_rayleigh_Qinv@@VRX_1.0)
vrx_symbols_file(${PROJECT_BINARY_DIR}/debian/array/symbols libvrx-array.so.${PROJECT_VERSION_MAJOR}
  ${VRX_ARRAY_PACKAGE} ${VRX_ARRAY_VERSIONED})
# An ldconfig trigger refreshes the linker cache (and package-finish.cmake
# drops the maintainer scripts that CPack writes to call ldconfig).
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
  ${PROJECT_BINARY_DIR}/debian/runtime/symbols)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "vrx_cdf_rayleigh_Pinv and vrx_cdf_rayleigh_Qinv invert the lower and upper
tails of the Rayleigh distribution in closed form, accurate to a few ulps
down to the smallest probabilities, with exact results at the boundaries.
.
This package contains the shared library.")
# The companion library needs libvrx at the version it was built with (as
# libvrx1's shlibs file says) and libc's getenv and strcmp, which every
# libc6 has; dpkg-shlibdeps cannot say so of a library of the same build.
set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_NAME ${VRX_ARRAY_PACKAGE})
set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_DEPENDS
  "libc6 (>= 2.2.5), ${VRX_RUNTIME_PACKAGE} (>= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
  ${PROJECT_BINARY_DIR}/debian/array/symbols)
set(CPACK_DEBIAN_ARRAYRUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_ARRAYRUNTIME_DESCRIPTION "vrx_cdf_rayleigh_Pinv_array and vrx_cdf_rayleigh_Qinv_array evaluate the
Rayleigh quantile functions of libvrx over arrays, vectorized for the CPU
at hand (SSE2, AVX2 or AVX-512), with the same bits on every platform.
.
This package contains the companion shared library.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${VRX_DEV_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "${VRX_RUNTIME_PACKAGE} (= ${PROJECT_VERSION}), ${VRX_ARRAY_PACKAGE} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "vrx_cdf_rayleigh_Pinv and vrx_cdf_rayleigh_Qinv invert the lower and upper
tails of the Rayleigh distribution in closed form, accurate to a few ulps
down to the smallest probabilities, with exact results at the boundaries.
.
This package contains the headers, the static libraries, the CMake package
and pkg-config files and the man pages.")

set(CPACK_RPM_COMPONENT_INSTALL ON)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_RUNTIME_PACKAGE_NAME vrx)
set(CPACK_RPM_ARRAYRUNTIME_PACKAGE_NAME vrx-array)
set(CPACK_RPM_DEVELOPMENT_PACKAGE_NAME vrx-devel)
set(CPACK_RPM_DEVELOPMENT_PACKAGE_REQUIRES "vrx = ${PROJECT_VERSION}, vrx-array = ${PROJECT_VERSION}")
# Own only vrx's own directories, not the system's.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${CMAKE_INSTALL_FULL_LIBDIR}
  ${CMAKE_INSTALL_FULL_LIBDIR}/cmake ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
  ${CMAKE_INSTALL_FULL_MANDIR} ${CMAKE_INSTALL_FULL_MANDIR}/man3)
# The build's time and host stay out of the header; file times are clamped
# to SOURCE_DATE_EPOCH.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")
set(CPACK_RPM_RUNTIME_PACKAGE_SUMMARY "Rayleigh quantile functions for C and C++")
set(CPACK_RPM_ARRAYRUNTIME_PACKAGE_SUMMARY "Rayleigh quantile functions over arrays, vectorized")
set(CPACK_RPM_DEVELOPMENT_PACKAGE_SUMMARY "Development files for vrx")

include(CPack)
