# SPDX-License-Identifier: MIT
# Run by cpack before each generator packs the installed tree: every file
# and folder gets the time SOURCE_DATE_EPOCH. The archive generators write
# that time anyway; rpmbuild only lowers later times to it, and installed
# files keep their sources' times, which differ from checkout to checkout.
execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
  COMMAND_ERROR_IS_FATAL ANY)
