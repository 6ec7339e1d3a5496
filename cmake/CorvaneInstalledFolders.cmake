# The folders of an installation under prefix that the manual pages name,
# in the caller's scope: the installed data, the activation helper and the
# PolicyKit actions. Also read by the install script.
macro(corvane_installed_folders prefix)
    set(CORVANE_DATA_FOLDER "${prefix}/${CMAKE_INSTALL_DATADIR}/corvane")
    set(CORVANE_HELPER "${prefix}/${CMAKE_INSTALL_LIBEXECDIR}/corvane/corvane-activate-project")
    set(CORVANE_POLICY_FOLDER "${prefix}/${CMAKE_INSTALL_DATADIR}/polkit-1/actions")
endmacro()
