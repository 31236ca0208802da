"""Finds the asset packages and loose resource folders under content/ and what each one holds."""

import os

from .errors import ContentError

FILE_KINDS = (".xml", ".json")
IGNORED = (".md",)


class Unit:
    """One package folder (zipped) or resource folder (copied loose), with its atlases and sounds."""

    def __init__(self, name, folder, target, zipped, out_dir):
        self.name, self.folder, self.target, self.zipped = name, folder, target, zipped
        self.work = os.path.join(out_dir, ".work", name)
        self.files, self.atlases, self.sounds = [], {}, []


def _scan(unit):
    for entry in sorted(os.listdir(unit.folder)):
        path = os.path.join(unit.folder, entry)
        if entry == "atlas" and os.path.isdir(path):
            for atlas in sorted(os.listdir(path)):
                atlas_dir = os.path.join(path, atlas)
                if os.path.isdir(atlas_dir):
                    svgs = sorted(os.path.join(atlas_dir, f) for f in os.listdir(atlas_dir) if f.endswith(".svg"))
                    if svgs:
                        unit.atlases[atlas] = (atlas_dir, svgs)
        elif entry == "sound" and os.path.isdir(path):
            for f in sorted(os.listdir(path)):
                if f.endswith((".abc", ".sox")):
                    unit.sounds.append(os.path.join(path, f))
                elif not f.endswith(IGNORED):
                    raise ContentError(os.path.join(path, f), "a sound source is an .abc score or a .sox recipe")
        elif os.path.isfile(path):
            if entry.endswith(FILE_KINDS):
                unit.files.append(path)
            elif not entry.endswith(IGNORED):
                raise ContentError(path, "a package holds .xml templates and .json tables (and atlas/, sound/)")
    return unit.files or unit.atlases or unit.sounds


def find(source_root, out_dir):
    """Every unit: content/packages/<Path>/ zips to AssetBundle/<path>, content/resources/<Path>/ and
    content/local_chart/ are copied to Resources/<Path>/ and LocalChart/; the generated tables of content/charts/
    join LocalChart/."""
    units = []
    for kind, zipped in (("packages", True), ("resources", False)):
        base = os.path.join(source_root, kind)
        for folder, dirs, _ in os.walk(base):
            dirs[:] = sorted(d for d in dirs if folder == base or d not in ("atlas", "sound"))
            if folder == base:
                continue
            rel = os.path.relpath(folder, base).replace(os.sep, "/")
            if zipped:
                unit = Unit(rel, folder, os.path.join(out_dir, "AssetBundle", rel.lower()), True, out_dir)
            else:
                unit = Unit("Resources/" + rel, folder, os.path.join(out_dir, "Resources", rel), False, out_dir)
            if _scan(unit):
                units.append(unit)
    chart = os.path.join(source_root, "local_chart")
    generated = os.path.isdir(os.path.join(source_root, "charts"))
    if os.path.isdir(chart) or generated:
        unit = Unit("LocalChart", chart, os.path.join(out_dir, "LocalChart"), False, out_dir)
        if (os.path.isdir(chart) and _scan(unit)) or generated:
            units.append(unit)
    return units
