# Install step: copies each file of CORVESTA_BESIDE_EXECUTABLE into the program
# folder (the install prefix) unless a file of that name is already there, so the
# user's own copy (a changed password store, a sound of their choice) is kept.
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
foreach(source IN LISTS CORVESTA_BESIDE_EXECUTABLE)
  get_filename_component(name "${source}" NAME)
  if(EXISTS "${folder}/${name}" OR IS_SYMLINK "${folder}/${name}")
    message(STATUS "Kept: ${folder}/${name}")
  else()
    message(STATUS "Installing: ${folder}/${name}")
    file(COPY_FILE "${source}" "${folder}/${name}")
  endif()
endforeach()
