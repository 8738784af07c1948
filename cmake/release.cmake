# SPDX-License-Identifier: MIT
# The release: its version is project(VERSION) in the top-level
# CMakeLists.txt, and its date that of the version's entry in CHANGELOG.md
# ("## [X.Y.Z] - YYYY-MM-DD"). Everything that names either is filled from
# here: the man page, the packages' changelogs and time stamps, and the
# language packages. Sets
#   VRX_VERSION             X.Y.Z
#   VRX_RELEASE_DATE        YYYY-MM-DD
#   VRX_RELEASE_EPOCH       seconds since 1970 at 00:00 UTC of that day
#   VRX_RELEASE_DATE_RFC    the same day as RFC 5322 writes it (Debian changelog)
# Included by the project and by the scripts run with cmake -P, which have
# no project: there the version is read from CMakeLists.txt itself.
get_filename_component(vrx_top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
if(DEFINED PROJECT_VERSION AND PROJECT_NAME STREQUAL "vrx")
  set(VRX_VERSION ${PROJECT_VERSION})
else()
  file(STRINGS ${vrx_top}/CMakeLists.txt line REGEX "^project\\(vrx VERSION ")
  string(REGEX REPLACE "^project\\(vrx VERSION ([0-9]+\\.[0-9]+\\.[0-9]+).*" "\\1" VRX_VERSION
    "${line}")
endif()
if(NOT VRX_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "no version in ${vrx_top}/CMakeLists.txt")
endif()

string(REPLACE "." "\\." version_regex ${VRX_VERSION})
file(STRINGS ${vrx_top}/CHANGELOG.md entry REGEX "^## \\[${version_regex}\\] - ")
if(NOT entry MATCHES "^## \\[${version_regex}\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "CHANGELOG.md has no entry '## [${VRX_VERSION}] - YYYY-MM-DD'")
endif()
set(VRX_RELEASE_DATE "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}")

# Sets OUT_EPOCH to the seconds since 1970 at 00:00 UTC of DATE (YYYY-MM-DD,
# proleptic Gregorian) and OUT_RFC to that time as RFC 5322 writes it. The
# days are counted in whole numbers with the year begun on 1 March, so that a
# leap day ends it.
function(vrx_release_time date out_epoch out_rfc)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date YYYY-MM-DD: ${date}")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR m "${month} + 9")
  else()
    math(EXPR m "${month} - 3")
  endif()
  math(EXPR days
    "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${d} - 1 - 719468")
  math(EXPR epoch "${days} * 86400")
  set(day_names Thu Fri Sat Sun Mon Tue Wed)  # 1970-01-01 was a Thursday
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR weekday "${days} % 7")
  math(EXPR month "${month} - 1")
  list(GET day_names ${weekday} day_name)
  list(GET month_names ${month} month_name)
  set(${out_epoch} ${epoch} PARENT_SCOPE)
  set(${out_rfc} "${day_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000"
    PARENT_SCOPE)
endfunction()
vrx_release_time(${VRX_RELEASE_DATE} VRX_RELEASE_EPOCH VRX_RELEASE_DATE_RFC)

# Run by itself (cmake -P cmake/release.cmake), it prints the version, for
# the shell scripts of the checks.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${VRX_VERSION}")
endif()
