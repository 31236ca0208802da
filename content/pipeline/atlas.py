"""Packs a folder of SVG sprites into atlas pages and renders each page once with rsvg-convert."""

import copy
import json
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from .errors import ContentError

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)

# Names the step in its stamps; the stamps hash this file's code as well.
STEP = "atlas 3 rsvg-convert png"
MAX_SIDE = 2048
PADDING = 2
DEFAULTS = {"scale": 2, "ppu": 100, "padding": PADDING}
OWN_ATTRIBUTES = {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "overflow", "version"}


class Sprite:
    def __init__(self, path, scale):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        try:
            self.root = ET.parse(path).getroot()
        except ET.ParseError as e:
            raise ContentError(path, f"not a well-formed SVG ({e})") from None
        if self.root.tag != f"{{{SVG}}}svg":
            raise ContentError(path, "the root element is not an SVG <svg>")
        self.width, self.height = self._size()
        self.tex_w = _whole(self.width * scale, path, "width")
        self.tex_h = _whole(self.height * scale, path, "height")
        self.pivot = self._numbers("data-pivot", 2, [0.5, 0.5])
        border = self._numbers("data-border", 4, [0, 0, 0, 0])
        if border[0] + border[2] > self.width or border[1] + border[3] > self.height:
            raise ContentError(path, "data-border insets are larger than the picture")
        self.border = [_whole(b * scale, path, "data-border") for b in border]
        self.ppu = self._numbers("data-ppu", 1, [None])[0]

    def _size(self):
        view = self.root.get("viewBox")
        w, h = self.root.get("width"), self.root.get("height")
        if w is None or h is None:
            if not view:
                raise ContentError(self.path, "the <svg> needs width and height or a viewBox")
            parts = view.replace(",", " ").split()
            if len(parts) != 4:
                raise ContentError(self.path, f"viewBox={view!r} needs four numbers")
            w, h = parts[2], parts[3]
        try:
            return float(w.removesuffix("px")), float(h.removesuffix("px"))
        except ValueError:
            raise ContentError(self.path, f"width {w!r} and height {h!r} must be plain pixel numbers") from None

    def _numbers(self, attribute, count, default):
        text = self.root.get(attribute)
        if text is None:
            return default
        try:
            values = [float(v) for v in text.replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise ContentError(self.path, f"{attribute}={text!r} needs {count} numbers")
        return values


def _whole(value, path, what):
    if abs(value - round(value)) > 1e-6 or value < 0:
        raise ContentError(path, f"{what} gives {value} texture pixels, not a whole number")
    return int(round(value))


def pack(sizes, padding=PADDING, max_side=MAX_SIDE):
    """Places (w, h) rectangles on shelves. Returns [(page, x, y)] in input order and the page sizes.

    Rectangles go tallest first onto rows; the page width (a power of two) is the one giving the fewest
    pages and the least area. Every rectangle keeps `padding` clear pixels to its neighbours and the edges.
    """
    for w, h in sizes:
        if w + 2 * padding > max_side or h + 2 * padding > max_side:
            raise ValueError(f"a {w}x{h} sprite does not fit a {max_side} page")
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    widest = max((w for w, _ in sizes), default=0) + 2 * padding
    widths, width = [max_side], 64
    while width < max_side:
        widths.append(width)
        width *= 2
    best = None
    for width in sorted(w for w in widths if w >= widest):
        places, pages = _shelves(sizes, order, padding, width, max_side)
        cost = (len(pages), sum(w * h for w, h in pages), width)
        if best is None or cost < best[0]:
            best = (cost, places, pages)
    _, places, pages = best
    # Sides that are multiples of 4 keep canvas coordinates whole at the usual scale of 2.
    return places, [(w, min(max_side, (h + 3) // 4 * 4)) for w, h in pages]


def _shelves(sizes, order, padding, width, max_side):
    """Skyline packing: each rectangle goes where its top edge ends lowest, leftmost on a tie."""
    places = [None] * len(sizes)
    pages = []
    page = 0
    sky = [(padding, padding, width - padding)]  # (x, y, length) segments of the skyline
    used = 0
    for i in order:
        w, h = sizes[i][0] + padding, sizes[i][1] + padding
        spot = _lowest(sky, w, h, padding, width, max_side)
        if spot is None:
            pages.append((width, used))
            page, used = page + 1, 0
            sky = [(padding, padding, width - padding)]
            spot = _lowest(sky, w, h, padding, width, max_side)
        x, y = spot
        places[i] = (page, x, y)
        used = max(used, y + h)
        sky = _raise(sky, x, w, y + h)
    pages.append((width, used))
    return places, pages


def _lowest(sky, w, h, padding, width, max_side):
    best = None
    for start in range(len(sky)):
        x = sky[start][0]
        if x + w > width:
            break
        y, reach, k = 0, 0, start
        while reach < w and k < len(sky):
            y = max(y, sky[k][1])
            reach = sky[k][0] + sky[k][2] - x
            k += 1
        if reach < w or y + h > max_side:
            continue
        if best is None or (y + h, x) < (best[1] + h, best[0]):
            best = (x, y)
    return best


def _raise(sky, x, w, top):
    out = []
    for sx, sy, length in sky:
        end = sx + length
        if end <= x or sx >= x + w:
            out.append((sx, sy, length))
            continue
        if sx < x:
            out.append((sx, sy, x - sx))
        if not out or out[-1][0] + out[-1][2] <= x:
            out.append((x, top, w))
        if end > x + w:
            out.append((x + w, sy, end - x - w))
    merged = []
    for seg in out:
        if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
            merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
        else:
            merged.append(seg)
    return merged


def _prefix_ids(element, prefix):
    """Gives every id in one sprite a prefix, so that gradients of two sprites never collide."""
    ref = re.compile(r"url\(\s*#([^)\s]+)\s*\)")
    for node in element.iter():
        for key, value in list(node.attrib.items()):
            if key == "id":
                node.set(key, prefix + value)
            elif key in ("href", f"{{{XLINK}}}href") and value.startswith("#"):
                node.set(key, "#" + prefix + value[1:])
            elif "url(" in value:
                node.set(key, ref.sub(lambda m: f"url(#{prefix}{m.group(1)})", value))
        if node.tag == f"{{{SVG}}}style" and node.text:
            node.text = ref.sub(lambda m: f"url(#{prefix}{m.group(1)})", node.text)


def settings(folder):
    path = os.path.join(folder, "atlas.json")
    values = dict(DEFAULTS)
    if os.path.exists(path):
        try:
            with open(path, encoding="utf-8") as f:
                values.update(json.load(f))
        except ValueError as e:
            raise ContentError(path, f"not valid JSON ({e})") from None
    for key in DEFAULTS:
        if not isinstance(values[key], (int, float)) or isinstance(values[key], bool) or values[key] <= 0:
            raise ContentError(path, f"{key} must be a positive number")
    if values["padding"] != int(values["padding"]):
        raise ContentError(path, "padding must be a whole number of pixels")
    # Bleed: texture pixels of each sprite's own drawing kept round it, so that a picture drawn past its
    # edges (a layer that tiles) is filtered at its border against what really lies beyond, not against
    # clear padding. Neighbours' bleeds must not meet.
    bleed = values.setdefault("bleed", 0)
    if not isinstance(bleed, int) or isinstance(bleed, bool) or bleed < 0 or 2 * bleed > values["padding"]:
        raise ContentError(path, "bleed must be a whole number of pixels, at most half the padding")
    return values


def build(name, folder, svgs, work):
    """Renders the atlas `name` from the SVG files into `work`; returns the files it wrote."""
    options = settings(folder)
    scale, padding, bleed = options["scale"], int(options["padding"]), options["bleed"]
    sprites = [Sprite(path, scale) for path in svgs]
    seen = {}
    for s in sprites:
        if s.name in seen:
            raise ContentError(s.path, f"sprite name {s.name} is used twice in atlas {name}")
        seen[s.name] = s
    try:
        places, pages = pack([(s.tex_w, s.tex_h) for s in sprites], padding)
    except ValueError as e:
        raise ContentError(folder, str(e)) from None

    if os.path.isdir(work):
        for old in os.listdir(work):
            os.remove(os.path.join(work, old))
    os.makedirs(work, exist_ok=True)
    written = []
    for number, (page_w, page_h) in enumerate(pages):
        page_name = name if number == 0 else f"{name}_{number + 1}"
        page = ET.Element(f"{{{SVG}}}svg", {"width": _fmt(page_w / scale), "height": _fmt(page_h / scale),
                                             "viewBox": f"0 0 {_fmt(page_w / scale)} {_fmt(page_h / scale)}"})
        entries = {}
        for index, (s, (p, x, y)) in enumerate(zip(sprites, places)):
            if p != number:
                continue
            view = s.root.get("viewBox") or f"0 0 {_fmt(s.width)} {_fmt(s.height)}"
            grow = bleed / scale  # canvas pixels on each side
            if grow:
                vx, vy, vw, vh = (float(v) for v in view.replace(",", " ").split())
                ux, uy = vw / s.width, vh / s.height  # drawing units a canvas pixel
                view = f"{_fmt(vx - grow * ux)} {_fmt(vy - grow * uy)} {_fmt(vw + 2 * grow * ux)} {_fmt(vh + 2 * grow * uy)}"
            inner = ET.SubElement(page, f"{{{SVG}}}svg", {
                "x": _fmt(x / scale - grow), "y": _fmt(y / scale - grow), "width": _fmt(s.width + 2 * grow),
                "height": _fmt(s.height + 2 * grow), "viewBox": view, "preserveAspectRatio": s.root.get("preserveAspectRatio", "none"),
                "overflow": "hidden"})
            # Presentation attributes on the sprite's root (fill, style, class...) still apply to its shapes.
            for key, value in s.root.attrib.items():
                if key not in OWN_ATTRIBUTES and not key.startswith("data-"):
                    inner.set(key, value)
            for child in s.root:
                inner.append(copy.deepcopy(child))
            _prefix_ids(inner, f"s{index}_")
            entry = {"rect": [x, y, s.tex_w, s.tex_h], "pivot": s.pivot, "border": s.border,
                     "ppu": s.ppu if s.ppu is not None else options["ppu"]}
            entries[s.name] = entry
        svg_path = os.path.join(work, page_name + ".page.svg")
        png_path = os.path.join(work, page_name + ".png")
        ET.ElementTree(page).write(svg_path, encoding="utf-8", xml_declaration=True)
        result = subprocess.run(["rsvg-convert", "--format=png", f"--zoom={scale}", "--background-color=none",
                                 "--output", png_path, svg_path], capture_output=True, text=True)
        if result.returncode != 0:
            message = (result.stderr.strip().splitlines() or ["rsvg-convert failed"])[-1]
            raise ContentError(folder, f"rsvg-convert could not render the atlas: {message}")
        description = {"texture": page_name + ".png", "scale": scale, "size": [page_w, page_h],
                       "sprites": dict(sorted(entries.items()))}
        json_path = os.path.join(work, page_name + ".atlas.json")
        with open(json_path, "w", encoding="utf-8") as f:
            json.dump(description, f, indent=1, sort_keys=False)
            f.write("\n")
        os.remove(svg_path)
        written += [png_path, json_path]
    return written


def _fmt(value):
    return f"{value:.4f}".rstrip("0").rstrip(".")
