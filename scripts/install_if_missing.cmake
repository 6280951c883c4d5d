# Copies SOURCE to TARGET unless TARGET already exists (never overwrites user data).
if(NOT EXISTS "${TARGET}" AND EXISTS "${SOURCE}")
  get_filename_component(dir "${TARGET}" DIRECTORY)
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
