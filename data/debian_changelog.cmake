# SPDX-License-Identifier: MIT
# Runs at build time (see CMakeLists.txt): writes CHANGELOG.md in the form of a
# Debian changelog, which is what a Debian package's changelog.gz holds.
# Each "## <version> (<yyyy-mm-dd>)" heading starts an entry; its "- " items
# become "  * " items, their following lines stay with them. Given:
# VEXLOR_CHANGES (CHANGELOG.md), VEXLOR_PACKAGE, VEXLOR_CONTACT and VEXLOR_OUTPUT.

# "Sun, 13 Dec 2026 00:00:00 +0000" for 2026-12-13; the weekday by Zeller's rule.
function(debian_date iso result)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${iso}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR k "${y} % 100")
  math(EXPR j "${y} / 100")
  math(EXPR h "(${day} + (13 * (${m} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${h} weekday)
  math(EXPR index "${month} - 1")
  list(GET months ${index} monthName)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${result} "${weekday}, ${day} ${monthName} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS "${VEXLOR_CHANGES}" lines)
set(text "")
set(trailer "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)")
    string(APPEND text "${trailer}${VEXLOR_PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    debian_date("${CMAKE_MATCH_2}" date)
    set(trailer "\n -- ${VEXLOR_CONTACT}  ${date}\n\n")
  elseif(line MATCHES "^- (.*)")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  +(.*)" AND NOT trailer STREQUAL "")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE "${VEXLOR_OUTPUT}" "${text}${trailer}")
