# Writes the check file of the sound module: its size and SHA-256, which the programs compare
# before loading it, so that a module cut short or damaged is refused instead of loaded.
#   cmake -DMODULE=<path of the module> -P module_check.cmake
# The check file is <MODULE>.check.
if(NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "module_check: no module at ${MODULE}")
endif()
file(SIZE "${MODULE}" size)
file(SHA256 "${MODULE}" sum)
file(WRITE "${MODULE}.check" "size ${size}\nsha256 ${sum}\n")
