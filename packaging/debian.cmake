# The Debian package kw36_<version>_<arch>.deb, made by CPack from the install rules
# (included by CMakeLists.txt beside this file, whose variables it uses). Its
# dependencies come from the libraries the programs link, through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kw36)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KW36_BETREUER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen planning board")
set(CPACK_PACKAGE_DESCRIPTION
    "KW36 is the electronic form of a wall planning board: coloured cards are
pinned into a grid of columns, rows and sheets. Each card carries five marks
taken from catalogues that limit how often a mark may be used in the whole
plan, on one sheet, behind one another, in a row or in a column. Column, row
and sheet titles can be generated from dates and week numbers, and masks turn
the cards into description texts that can be printed. The program speaks
German.

kw36-tool works on plan files without windows: figures, JSON, descriptions,
PDF files, pictures of sheets and card lists for spreadsheets.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KW36_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
