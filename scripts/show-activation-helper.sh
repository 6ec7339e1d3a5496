#!/usr/bin/env bash
# Shows, as root, where the privileged activation helper writes and where it
# refuses to, with real accounts: the administrator's folder in a group folder
# that another account may change, a folder swapped between two steps of the
# helper's walk, and the invoking user's own folder. The helper built for the
# tests (bin/corvane-activate-project-fakeroot) looks the accounts' homes and
# the administrator's file up under a scratch folder standing for "/"; a
# recording stand-in for pkexec runs it as root with PKEXEC_UID, as pkexec
# does. Then the Configurator's direct activation into an administrator's
# folder the user may write is run by the test that does it as "nobody" and
# reads the result as "daemon".
#
#     sudo scripts/show-activation-helper.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
helper=$build/bin/corvane-activate-project-fakeroot
[ "$(id -u)" = 0 ] || { echo "run as root" >&2; exit 1; }
[ -x "$helper" ] || { echo "build $helper first" >&2; exit 1; }

getent group corvane-office >/dev/null || groupadd corvane-office
for account in corvane-alice corvane-bob; do
    id "$account" >/dev/null 2>&1 || useradd --no-create-home --home-dir "/home/$account" "$account"
done
usermod -aG corvane-office corvane-alice
alice=$(id -u corvane-alice)
bob=$(id -u corvane-bob)

root=$(mktemp -d /tmp/corvane-show.XXXXXX)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
mkdir -p "$root/bin" "$root/etc/xdg/corvane" "$root/etc/bash_completion.d" "$root/srv"
echo 'complete -F _longopt ls' > "$root/etc/bash_completion.d/existing-completion"
cp platform/devices/demo/demo.vtprj "$root/project.vtprj"
chmod 644 "$root/project.vtprj"
echo "$root/srv/office/corvane" > "$root/etc/xdg/corvane/ActiveProjectFolder"
cat > "$root/bin/pkexec" <<EOF
#!/bin/sh
printf 'pkexec %s\n' "\$*" >> "$root/pkexec-record"
exec env -i PKEXEC_UID="\$STUB_UID" CORVANE_FAKE_ROOT="$root" CORVANE_WALK_STEP="\$WALK_STEP" "\$@"
EOF
chmod 755 "$root/bin/pkexec"

# Runs the helper through the stand-in for the user with uid $1.
activate() {
    local code=0
    STUB_UID=$1 WALK_STEP=${2:-} "$root/bin/pkexec" "$helper" -- "$root/project.vtprj" "$3/ActiveProject.vtprj" \
        || code=$?
    echo "exit code: $code"
}
show() { echo "\$ $*" | sed "s|$root|<root>|g"; "$@" 2>&1 | sed "s|$root|<root>|g"; }

echo "== 1. The administrator's folder in the office's group folder; alice plants a link to bash_completion.d"
install -d -o root -g corvane-office -m 2775 "$root/srv/office"
runuser -u corvane-alice -- ln -s "$root/etc/bash_completion.d" "$root/srv/office/corvane"
show ls -ld "$root/srv/office" "$root/srv/office/corvane"
activate "$alice" "" "$root/srv/office/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -A "$root/etc/bash_completion.d"
rm -rf "$root/srv/office"

echo
echo "== 2. A folder root's alone all the way, swapped for a link after a step of the walk"
install -d -o root -g root -m 755 "$root/srv/office/corvane"
for step in office corvane; do
    cat > "$root/swap" <<EOF
#!/bin/sh
if [ "\$1" = "$root/srv/office$([ $step = corvane ] && echo /corvane)" ] && [ ! -e "$root/srv/office/corvane.away" ]; then
    echo "   (after the step to \$1: corvane moved away, a link to bash_completion.d put in its place)"
    mv "$root/srv/office/corvane" "$root/srv/office/corvane.away" && ln -s "$root/etc/bash_completion.d" "$root/srv/office/corvane"
fi
EOF
    chmod 755 "$root/swap"
    echo "-- swapped after the step to $step"
    activate 0 "$root/swap" "$root/srv/office/corvane" 2>&1 | sed "s|$root|<root>|g"
    show ls -A "$root/etc/bash_completion.d"
    show find "$root/srv/office" -name ActiveProject.vtprj
    rm -rf "$root/srv/office/corvane" "$root/srv/office/corvane.away"
    install -d -o root -g root -m 755 "$root/srv/office/corvane"
done

echo
echo "== 3. Alice's own folder, left root's by an earlier version; bob's without ~/.config"
install -d -o corvane-alice -g corvane-alice -m 700 "$root/home/corvane-alice"
install -d -o root -g root -m 755 "$root/home/corvane-alice/.config/corvane"
install -o root -g root -m 644 /dev/null "$root/home/corvane-alice/.config/corvane/ActiveProject.vtprj"
show ls -lnd "$root/home/corvane-alice/.config" "$root/home/corvane-alice/.config/corvane" \
    "$root/home/corvane-alice/.config/corvane/ActiveProject.vtprj"
activate "$alice" "" "$root/home/corvane-alice/.config/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -lnd "$root/home/corvane-alice/.config" "$root/home/corvane-alice/.config/corvane" \
    "$root/home/corvane-alice/.config/corvane/ActiveProject.vtprj"
install -d -o corvane-bob -g corvane-bob -m 700 "$root/home/corvane-bob"
activate "$bob" "" "$root/home/corvane-bob/.config/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -lnd "$root/home/corvane-bob/.config" "$root/home/corvane-bob/.config/corvane" \
    "$root/home/corvane-bob/.config/corvane/ActiveProject.vtprj"
echo "-- a home alice may not write: the helper, acting as alice, makes nothing there"
chown root:root "$root/home/corvane-alice"
chmod 755 "$root/home/corvane-alice"
rm -rf "$root/home/corvane-alice/.config"
activate "$alice" "" "$root/home/corvane-alice/.config/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -A "$root/home/corvane-alice"

echo
echo "== pkexec runs recorded (user ids: alice $alice, bob $bob)"
sed "s|$root|<root>|g" "$root/pkexec-record"

echo
echo "== 4. The Configurator's direct activation into an administrator's folder the user may write"
QT_QPA_PLATFORM=offscreen "$build/bin/tst_projectactivator" directCopyIntoTheAdministratorsFolderIsReadByAll \
    | grep -E '^(PASS|FAIL|SKIP)|Totals'
