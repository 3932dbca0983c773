# SPDX-License-Identifier: MIT
# Runs at install time (see CMakeLists.txt): writes the menu entry with the full
# path of the installed program under the prefix chosen now. Given:
# VEXLOR_APP_ID, VEXLOR_BINDIR (relative to the prefix, or absolute),
# VEXLOR_ENTRY_TEMPLATE and VEXLOR_ENTRY_OUTPUT.
if(IS_ABSOLUTE "${VEXLOR_BINDIR}")
  set(program "${VEXLOR_BINDIR}/vexlor")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${VEXLOR_BINDIR}/vexlor")
endif()
# A path with a blank or another reserved character is quoted, as desktop entries require.
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  set(program "\"${program}\"")
endif()
set(VEXLOR_EXEC "${program}")
configure_file("${VEXLOR_ENTRY_TEMPLATE}" "${VEXLOR_ENTRY_OUTPUT}" @ONLY)
