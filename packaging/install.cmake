# The install rules of `cmake --install` and of the Debian package (included by
# CMakeLists.txt beside this file, whose variables it uses; the rules of kw36 and
# kw36-tool are made there).
install(TARGETS kw36-install RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(daten ${CMAKE_INSTALL_DATADIR})
set(doc ${CMAKE_INSTALL_DOCDIR})
set(aus ${PROJECT_BINARY_DIR}/packaging)
if(EXISTS ${help})
    install(FILES ${help} DESTINATION ${daten}/kw36)
endif()
if(examples)
    install(FILES ${examples} DESTINATION ${doc}/examples)
endif()
set(KW36_EXEC kw36)
set(KW36_ICON kw36)
configure_file(${here}/kw36.desktop.in ${aus}/kw36.desktop @ONLY)
install(FILES ${aus}/kw36.desktop DESTINATION ${daten}/applications)
install(FILES ${here}/kw36.xml DESTINATION ${daten}/mime/packages)
install(FILES ${here}/completion/kw36-tool DESTINATION ${daten}/bash-completion/completions)
install(FILES ${here}/copyright DESTINATION ${doc})

# The AppStream metainfo.
configure_file(${here}/kw36.metainfo.xml.in ${aus}/${KW36_ID}.metainfo.xml @ONLY)
install(FILES ${aus}/${KW36_ID}.metainfo.xml DESTINATION ${daten}/metainfo)

# Generated files: the icon drawn in each size of the icon theme, and the manual
# pages and the changelog compressed as Debian wants them.
find_program(KW36_RSVG rsvg-convert REQUIRED)
find_program(KW36_GZIP gzip REQUIRED)
set(erzeugt "")
if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${daten}/icons/hicolor/scalable/apps RENAME kw36.svg)
    foreach(groesse 16 22 24 32 48 64 128 256)
        set(png ${aus}/icons/${groesse}/kw36.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${aus}/icons/${groesse}
            COMMAND ${KW36_RSVG} -w ${groesse} -h ${groesse} -o ${png} ${icon}
            DEPENDS ${icon} VERBATIM)
        install(FILES ${png} DESTINATION ${daten}/icons/hicolor/${groesse}x${groesse}/apps)
        list(APPEND erzeugt ${png})
    endforeach()
endif()
set(gepackt "")  # pairs: the file made from a template, its folder
foreach(sprache en de)
    set(ordner ${CMAKE_INSTALL_MANDIR}/${sprache}/man1)
    if(sprache STREQUAL en)
        set(ordner ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
    foreach(seite kw36 kw36-tool kw36-install)
        configure_file(${here}/man/${sprache}/${seite}.1.in ${aus}/man/${sprache}/${seite}.1
            @ONLY)
        list(APPEND gepackt ${aus}/man/${sprache}/${seite}.1 ${ordner})
    endforeach()
endforeach()
configure_file(${here}/changelog.in ${aus}/changelog @ONLY)
list(APPEND gepackt ${aus}/changelog ${doc})
while(gepackt)
    list(POP_FRONT gepackt datei ordner)
    add_custom_command(OUTPUT ${datei}.gz
        COMMAND ${KW36_GZIP} -9nkf ${datei}
        DEPENDS ${datei} VERBATIM)
    install(FILES ${datei}.gz DESTINATION ${ordner})
    list(APPEND erzeugt ${datei}.gz)
endwhile()
add_custom_target(kw36-paketdateien ALL DEPENDS ${erzeugt})
