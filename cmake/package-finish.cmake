# SPDX-License-Identifier: MIT
# Run by cpack after each generator, with CPACK_PACKAGE_FILES naming what it
# wrote.
#
# A Debian package is rebuilt by dpkg-deb from its own contents, for two
# reasons: CPack writes postinst and postrm scripts that call ldconfig for a
# library under /usr/lib, which the package's ldconfig trigger already does;
# and CPack's ar members take their modes from the build's umask, where
# dpkg-deb writes fixed ones, with SOURCE_DATE_EPOCH as their time, and
# clamps every file time to it.
#
# Then SHA256SUMS beside the packages lists every package there, this
# generator's included.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/deb-rebuild)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
    # Modes as Debian wants them, whatever the umask: nothing group- or
    # world-writable.
    execute_process(COMMAND chmod -R u+w,go-w,a+rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
      OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
  endif()
endforeach()

# The generator's own packages are still in its temporary folder, and are
# copied beside the others after this script.
set(names "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  set(path_${name} ${package})
  list(APPEND names ${name})
endforeach()
file(GLOB earlier RELATIVE ${CPACK_PACKAGE_DIRECTORY} ${CPACK_PACKAGE_DIRECTORY}/*.deb
  ${CPACK_PACKAGE_DIRECTORY}/*.rpm ${CPACK_PACKAGE_DIRECTORY}/*.tar.gz
  ${CPACK_PACKAGE_DIRECTORY}/*.zip)
list(APPEND names ${earlier})
list(REMOVE_DUPLICATES names)
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  if(NOT DEFINED path_${name})
    set(path_${name} ${CPACK_PACKAGE_DIRECTORY}/${name})
  endif()
  file(SHA256 ${path_${name}} sum)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
