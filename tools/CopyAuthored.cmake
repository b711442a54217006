# Copies the authored sources (assets/) into the asset folder; nothing to do while there are none.
if(EXISTS "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DEST}")
endif()
