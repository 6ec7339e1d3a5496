#!/usr/bin/env bash
# Shows, as root, where the privileged activation helper writes and where it
# refuses to, with real accounts: the administrator's folder in a group folder
# that another account may change, a folder swapped between two steps of the
# helper's walk, the invoking user's own folder, a folder a user renames onto
# the name the helper makes (2,000 runs), and the administrator's folder
# under a link root owns, and an administrator's folder alice cannot reach
# (a folder on the way she may not enter, a link of root's that leads
# nowhere or round in a loop), with the Configurator's own refusal of it run
# by the tests as "nobody" and in the window. The helper built for the tests
# (bin/corvane-activate-project-fakeroot) looks the accounts' homes and the
# administrator's file up under a scratch folder standing for "/"; a
# recording stand-in for pkexec runs it as root with PKEXEC_UID, as pkexec
# does. Then the real pkexec (Debian packages pkexec and polkitd; a system
# D-Bus and polkitd are started when none runs, and stopped afterwards) runs
# the helper itself for a user whose folder an earlier version left root's.
# Then the Configurator's direct activations into an administrator's folder
# the user may write are run by the tests that do them as "nobody" and
# "daemon". The accounts, groups, files and daemons it adds are removed when
# it ends.
#
#     sudo scripts/show-activation-helper.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
helper=$build/bin/corvane-activate-project-fakeroot
[ "$(id -u)" = 0 ] || { echo "run as root" >&2; exit 1; }
[ -x "$helper" ] || { echo "build $helper first" >&2; exit 1; }

root=$(mktemp -d /tmp/corvane-show.XXXXXX)
added_accounts=()
added_groups=()
started=()
policy=/usr/share/polkit-1/actions/org.corvane.configurator.activate-project.policy
rule=/etc/polkit-1/rules.d/49-corvane-show.rules
policy_added=
bus_started=
cleanup() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -z "$bus_started" ] || { sleep 1; rm -f /run/dbus/pid /run/dbus/system_bus_socket; }
    [ -z "$policy_added" ] || rm -f "$policy" "$rule"
    for account in "${added_accounts[@]}"; do
        userdel "$account" 2>/dev/null || true
        rm -rf "/home/$account"
    done
    for group in "${added_groups[@]}"; do groupdel "$group" 2>/dev/null || true; done
    rm -rf "$root"
}
trap cleanup EXIT

getent group corvane-office >/dev/null || { groupadd corvane-office; added_groups+=(corvane-office); }
for account in corvane-alice corvane-bob; do
    if ! id "$account" >/dev/null 2>&1; then
        useradd --no-create-home --home-dir "/home/$account" "$account"
        added_accounts+=("$account")
    fi
done
usermod -aG corvane-office corvane-alice
alice=$(id -u corvane-alice)
bob=$(id -u corvane-bob)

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
echo "== 4. 2,000 runs while alice renames a folder of her own onto the name the helper makes"
echo "   (<root>/srv/shared: root's, sticky and writable by all, as /tmp; the administrator names <root>/srv/shared/corvane)"
install -d -o root -g root -m 1777 "$root/srv/shared"
echo "$root/srv/shared/corvane" > "$root/etc/xdg/corvane/ActiveProjectFolder"
runuser -u corvane-alice -- sh -c "
    while [ ! -e '$root/stop' ]; do
        mkdir -p '$root/srv/shared/alice' && echo 'alice notes' > '$root/srv/shared/alice/notes'
        mv -T '$root/srv/shared/alice' '$root/srv/shared/corvane' 2>/dev/null || true
    done" &
renamer=$!
started+=("$renamer")
taken=0 refused=0 written=0
folder=$root/srv/shared/corvane
for run in $(seq 2000); do
    code=0
    env -i PKEXEC_UID="$alice" CORVANE_FAKE_ROOT="$root" "$helper" -- "$root/project.vtprj" \
        "$folder/ActiveProject.vtprj" 2>/dev/null || code=$?
    if [ -e "$folder/notes" ] && [ "$(stat -c %u "$folder")" = 0 ]; then taken=$((taken + 1)); fi
    if [ "$code" = 0 ]; then written=$((written + 1)); else refused=$((refused + 1)); fi
    rm -rf "$folder" 2>/dev/null || true
done
touch "$root/stop"
wait "$renamer" || true
echo "runs: $run; written into a folder the helper made: $written; refused (alice's folder was there): $refused"
echo "alice's folder made root's: $taken"

echo
echo "== 5. The administrator's folder under a link root owns (<root>/srv -> <root>/data/srv)"
mkdir -p "$root/data"
mv "$root/srv" "$root/data/srv"
ln -s "$root/data/srv" "$root/srv"
install -d -o root -g root -m 755 "$root/data/srv/office"
echo "$root/srv/office/corvane" > "$root/etc/xdg/corvane/ActiveProjectFolder"
show ls -ld "$root/srv" "$root/data/srv/office"
activate "$alice" "" "$root/srv/office/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -ln "$root/data/srv/office/corvane"
echo "-- the same link made alice's"
rm -rf "$root/data/srv/office/corvane"
chown -h corvane-alice "$root/srv"
activate "$alice" "" "$root/srv/office/corvane" 2>&1 | sed "s|$root|<root>|g"
show ls -A "$root/data/srv/office"
rm "$root/srv"
mv "$root/data/srv" "$root/srv"

echo
echo "== 6. An administrator's folder alice cannot reach: told, and nothing written in her own folder"
install -d -o root -g root -m 700 "$root/srv/office3"
echo "$root/srv/office3/corvane" > "$root/etc/xdg/corvane/ActiveProjectFolder"
install -d -o corvane-alice -g corvane-alice -m 755 "$root/home/corvane-alice"
rm -rf "$root/home/corvane-alice/.config"
show ls -ld "$root/srv/office3"
show cat "$root/etc/xdg/corvane/ActiveProjectFolder"
echo "-- the way to the named folder as alice sees it (the helper run with her own rights)"
code=0
runuser -u corvane-alice -- env CORVANE_FAKE_ROOT="$root" "$build/bin/corvane-activate-project-fakeroot" -- \
    "$root/project.vtprj" "$root/srv/office3/corvane/ActiveProject.vtprj" 2> "$root/said" || code=$?
sed "s|$root|<root>|g" "$root/said"
echo "exit code: $code"
echo "-- the same named folder behind a link of root's that leads nowhere, then round in a loop"
rm -rf "$root/srv/office3"
ln -s "$root/srv/nowhere" "$root/srv/office3"
activate "$alice" "" "$root/srv/office3/corvane" 2>&1 | sed "s|$root|<root>|g"
rm "$root/srv/office3"
ln -s "$root/srv/office3-loop" "$root/srv/office3"
ln -s "$root/srv/office3" "$root/srv/office3-loop"
activate "$alice" "" "$root/srv/office3/corvane" 2>&1 | sed "s|$root|<root>|g"
rm "$root/srv/office3" "$root/srv/office3-loop"
echo "-- the Configurator's Activate, as another account (\"nobody\") and in the window: told, nothing written"
QT_QPA_PLATFORM=offscreen "$build/bin/tst_projectactivator" administratorsFolderOutOfReachIsTold \
    officeFolderAMemberMayNotWriteIsNamed 2>&1 \
    | grep -oE '^(PASS|FAIL|SKIP).*|^Totals.*|[^ ]* cannot be reached: .*|the user may not write .*' \
    | sed -E 's|/tmp/tst_projectactivator-[^/]*/root-[^/]*|<root>|g' | awk '!seen[$0]++'
QT_QPA_PLATFORM=offscreen "$build/bin/tst_mainwindow" administratorsFolderOutOfReachIsToldFirst 2>&1 \
    | grep -E '^(PASS|FAIL|SKIP)|Totals'
echo "-- alice's home holds no active project (the runs above check the same of their accounts' own folders)"
show ls -A "$root/home/corvane-alice"
echo "$root/srv/office/corvane" > "$root/etc/xdg/corvane/ActiveProjectFolder"

echo
echo "== pkexec runs recorded (user ids: alice $alice, bob $bob)"
sed "s|$root|<root>|g" "$root/pkexec-record"

echo
echo "== 7. The real pkexec: alice's folder, left root's and readable by all by an earlier version"
if [ ! -x /usr/bin/pkexec ] || [ ! -x /usr/lib/polkit-1/polkitd ]; then
    echo "pkexec or polkitd is not installed (apt-get install pkexec polkitd): skipped"
elif [ ! -u /usr/bin/pkexec ]; then
    echo "/usr/bin/pkexec lacks the set-user-ID bit it is installed with: skipped"
elif [ -e "$policy" ] || [ -e "$rule" ]; then
    echo "$policy or $rule exists already: skipped"
else
    if [ ! -S /run/dbus/system_bus_socket ]; then
        dbus-daemon --system --fork --print-pid > "$root/dbus.pid"
        bus_started=1
        started+=("$(cat "$root/dbus.pid")")
    fi
    mkdir -p "$root/prefix/libexec/corvane"
    installed=$root/prefix/libexec/corvane/corvane-activate-project
    cp "$build/libexec/corvane/corvane-activate-project" "$installed"
    policy_added=1
    sed "s|@CORVANE_ACTIVATE_HELPER@|$installed|" configurator/polkit/org.corvane.configurator.activate-project.policy.in \
        > "$policy"
    # The test accounts run the helper without a password.
    cat > "$rule" <<EOF
polkit.addRule(function(action, subject) {
    if (action.id == "org.corvane.configurator.activate-project" && subject.user.indexOf("corvane-") == 0)
        return polkit.Result.YES;
});
EOF
    if ! pgrep -x polkitd >/dev/null; then
        /usr/lib/polkit-1/polkitd --no-debug &
        started+=("$!")
        sleep 1
    fi
    home=$(getent passwd corvane-alice | cut -d: -f6)
    [ -d "$home" ] || install -d -o corvane-alice -g corvane-alice -m 755 "$home"
    rm -rf "$home/.config/corvane"
    install -d -o root -g root -m 755 "$home/.config/corvane"
    install -o root -g root -m 644 /dev/null "$home/.config/corvane/ActiveProject.vtprj"
    show ls -lnd "$home/.config" "$home/.config/corvane" "$home/.config/corvane/ActiveProject.vtprj"
    for round in 1 2; do
        code=0
        runuser -u corvane-alice -- pkexec "$installed" -- "$root/project.vtprj" \
            "$home/.config/corvane/ActiveProject.vtprj" || code=$?
        echo "-- pkexec run $round as alice, exit code: $code"
        show ls -lnd "$home/.config" "$home/.config/corvane" "$home/.config/corvane/ActiveProject.vtprj"
    done
    rm -rf "$home/.config/corvane"
fi

echo
echo "== 8. The Configurator's direct activations into an administrator's folder the user may write:"
echo "   read by every account; two members of an office group in turn into its group folder; a folder"
echo "   above it that keeps other accounts out told instead of success; and the helper's make seam"
QT_QPA_PLATFORM=offscreen "$build/bin/tst_projectactivator" directCopyIntoTheAdministratorsFolderIsReadByAll \
    membersOfAnOfficeActivateInTurn projectOutOfOthersReachIsToldApart helperGivesNoFolderItDidNotMake \
    | grep -E '^(PASS|FAIL|SKIP)|Totals'
