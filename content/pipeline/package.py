"""Checks one unit's sources and built files, then zips them into its package or copies them loose."""

import json
import os
import shutil
import xml.etree.ElementTree as ET
import zipfile

from .errors import ContentError

STEP = "package 2 zip deflate fixed-time"
# Every entry gets the same time, so that equal inputs give an equal zip.
ZIP_TIME = (2020, 1, 1, 0, 0, 0)


def check_sources(files):
    for path in files:
        if path.endswith(".xml"):
            try:
                ET.parse(path)
            except ET.ParseError as e:
                raise ContentError(path, f"not well-formed XML ({e})") from None
        elif path.endswith(".json"):
            try:
                with open(path, encoding="utf-8") as f:
                    json.load(f)
            except (ValueError, UnicodeDecodeError) as e:
                raise ContentError(path, f"not valid JSON ({e})") from None


def check_sprites(unit, products):
    """Sprites are found by name alone, so a name may appear in only one atlas of the package."""
    owner = {}
    for path in products:
        if not path.endswith(".atlas.json"):
            continue
        with open(path, encoding="utf-8") as f:
            atlas = json.load(f)
        for name in atlas["sprites"]:
            if name in owner:
                raise ContentError(os.path.join(unit.folder, "atlas"),
                                   f"sprite {name} is in both {owner[name]} and {atlas['texture']}")
            owner[name] = atlas["texture"]


def build(unit, products):
    check_sources(unit.files)
    check_sprites(unit, products)
    entries = {}
    for path in unit.files + products:
        entry = os.path.basename(path)
        if entry in entries:
            raise ContentError(path, f"{entry} is made twice in {unit.name}")
        entries[entry] = path
    if unit.zipped:
        os.makedirs(os.path.dirname(unit.target), exist_ok=True)
        tmp = unit.target + ".tmp"
        with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
            for entry in sorted(entries):
                info = zipfile.ZipInfo(entry, ZIP_TIME)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                with open(entries[entry], "rb") as f:
                    z.writestr(info, f.read())
        os.replace(tmp, unit.target)
        return [unit.target]
    else:
        os.makedirs(unit.target, exist_ok=True)
        for old in os.listdir(unit.target):
            old_path = os.path.join(unit.target, old)
            if os.path.isfile(old_path) and old not in entries:
                os.remove(old_path)
        copies = []
        for entry, path in sorted(entries.items()):
            copies.append(os.path.join(unit.target, entry))
            shutil.copyfile(path, copies[-1])
        return copies
