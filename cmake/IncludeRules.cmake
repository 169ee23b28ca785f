# Run as a script (cmake -P) at every build: fails the build when a source includes a path
# that climbs with "..", anywhere in it ("../x.h", "./../x.h", "storage/../practice/x.h").
# The layers are kept apart by their include roots (src/CMakeLists.txt), and a climbing path
# walks out of a root into a folder its layer must not see. SOURCES is a file listing the
# sources, one a line; STAMP is touched when every one passes.
file(STRINGS "${SOURCES}" sources)
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]*)[\">].*$" "\\1" path "${line}")
    if(path MATCHES "(^|/)\\.\\.(/|$)")
      string(APPEND faults "  ${source}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that climb out of their folder (name the layer instead: \"practice/X.h\"):\n${faults}")
endif()
file(TOUCH "${STAMP}")
