"""Checks the layer rules on every #include under src/ and reports each line that breaks one."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SHARED = ("data/charts/", "net/records/", "player/rules/")
GAME = ("app/", "data/", "net/", "player/", "battle/", "live/", "ui/", "tools/", "drive/")
# The only files that may include the JSON library: it costs seconds in every file that does.
JSON_FILES = ("base/json_reader.cpp", "base/json_writer.cpp", "base/json_value.cpp")
PLATFORM_HEADERS = ("SDL", "curl/")
HIDDEN_IN_HEADERS = PLATFORM_HEADERS + ("pugixml", "SQLiteCpp", "sqlite3", "sodium", "nlohmann/", "zip.h", "utf8proc")


def layer(path: str) -> str:
    for shared in SHARED:
        if path.startswith(shared):
            return "shared"
    for name in ("base/", "engine/", "sdk/", "server/", "programs/"):
        if path.startswith(name):
            return name[:-1]
    return "game" if path.startswith(GAME) else "other"


def allowed(source: str, target: str) -> bool:
    """May a file of layer `source` include a project header of layer `target`?"""
    rules = {
        "base": {"base"},
        "engine": {"base", "engine"},
        # The stand-ins speak the server's wire records, which need only base.
        "sdk": {"base", "engine", "sdk", "shared"},
        "shared": {"base", "shared"},
        "server": {"base", "shared", "server"},
        "game": {"base", "engine", "sdk", "shared", "game"},
        "programs": {"base", "engine", "sdk", "shared", "game", "server"},
    }
    return target in rules.get(source, {target})


def problems(src: Path):
    graph = {}
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(src).as_posix()
        source = layer(rel)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            where = f"src/{rel}:{number}"
            if name.startswith(PLATFORM_HEADERS) and source != "engine":
                yield f"{where}: {name} belongs to the engine alone"
            if file.suffix == ".h" and name.startswith(HIDDEN_IN_HEADERS):
                yield f"{where}: {name} may only be included by .cpp files"
            if name.startswith("nlohmann/") and rel not in JSON_FILES:
                yield f"{where}: only the base JSON files include {name}; use base/json_reader.h"
            if not (src / name).exists():
                if quote == '"':
                    yield f"{where}: \"{name}\" is not a path from src/"
                continue
            if quote == "<":
                yield f"{where}: a project header is included with quotes: \"{name}\""
            target = layer(name)
            if not allowed(source, target):
                yield f"{where}: the {source} layer may not include {name}"
            if name.startswith(("ui/growth/", "ui/content/")) and not rel.startswith("ui/"):
                yield f"{where}: only ui/ may include {name}; open dialogs by their declared type"
            if file.suffix == ".h" and name.endswith(".h"):
                graph.setdefault(rel, []).append(name)
    yield from cycles(graph)


def cycles(graph):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in graph.get(node, []):
            if state.get(nxt) == "open":
                yield "header cycle: " + " -> ".join(trail[trail.index(nxt):] + [nxt]) if nxt in trail else nxt
            elif nxt not in state:
                yield from visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            yield from visit(node, [node])


def main() -> int:
    src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    found = list(problems(src))
    for problem in found:
        print(problem)
    print(f"include check: {len(found)} problems")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
