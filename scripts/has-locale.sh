#!/usr/bin/env bash
# Tells whether the system has a locale: has-locale.sh ar_SA.UTF-8.
# `locale -a` writes the charset its own way (ar_SA.utf8), so the names are
# compared without case, dashes or the charset's spelling.
set -euo pipefail

normalise() { tr '[:upper:]' '[:lower:]' | sed 's/utf-\?8$/utf8/'; }

wanted=$(printf '%s\n' "$1" | normalise)
locale -a 2>/dev/null | normalise | grep -qxF "$wanted"
