#!/usr/bin/env bash
# Packages the built programs, drives the real setup through its pages on a real X server, and
# starts what it installed, from the last page and from the desktop's menu entries.
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
source "$root/tests/support/desktop.sh"
export LC_ALL=C.UTF-8

programs=$1
# Under load xdotool loses letters that the keyboard lacks, so those come with the home folder.
user=$HOME/'Größe $X;'
typed=', (new) [1] %f $X; "a=b"'
destination=$user/VARNOLT$typed
entries=$user/.local/share/applications
mkdir "$user"

# Pages have no caption, so they are told apart by their size.
welcome=452x192 path=452x134 create=404x194 confirm=404x180 group=404x236 run=370x144

"$root/scripts/package" "$programs" "$HOME/package"
HOME=$user "$HOME/package/vtdsetup" &
setup=$!

press_in $welcome Return
press_in $path End
xdotool type "$typed"
xdotool key Return
press_in $create alt+c
press_in $confirm Return
press_in $group alt+y
press_in $run alt+y
wait "$setup"

leave_program() {
  press_in Introduction alt+m
  press_in Introduction alt+t
  press_in 'VARNOLT.* DEMO' alt+f x
  press_in '^VARNOLT$' Return
}
leave_program

strip -o "$HOME/program" "$programs/varnolt"
cmp "$HOME/program" "$destination/VTDEMO.EXE"
cmp "$root/packaging/memo.dtd" "$destination/memo.dtd"
cmp "$root/packaging/j2008.dtd" "$destination/j2008.dtd"
[[ $(ls -A "$destination" | wc -l) == 3 && $(ls -A "$entries" | wc -l) == 3 ]]
desktop-file-validate "$entries"/* "$user"/.local/share/desktop-directories/*

gio launch "$entries"/*demo.desktop
leave_program

# In place of the user's editor.
mkdir "$HOME/bin"
# The launch returns before the editor has run, so the file shows only once it is whole.
printf '#!/bin/sh\ncat "$1" >~/opening && mv ~/opening ~/ready\n' >"$HOME/bin/xdg-open"
chmod +x "$HOME/bin/xdg-open"
for sample in memo j2008; do
  rm -f "$HOME/ready"
  PATH=$HOME/bin:$PATH gio launch "$entries"/*"$sample"*.desktop
  timeout 60 sh -c 'until [ -e "$HOME/ready" ]; do sleep 0.1; done'
  cmp "$HOME/ready" "$root/packaging/$sample.dtd"
done
