"""Checks that dependencies point one way, and that a folder includes only what its targets depend on."""

import graphlib
import re
import sys
from pathlib import Path

INCLUDE_ROOTS = [Path("."), Path("host/include"), Path("plugins/quorvel/common")]
INCLUDE = re.compile(r'^#include "(.+)"', re.MULTILINE)


def read_targets(path):
    """Gives each target's folder and its direct dependencies."""
    rows = [line.split() for line in Path(path).read_text().splitlines()]
    folders = {name: Path(folder) for name, folder, *_ in rows}
    return folders, {name: [each for each in needs if each in folders] for name, _, *needs in rows}


def visible_folders(folders, dependencies):
    """Gives, for each folder, the folders that it may include. Raises CycleError when targets need each other."""
    reach, visible = {}, {}
    for name in graphlib.TopologicalSorter(dependencies).static_order():
        reach[name] = {folders[name]}.union(*(reach[each] for each in dependencies[name]))
        visible.setdefault(folders[name], set()).update(reach[name])
    return visible


def violations(visible):
    def owner(file):
        return next((folder for folder in file.parents if folder in visible), None)

    for folder, allowed in visible.items():
        for source in folder.rglob("*"):
            if source.suffix not in (".h", ".cpp") or owner(source) != folder:
                continue
            for include in INCLUDE.findall(source.read_text(encoding="utf-8")):
                header = next((root / include for root in INCLUDE_ROOTS if (root / include).exists()), None)
                if header and owner(header) not in allowed:
                    yield f"{source}: includes {include}, but does not depend on {owner(header) or header.parent}"


if __name__ == "__main__":
    sys.exit("\n".join(violations(visible_folders(*read_targets(sys.argv[1])))) or None)
