# SPDX-License-Identifier: MIT
# Read when the build is configured (see CMakeLists.txt): turns CHANGELOG.md into
# the AppStream metadata's <release> elements, newest first as the file has
# them, so the store's release notes are the changes' own words. Each
# "## <version> (<yyyy-mm-dd>)" heading starts a release; its "- " items, with
# their following lines, become the items of its description.

function(appstream_releases changes result)
  file(STRINGS "${changes}" lines)
  set(xml "")
  set(item "")
  set(open FALSE)
  # Closes the item being read, if any, into xml.
  macro(flush_item)
    if(NOT item STREQUAL "")
      string(REPLACE "&" "&amp;" item "${item}")
      string(REPLACE "<" "&lt;" item "${item}")
      string(REPLACE ">" "&gt;" item "${item}")
      string(REPLACE "`" "" item "${item}")
      string(APPEND xml "          <li>${item}</li>\n")
      set(item "")
    endif()
  endmacro()
  macro(close_release)
    flush_item()
    if(open)
      string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
    endif()
  endmacro()
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)")
      close_release()
      string(APPEND xml "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
                        "      <description translate=\"no\">\n        <ul>\n")
      set(open TRUE)
    elseif(open AND line MATCHES "^- (.*)")
      flush_item()
      set(item "${CMAKE_MATCH_1}")
    elseif(open AND NOT item STREQUAL "" AND line MATCHES "^  +(.*)")
      string(APPEND item " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  close_release()
  string(REGEX REPLACE "\n$" "" xml "${xml}")
  set(${result} "${xml}" PARENT_SCOPE)
endfunction()
