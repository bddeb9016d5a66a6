#!/usr/bin/env bash
# The Debian package: built with CPack, installed on this machine, its files where a desktop
# looks for them, the installed program's window on the screen; removed again afterwards.
source "$(dirname "$0")/lib.sh"
require cpack identify desktop-file-validate
[ "$(id -u)" -eq 0 ] || fail "installing the package needs root"

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/tessaro_*.deb)
for needed in libqt6widgets6 qt6-qpa-plugins qt6-wayland; do
    dpkg-deb --field "$deb" Depends | grep -q "$needed" || fail "no $needed dependency: $(dpkg-deb --field "$deb" Depends)"
done

# Another package manager at work (a desktop's updater, say) holds the lock for a while: wait.
package_manager() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
removed=0
remove_package() { [ "$removed" = 1 ] || package_manager remove tessaro >"$logs/apt-remove.log" 2>&1; removed=1; }
on_exit remove_package
package_manager install --no-install-recommends "$deb" >"$logs/apt-install.log" 2>&1 ||
    { show_log "$logs/apt-install.log"; fail "the package did not install"; }

for file in /usr/bin/tessaro /usr/share/applications/org.example.Tessaro.desktop \
    /usr/share/metainfo/org.example.Tessaro.metainfo.xml; do
    [ -e "$file" ] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in org.example.Tessaro tessaro; do
        icon=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon"
    done
done
desktop-file-validate /usr/share/applications/org.example.Tessaro.desktop || fail "installed desktop entry"
# The catalogs, which the installed program finds from its own folder.
for language in de es fr; do
    [ -e "/usr/share/tessaro/translations/tessaro_$language.qm" ] || fail "missing the $language catalog"
done
env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=C.UTF-8 /usr/bin/tessaro --help >"$work/help" ||
    fail "tessaro --help failed"
grep -Fq "Zeigt diese Hilfe an." "$work/help" || fail "the installed program's help is not German: $(cat "$work/help")"

isolate_home
TESSARO=/usr/bin/tessaro
start_app
expect_box FFFFFF "installed program at start"
close_app

remove_package
[ ! -e /usr/bin/tessaro ] || fail "removing the package left /usr/bin/tessaro"
expect_home_untouched
echo "installed: all checks passed"
