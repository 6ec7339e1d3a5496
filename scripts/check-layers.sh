#!/usr/bin/env bash
# Checks the folders of a program or library:
#   check-layers.sh DIR [FOLDER...]
# No source under DIR includes a path that goes back up ("../"). With
# FOLDERs (the first the highest), each folder includes only itself and the
# folders after it, the subfolders of a folder include none of one another,
# no source lies loose in DIR but main.cpp, and every folder with sources is
# one of them.
# Prints every include or file that breaks this and fails if there is one.
set -euo pipefail
dir="${1:?usage: check-layers.sh DIR [FOLDER...]}"
shift
folders=("$@")
status=0

while IFS= read -r line; do
    echo "goes back up: $line"
    status=1
done < <(grep -rHn --include='*.cpp' --include='*.h' '#include "\.\./' "$dir" || true)

[ ${#folders[@]} -eq 0 ] && exit $status

# Beside the folders only the start-up source and build or packaging files.
for entry in "$dir"/*; do
    [ -d "$entry" ] && continue
    case "$(basename "$entry")" in
    main.cpp | CMakeLists.txt | *.desktop | *.xml.in) ;;
    *)
        echo "loose in $dir: $entry"
        status=1
        ;;
    esac
done

# A loop, not printf into grep -q: grep leaves at the first match, and with
# pipefail the printf it cut off would count as a failure.
is_layer() {
    local layer
    for layer in "${folders[@]}"; do
        [ "$layer" = "$1" ] && return 0
    done
    return 1
}

for folder in "$dir"/*/; do
    name=$(basename "$folder")
    if ! is_layer "$name" \
        && [ -n "$(find "$folder" -name '*.cpp' -o -name '*.h' | head -1)" ]; then
        echo "sources in a folder without a layer: $folder"
        status=1
    fi
done

for ((i = 0; i < ${#folders[@]}; i++)); do
    name=${folders[i]}
    [ -d "$dir/$name" ] || continue
    higher=("${folders[@]:0:i}")
    [ ${#higher[@]} -eq 0 ] && continue
    pattern=$(IFS='|'; echo "${higher[*]}")
    while IFS= read -r line; do
        echo "includes a higher folder: $line"
        status=1
    done < <(grep -rHnE --include='*.cpp' --include='*.h' "#include \"($pattern)/" "$dir/$name" || true)
done

for ((i = 0; i < ${#folders[@]}; i++)); do
    name=${folders[i]}
    for sub in "$dir/$name"/*/; do
        [ -d "$sub" ] || continue
        while IFS= read -r line; do
            target=$(sed -E "s|.*#include \"$name/([^/]+)/.*|\\1|" <<<"${line#*:*:}")
            if [ "$target" != "$(basename "$sub")" ]; then
                echo "includes another subfolder of $name: $line"
                status=1
            fi
        done < <(grep -rHnE --include='*.cpp' --include='*.h' "#include \"$name/[^/]+/" "$sub" || true)
    done
done
exit $status
