#!/usr/bin/env bash
# The Debian package: built with CPack, its dependencies listed and satisfiable on this machine,
# its files where a desktop looks for them, and the program it holds running from where the
# package puts it. All without installing it: the package is unpacked into a folder of the
# test's own, the program run from there (it finds its catalogs from its own folder), and the
# dependencies resolved by apt-get's simulation. The machine's packages stay as they were, a
# tessaro the user installed too, which the test checks; no root is needed.
source "$(dirname "$0")/lib.sh"
require cpack identify desktop-file-validate python3

# The machine's tessaro package, installed or not, as dpkg knows it.
machine_package() { dpkg-query -W -f='${Status} ${Version}' tessaro 2>/dev/null || echo "unknown to dpkg"; }
package_before=$(machine_package)
expect_package_unchanged() {
    local after
    after=$(machine_package)
    [ "$after" = "$package_before" ] || {
        echo "FAIL: the test changed the machine's tessaro package: \"$package_before\" before, \"$after\" after" >&2
        exit_status=1
    }
}
on_exit expect_package_unchanged

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/tessaro_*.deb)
for needed in libqt6widgets6 qt6-qpa-plugins qt6-wayland; do
    dpkg-deb --field "$deb" Depends | grep -q "$needed" || fail "no $needed dependency: $(dpkg-deb --field "$deb" Depends)"
done
# What installing it would do, as apt-get plans it: a simulation takes no lock and changes
# nothing, and with its caches and planner log turned away it writes nothing either. A
# dependency the machine cannot satisfy (a wrong name or version) makes it fail.
apt-get --simulate -q --reinstall --no-install-recommends -o Dir::Cache::pkgcache= \
    -o Dir::Cache::srcpkgcache= -o Dir::Log::Planner=/dev/null install "$deb" \
    >"$logs/apt-simulate.log" 2>&1 ||
    { show_log "$logs/apt-simulate.log"; fail "the package's dependencies cannot be met on this machine: $(dpkg-deb --field "$deb" Depends)"; }
grep -q '^Inst tessaro ' "$logs/apt-simulate.log" ||
    { show_log "$logs/apt-simulate.log"; fail "apt-get's simulation does not install the package"; }

# The package's files as installing it would lay them out, under a root of the test's own.
root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
for file in /usr/bin/tessaro /usr/share/applications/org.example.Tessaro.desktop \
    /usr/share/metainfo/org.example.Tessaro.metainfo.xml; do
    [ -e "$root$file" ] || fail "the package lacks $file"
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in org.example.Tessaro tessaro; do
        icon=/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
        [ "$(identify -format '%wx%h' "$root$icon")" = "${size}x${size}" ] || fail "icon $icon"
    done
done
desktop-file-validate "$root/usr/share/applications/org.example.Tessaro.desktop" || fail "the package's desktop entry"
# The catalogs, which the program finds from its own folder: here the unpacked one. One for
# each catalog of the source (resources/translations/tessaro_LANG.ts).
catalogs=("$(dirname "$0")"/../../resources/translations/tessaro_*.ts)
[ -e "${catalogs[0]}" ] || fail "no catalogs in resources/translations"
for catalog in "${catalogs[@]}"; do
    catalog=$(basename "$catalog" .ts).qm
    [ -e "$root/usr/share/tessaro/translations/$catalog" ] || fail "the package lacks the catalog $catalog"
done
# The catalog the installed metadata names is the one installed: what builds a store's listing
# counts the languages by the files of that name, and one naming nothing lists none.
named=$(python3 -c 'import sys, xml.etree.ElementTree as ET
for t in ET.parse(sys.argv[1]).getroot().iter("translation"): print(t.get("type"), (t.text or "").strip())' \
    "$root/usr/share/metainfo/org.example.Tessaro.metainfo.xml") || fail "the package's metadata does not read"
[ -n "$named" ] || fail "the package's metadata names no translation catalog"
while read -r type name; do
    [ "$type" = qt ] || fail "the metadata names a catalog of type '$type'; the package's are Qt's"
    for catalog in "${catalogs[@]}"; do
        language=$(basename "$catalog" .ts)
        language=${language##*_}
        [ -e "$root/usr/share/$name/translations/${name}_$language.qm" ] ||
            fail "the metadata names the catalog '$name', and the package has no /usr/share/$name/translations/${name}_$language.qm"
    done
done <<<"$named"
env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=C.UTF-8 "$root/usr/bin/tessaro" --help >"$work/help" ||
    fail "tessaro --help failed"
grep -Fq "Zeigt diese Hilfe an." "$work/help" || fail "the packaged program's help is not German: $(cat "$work/help")"

isolate_home
TESSARO="$root/usr/bin/tessaro"
start_app
expect_box FFFFFF "packaged program at start"
close_app
expect_home_untouched
echo "installed: all checks passed"
