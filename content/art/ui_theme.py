"""Draws the UI theme sprites as SVG files from one style sheet, so that the variants stay consistent.

Run it after changing a colour or a shape: python3 content/art/ui_theme.py. It rewrites
content/packages/ContentResources/GlobalContent/atlas/UI_Theme/, whose files are the build's sources.
Everything sits on an 8-pixel grid; sizes are canvas pixels.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packages", "ContentResources", "GlobalContent", "atlas", "UI_Theme")

# Each look: outline, shadow tone, body, highlight.
INK = "#0b1430"
PANEL = {"outline": INK, "shadow": "#15295a", "body": "#1d3a78", "light": "#2c58a8"}
BAND = {"shadow": "#1a3a80", "body": "#2d5fb8", "light": "#4f86dc"}
GOLD_TRIM = "#e9b949"
GOLD_DEEP = "#9a6414"
BUTTONS = {
    "Gold": {"outline": "#4a2a06", "shadow": "#c47a12", "body": "#f4b02c", "light": "#ffe07a"},
    "Blue": {"outline": "#0b1f4d", "shadow": "#2554ad", "body": "#3b82e6", "light": "#86bbff"},
    "Red": {"outline": "#450b0f", "shadow": "#a5232b", "body": "#e2443f", "light": "#ff8c7d"},
}
DISABLED = {"outline": "#262b38", "shadow": "#5d6477", "body": "#858da1", "light": "#b3bacb"}
# The rarity colours, lowest first; the engine tints with the same ones.
RARITIES = {
    "Common": {"outline": "#262b33", "shadow": "#6c7480", "body": "#9aa3ad", "light": "#d3d9df"},
    "Uncommon": {"outline": "#0f3312", "shadow": "#35913a", "body": "#5cc25a", "light": "#a5ec8f"},
    "Rare": {"outline": "#0a2352", "shadow": "#2462c4", "body": "#3d8ef0", "light": "#93c8ff"},
    "Epic": {"outline": "#2c0d4d", "shadow": "#7636b8", "body": "#a65be8", "light": "#d6a8ff"},
    "Legendary": {"outline": "#4a2a06", "shadow": "#c7841a", "body": "#f5b731", "light": "#ffe489"},
    "Mythic": {"outline": "#4a0a10", "shadow": "#b3242c", "body": "#ee4545", "light": "#ff9a8c"},
}
GAUGES = {
    "Green": {"shadow": "#2f8f33", "body": "#56c84c", "light": "#a6f08a"},
    "Red": {"shadow": "#a8222a", "body": "#e8433d", "light": "#ff9282"},
    "Gold": {"shadow": "#c47a12", "body": "#f4b02c", "light": "#ffe07a"},
    "Blue": {"shadow": "#2554ad", "body": "#3b82e6", "light": "#8fc2ff"},
    "Exp": {"shadow": "#1c8f9e", "body": "#38cfd9", "light": "#a4f5f2"},
}

sprites = {}


def svg(name, w, h, body, pivot=None, border=None):
    attrs = f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    if pivot:
        attrs += f' data-pivot="{pivot}"'
    if border:
        attrs += f' data-border="{border}"'
    sprites[name] = f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}>\n{body}</svg>\n'


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def rect(x, y, w, h, r, fill, extra=""):
    r = max(0, min(r, w / 2, h / 2))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{extra}/>\n'


def outlined(path, outline, body):
    """A shape in its body colour over a rounded dark outline of the same path."""
    return (f'<path d="{path}" fill="{outline}" stroke="{outline}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="{body}"/>')


def bevel(x, y, w, h, r, look, lip=6, line=3, shine=True):
    """A flat-shaded block: dark outline, shadow lip at the bottom, body, and a highlight band on top."""
    out = rect(x, y, w, h, r, look["outline"])
    out += rect(x + line, y + line, w - 2 * line, h - 2 * line, r - line, look["shadow"])
    out += rect(x + line, y + line, w - 2 * line, h - 2 * line - lip, r - line, look["body"])
    if shine:
        band = max(4, (h - 2 * line - lip) * 0.32)
        out += rect(x + line + 4, y + line + 3, w - 2 * line - 8, band, min(r - line - 2, band / 2), look["light"])
    return out


def button(name, look, pressed=False):
    w, h = 96, 64
    if pressed:
        # The face sinks onto its lip: lower by 4 and lose most of the shadow band.
        body = rect(0, 4, w, h - 4, 20, look["outline"])
        body += rect(3, 7, w - 6, h - 10, 17, look["shadow"])
        body += rect(3, 7, w - 6, h - 12, 17, look["body"])
        body += rect(7, 10, w - 14, 10, 5, look["light"], ' opacity="0.55"')
    else:
        body = bevel(0, 0, w, h, 20, look, lip=7)
    svg(name, w, h, body, border="24 24 24 24")


def build():
    # Window: frame with a title band, gold trim and rivets.
    w, h = 192, 192
    body = rect(0, 0, w, h, 24, INK)
    body += rect(3, 3, w - 6, h - 6, 21, GOLD_DEEP)
    body += rect(3, 3, w - 6, h - 8, 21, GOLD_TRIM)
    body += rect(6, 6, w - 12, h - 12, 18, INK)
    body += rect(8, 8, w - 16, h - 16, 16, PANEL["shadow"])
    body += rect(8, 8, w - 16, h - 22, 16, PANEL["body"])
    body += rect(8, 8, w - 16, 56, 16, BAND["shadow"])
    body += rect(8, 8, w - 16, 52, 16, BAND["body"])
    body += rect(16, 12, w - 32, 16, 8, BAND["light"])
    body += f'<rect x="8" y="60" width="{w - 16}" height="4" fill="{INK}"/>\n'
    body += f'<rect x="8" y="64" width="{w - 16}" height="2" fill="{GOLD_TRIM}" opacity="0.8"/>\n'
    body += f'<rect x="8" y="66" width="{w - 16}" height="6" fill="{PANEL["shadow"]}" opacity="0.7"/>\n'
    for cx in (20, w - 20):
        body += f'<circle cx="{cx}" cy="{h - 20}" r="5" fill="{INK}"/><circle cx="{cx}" cy="{h - 20}" r="3" fill="{GOLD_TRIM}"/>\n'
    svg("Window_Frame", w, h, body, border="40 40 40 80")

    # A title ribbon to lay over any panel.
    w, h = 128, 48
    body = rect(0, 0, w, h, 16, INK) + rect(3, 3, w - 6, h - 6, 13, GOLD_DEEP)
    body += rect(3, 3, w - 6, h - 10, 13, GOLD_TRIM) + rect(6, 6, w - 12, h - 14, 10, BAND["body"])
    body += rect(10, 8, w - 20, 10, 5, BAND["light"])
    svg("Window_Title", w, h, body, border="24 16 24 16")

    # Inner panel: a lighter raised tile inside a window.
    w, h = 96, 96
    body = rect(0, 0, w, h, 16, INK) + rect(3, 3, w - 6, h - 6, 13, "#1f3d7c")
    body += rect(3, 3, w - 6, h - 10, 13, "#29509a") + rect(7, 6, w - 14, 8, 4, "#3866b8")
    svg("Panel_Inner", w, h, body, border="24 24 24 24")

    # Dark inset well: shadow at the top edge, because light comes from above.
    w, h = 64, 64
    body = rect(0, 0, w, h, 12, "#3a64b0") + rect(0, 0, w, h - 2, 12, INK)
    body += rect(3, 3, w - 6, h - 7, 9, "#0f2049") + rect(3, 9, w - 6, h - 13, 9, "#142a5c")
    svg("Panel_Well", w, h, body, border="16 16 16 16")

    for colour, look in BUTTONS.items():
        button(f"Button_{colour}", look)
        button(f"Button_{colour}_Pressed", look, pressed=True)
        button(f"Button_{colour}_Disabled", DISABLED)

    # Tabs: the selected one is bright with a gold top edge and joins the panel below (no bottom outline).
    w, h = 128, 56
    on = rect(0, 0, w, h + 16, 18, INK) + rect(3, 3, w - 6, h + 10, 15, GOLD_TRIM)
    on += rect(3, 7, w - 6, h + 8, 15, BAND["body"]) + rect(9, 11, w - 18, 10, 5, BAND["light"])
    svg("Tab_Selected", w, h, on, border="24 16 24 24")
    off = rect(0, 6, w, h + 10, 18, INK) + rect(3, 9, w - 6, h + 6, 15, "#163066")
    off += rect(3, 9, w - 6, h - 4, 15, "#1c3a78") + rect(9, 13, w - 18, 8, 4, "#26498c")
    off += f'<rect x="0" y="{h - 3}" width="{w}" height="3" fill="{INK}"/>\n'
    svg("Tab_Unselected", w, h, off, border="24 16 24 24")

    # Toggle: a pill track and a round knob.
    w, h = 64, 32
    for state, fill, shade in (("On", "#56c84c", "#2f8f33"), ("Off", "#3a4663", "#262f47")):
        body = rect(0, 0, w, h, 16, INK) + rect(3, 3, w - 6, h - 6, 13, fill)
        body += rect(3, 3, w - 6, 8, 4, shade)
        svg(f"Toggle_Track_{state}", w, h, body, border="16 0 16 0")
    body = '<circle cx="16" cy="16" r="15" fill="#0b1430"/><circle cx="16" cy="17" r="12" fill="#c8d0e0"/>\n'
    body += '<circle cx="16" cy="15" r="12" fill="#ffffff"/><ellipse cx="13" cy="10" rx="6" ry="3.5" fill="#ffffff" opacity="0.9"/>\n'
    body += '<path d="M6 19 A11 11 0 0 0 26 19" fill="none" stroke="#dde3ee" stroke-width="3"/>\n'
    svg("Toggle_Knob", 32, 32, body)

    # Check box frame and its tick.
    body = rect(0, 0, 40, 40, 10, INK) + rect(3, 3, 34, 34, 7, "#0f2049") + rect(3, 8, 34, 29, 7, "#1b3670")
    svg("CheckBox_Frame", 40, 40, body)
    tick = "M9 21 L17 29 L32 10"
    body = f'<path d="{tick}" fill="none" stroke="{INK}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += f'<path d="{tick}" fill="none" stroke="#c47a12" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 1)"/>\n'
    body += f'<path d="{tick}" fill="none" stroke="#ffd45a" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
    svg("CheckBox_Check", 40, 40, body)

    # Slider: a dark groove, a gold fill and a round handle with a grip.
    body = rect(0, 0, 64, 16, 8, INK) + rect(2, 2, 60, 12, 6, "#0f2049") + rect(2, 7, 60, 7, 3.5, "#1b3670")
    svg("Slider_Track", 64, 16, body, border="8 0 8 0")
    body = rect(0, 0, 64, 16, 8, "#5a3508") + rect(2, 2, 60, 12, 6, "#f4b02c") + rect(5, 3, 54, 4, 2, "#ffe07a")
    svg("Slider_Fill", 64, 16, body, border="8 0 8 0")
    body = bevel(0, 0, 32, 40, 12, BUTTONS["Gold"], lip=5)
    for x in (11, 15, 19):
        body += f'<rect x="{x}" y="14" width="2" height="12" rx="1" fill="#8a5210"/>\n'
    svg("Slider_Handle", 32, 40, body)

    # Gauges: one frame, and a fill for each colour.
    body = rect(0, 0, 96, 24, 12, INK) + rect(3, 3, 90, 18, 9, "#0f2049") + rect(3, 3, 90, 5, 2.5, "#081233")
    svg("Gauge_Frame", 96, 24, body, border="12 0 12 0")
    for colour, look in GAUGES.items():
        if colour == "Exp":
            continue
        body = rect(0, 0, 96, 18, 9, look["shadow"]) + rect(0, 0, 96, 13, 6.5, look["body"])
        body += rect(5, 2, 86, 5, 2.5, look["light"])
        svg(f"Gauge_Fill_{colour}", 96, 18, body, border="9 0 9 0")
    look = GAUGES["Exp"]
    body = rect(0, 0, 96, 10, 5, look["shadow"]) + rect(0, 0, 96, 7, 3.5, look["body"])
    body += rect(4, 1, 88, 3, 1.5, look["light"])
    svg("Gauge_Fill_Exp", 96, 10, body, border="5 0 5 0")
    # The experience bar is thinner, with a gold rim.
    body = rect(0, 0, 96, 16, 8, INK) + rect(2, 2, 92, 12, 6, GOLD_DEEP) + rect(3, 3, 90, 10, 5, "#0f2049")
    svg("Gauge_Exp_Frame", 96, 16, body, border="8 0 8 0")

    # Card frames: a rarity rim round a tinted well; higher rarities gain corner gems.
    w, h = 128, 160
    for rank, (rarity, look) in enumerate(RARITIES.items()):
        body = rect(0, 0, w, h, 16, look["outline"]) + rect(3, 3, w - 6, h - 6, 13, look["shadow"])
        body += rect(3, 3, w - 6, h - 10, 13, look["body"]) + rect(8, 6, w - 16, 6, 3, look["light"])
        body += rect(11, 13, w - 22, h - 26, 8, look["outline"])
        # The well takes a deep tone of the rarity, lit along its top edge.
        body += rect(14, 16, w - 28, h - 32, 6, mix(look["shadow"], INK, 0.55))
        body += rect(14, 16, w - 28, 12, 6, mix(look["body"], INK, 0.35))
        body += f'<rect x="14" y="24" width="{w - 28}" height="4" fill="{mix(look["shadow"], INK, 0.45)}"/>\n'
        if rank >= 3:
            for cx, cy in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)):
                body += (f'<path d="M{cx} {cy - 8} L{cx + 8} {cy} L{cx} {cy + 8} L{cx - 8} {cy} Z" fill="{look["outline"]}"/>'
                         f'<path d="M{cx} {cy - 5} L{cx + 5} {cy} L{cx} {cy + 5} L{cx - 5} {cy} Z" fill="{look["light"]}"/>\n')
        svg(f"Card_Frame_{rarity}", w, h, body, border="32 32 32 32")
    body = rect(0, 0, w, h, 16, INK) + rect(3, 3, w - 6, h - 6, 13, GOLD_DEEP) + rect(3, 3, w - 6, h - 10, 13, GOLD_TRIM)
    body += rect(9, 9, w - 18, h - 18, 9, INK) + rect(11, 11, w - 22, h - 22, 7, "#23479a")
    body += '<g fill="#1a3778">' + "".join(
        f'<path d="M{x} {y - 10} L{x + 10} {y} L{x} {y + 10} L{x - 10} {y} Z"/>'
        for x in range(24, w - 16, 20) for y in range(24, h - 16, 20)) + "</g>\n"
    cx, cy = w / 2, h / 2
    body += f'<circle cx="{cx}" cy="{cy}" r="30" fill="{INK}"/><circle cx="{cx}" cy="{cy}" r="26" fill="{GOLD_TRIM}"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="20" fill="#23479a"/>\n'
    body += f'<path d="M{cx} {cy - 16} L{cx + 10} {cy} L{cx} {cy + 16} L{cx - 10} {cy} Z" fill="{GOLD_TRIM}"/>'
    body += f'<path d="M{cx} {cy - 16} L{cx + 10} {cy} L{cx} {cy} Z" fill="#fff1b8"/>\n'
    svg("Card_Back", w, h, body)

    # Close button: a red round plate with a white cross.
    body = '<circle cx="24" cy="24" r="23" fill="#450b0f"/><circle cx="24" cy="25" r="20" fill="#a5232b"/>\n'
    body += '<circle cx="24" cy="23" r="19" fill="#e2443f"/><ellipse cx="24" cy="13" rx="12" ry="5" fill="#ff8c7d"/>\n'
    cross = "M16 16 L32 32 M32 16 L16 32"
    body += f'<path d="{cross}" stroke="#450b0f" stroke-width="10" stroke-linecap="round" transform="translate(0 1)"/>\n'
    body += f'<path d="{cross}" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>\n'
    svg("Button_Close", 48, 48, body)

    # Back arrow on a blue plate.
    body = bevel(0, 0, 56, 48, 16, BUTTONS["Blue"], lip=5)
    arrow = "M14 22 L26 10 L26 17 L42 17 L42 27 L26 27 L26 34 Z"
    body += f'<path d="{arrow}" fill="#0b1f4d" stroke="#0b1f4d" stroke-width="5" stroke-linejoin="round"/>\n'
    body += f'<path d="{arrow}" fill="#ffffff"/>\n'
    svg("Button_Back", 56, 48, body)

    body = '<circle cx="12" cy="12" r="11" fill="#4a0a10"/><circle cx="12" cy="12" r="8.5" fill="#ee3b3b"/>'
    body += '<ellipse cx="10" cy="8.5" rx="4" ry="2.5" fill="#ffb3a8"/>\n'
    svg("Badge_Dot", 24, 24, body)

    # Drop-down: an input-like frame with a button strip on the right, and its arrow.
    body = rect(0, 0, 160, 48, 12, INK) + rect(3, 3, 154, 42, 9, "#0f2049") + rect(3, 8, 154, 37, 9, "#1b3670")
    body += rect(112, 3, 45, 42, 9, BUTTONS["Blue"]["shadow"]) + rect(112, 3, 45, 38, 9, BUTTONS["Blue"]["body"])
    body += f'<rect x="109" y="3" width="3" height="42" fill="{INK}"/>\n'
    svg("Dropdown_Frame", 160, 48, body, border="16 16 56 16")
    tri = "M3 3 L21 3 L12 14 Z"
    body = f'<path d="{tri}" fill="{INK}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/><path d="{tri}" fill="#ffffff"/>\n'
    svg("Dropdown_Arrow", 24, 16, body)

    body = rect(0, 0, 96, 48, 12, INK) + rect(3, 3, 90, 42, 9, "#dfe6f2") + rect(3, 3, 90, 6, 3, "#aab6cc")
    svg("Input_Frame", 96, 48, body, border="16 16 16 16")

    body = rect(0, 0, 16, 64, 8, INK) + rect(3, 3, 10, 58, 5, "#0f2049")
    svg("Scrollbar_Track", 16, 64, body, border="0 8 0 8")
    body = rect(0, 0, 16, 48, 8, INK) + rect(3, 3, 10, 42, 5, "#4f86dc") + rect(5, 5, 4, 38, 2, "#9cc4ff")
    svg("Scrollbar_Handle", 16, 48, body, border="0 8 0 8")

    # Tooltip balloon: a cream card and a tail that sits under its bottom edge.
    body = rect(0, 0, 96, 64, 14, INK) + rect(3, 3, 90, 58, 11, "#d9c9a0") + rect(3, 3, 90, 54, 11, "#fff6dc")
    svg("Tooltip_Frame", 96, 64, body, border="20 20 20 20")
    body = '<path d="M0 0 L24 0 L12 15 Z" fill="#0b1430"/><path d="M4 0 L20 0 L12 10 Z" fill="#d9c9a0"/>'
    body += '<rect x="3" y="0" width="18" height="2" fill="#d9c9a0"/>\n'
    svg("Tooltip_Tail", 24, 16, body, pivot="0.5 1")

    # A gold rule that stretches between two diamond ends; the ends stay in the fixed border columns.
    body = f'<rect x="8" y="2" width="112" height="4" fill="{INK}"/><rect x="8" y="3" width="112" height="2" fill="{GOLD_TRIM}"/>'
    for cx in (6, 122):
        body += f'<path d="M{cx} 0 L{cx + 4} 4 L{cx} 8 L{cx - 4} 4 Z" fill="{GOLD_TRIM}" stroke="{INK}" stroke-width="1"/>'
    body += "\n"
    svg("Divider", 128, 8, body, border="16 0 16 0")

    # Additive light: a round glow and a diagonal shine streak.
    defs = ('<defs><radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            '<stop offset="0.35" stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</radialGradient></defs>')
    svg("Fx_Glow", 128, 128, defs + '<circle cx="64" cy="64" r="64" fill="url(#g)"/>\n')
    defs = ('<defs><linearGradient id="s" x1="0" x2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#fff" stop-opacity="0.85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</linearGradient></defs>')
    svg("Fx_Shine", 64, 128, defs + '<path d="M24 0 L56 0 L40 128 L8 128 Z" fill="url(#s)"/>\n')

    defs = ('<defs><radialGradient id="d"><stop offset="0" stop-color="#000" stop-opacity="0.55"/>'
            '<stop offset="0.6" stop-color="#000" stop-opacity="0.3"/><stop offset="1" stop-color="#000" stop-opacity="0"/>'
            '</radialGradient></defs>')
    svg("Shadow_Soft", 64, 32, defs + '<ellipse cx="32" cy="16" rx="32" ry="16" fill="url(#d)"/>\n')
    # A panel shadow that stretches: blurred, so the nine-slice corners carry the fall-off.
    defs = ('<defs><filter id="b" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="8"/></filter></defs>')
    svg("Shadow_Panel", 96, 96, defs + '<rect x="24" y="28" width="48" height="48" rx="12" fill="#000" opacity="0.6" filter="url(#b)"/>\n',
        border="40 40 40 40")
    defs = ('<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.75"><stop offset="0.45" stop-color="#050a1e" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#050a1e" stop-opacity="0.85"/></radialGradient></defs>')
    svg("Vignette", 256, 144, defs + '<rect width="256" height="144" fill="url(#v)"/>\n')

    # Item and skill slots: a rimmed well, and a gold selection ring that lies over any slot or card.
    body = rect(0, 0, 80, 80, 14, INK) + rect(3, 3, 74, 74, 11, "#3866b8") + rect(3, 3, 74, 72, 11, "#29509a")
    body += rect(7, 7, 66, 66, 8, "#0f2049") + rect(7, 13, 66, 60, 8, "#162d62")
    svg("Slot_Frame", 80, 80, body, border="24 24 24 24")
    body = (f'<rect x="2" y="2" width="76" height="76" rx="14" fill="none" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="2" y="2" width="76" height="76" rx="14" fill="none" stroke="#ffd45a" stroke-width="3"/>'
            f'<rect x="5.5" y="5.5" width="69" height="69" rx="11" fill="none" stroke="#fff1b8" stroke-width="1.5" opacity="0.8"/>\n')
    svg("Frame_Select", 80, 80, body, border="24 24 24 24")

    svg("Pixel_White", 8, 8, '<rect width="8" height="8" fill="#fff"/>\n')

    icons()
    lock()


def icons():
    """Currency icons, 64 by 64: outline, body, a highlight and a shadow tone each."""
    # Gold coin, tilted a little, with an embossed crown mark.
    b = '<ellipse cx="32" cy="34" rx="26" ry="26" fill="#4a2a06"/>'
    b += '<ellipse cx="32" cy="35" rx="23" ry="22" fill="#c47a12"/><ellipse cx="32" cy="32" rx="23" ry="22" fill="#f4b02c"/>'
    b += '<ellipse cx="32" cy="32" rx="16" ry="15" fill="#d88e18"/><ellipse cx="32" cy="31" rx="16" ry="15" fill="#ffd04d"/>'
    b += '<path d="M22 38 L22 26 L27 31 L32 23 L37 31 L42 26 L42 38 Z" fill="#c47a12"/>'
    b += '<path d="M14 26 A20 19 0 0 1 30 13" fill="none" stroke="#fff3b0" stroke-width="4" stroke-linecap="round"/>\n'
    svg("Icon_Gold", 64, 64, b)

    # Gem: a cut jewel in magenta-pink with facets.
    out = "M20 8 L44 8 L58 24 L32 58 L6 24 Z"
    b = outlined(out, "#3a0a2e", "#e23d8e")
    b += '<path d="M6 24 L58 24 L32 58 Z" fill="#b0246b"/><path d="M20 24 L44 24 L32 58 Z" fill="#d2307f"/>'
    b += '<path d="M20 8 L44 8 L38 24 L26 24 Z" fill="#ff8cc4"/><path d="M20 8 L26 24 L6 24 Z" fill="#f45ea6"/>'
    b += '<path d="M23 11 L30 11 L27 19 Z" fill="#ffe3f1"/>\n'
    svg("Icon_Gem", 64, 64, b)

    # Equipment stone: a blue-grey ore lump with bright crystal veins.
    out = "M12 30 L22 12 L42 10 L56 26 L52 48 L30 56 L10 46 Z"
    b = outlined(out, "#141a2a", "#6f7f9c")
    b += '<path d="M10 46 L30 56 L52 48 L56 26 L40 40 L20 40 Z" fill="#4b5773"/>'
    b += '<path d="M22 12 L42 10 L36 22 L18 24 Z" fill="#a3b2cc"/>'
    b += '<path d="M26 30 L34 22 L40 30 L34 40 Z" fill="#1c2f6b"/><path d="M28 30 L34 24 L38 30 L34 37 Z" fill="#52c6ff"/>'
    b += '<path d="M32 27 L34 25 L35 29 Z" fill="#d8f6ff"/>\n'
    svg("Icon_Stone", 64, 64, b)

    # Character stone: a violet crystal cluster, for promotions.
    b = ""
    for points, dark, body, light in (
            ("M10 54 L14 30 L24 24 L28 54 Z", "#2c0d4d", "#7636b8", "#b57cf0"),
            ("M36 54 L40 26 L50 20 L54 54 Z", "#2c0d4d", "#7636b8", "#b57cf0"),
            ("M20 56 L24 16 L32 6 L40 16 L44 56 Z", "#2c0d4d", "#a65be8", "#e2c2ff")):
        b += outlined(points, dark, body)
    b += '<path d="M32 6 L40 16 L44 56 L32 56 Z" fill="#7636b8"/><path d="M26 18 L32 10 L31 40 L27 44 Z" fill="#e2c2ff"/>'
    b += '<rect x="6" y="54" width="52" height="6" rx="3" fill="#2c0d4d"/>\n'
    svg("Icon_StoneChar", 64, 64, b)

    # Ticket: an orange stub with notched sides and a perforation.
    out = "M6 18 L58 18 L58 27 A5 5 0 0 0 58 37 L58 46 L6 46 L6 37 A5 5 0 0 0 6 27 Z"
    b = '<g transform="rotate(-12 32 32)">' + outlined(out, "#4a2206", "#ff9a2e")
    b += '<path d="M6 38 L58 38 L58 46 L6 46 Z" fill="#d9661a"/>'
    b += '<rect x="10" y="21" width="44" height="5" rx="2.5" fill="#ffd08a"/>'
    b += '<g fill="#4a2206">' + "".join(f'<rect x="41" y="{y}" width="3" height="3"/>' for y in range(22, 44, 6)) + "</g>"
    b += '<path d="M22 26 L25 31 L31 31 L26 35 L28 41 L22 37 L16 41 L18 35 L13 31 L19 31 Z" fill="#fff1b8" stroke="#4a2206" stroke-width="1.5" stroke-linejoin="round"/></g>\n'
    svg("Icon_Ticket", 64, 64, b)

    # Experience: a teal orb with a bright star inside.
    b = '<circle cx="32" cy="32" r="27" fill="#0b3a44"/><circle cx="32" cy="33" r="24" fill="#1c8f9e"/><circle cx="32" cy="31" r="23" fill="#38cfd9"/>'
    star = "M32 14 L37 26 L50 27 L40 35 L43 48 L32 41 L21 48 L24 35 L14 27 L27 26 Z"
    b += f'<path d="{star}" fill="#0b3a44" stroke="#0b3a44" stroke-width="5" stroke-linejoin="round"/><path d="{star}" fill="#ffffff"/>'
    b += '<path d="M32 14 L37 26 L50 27 L40 35 L32 33 Z" fill="#e0fbff"/>'
    b += '<path d="M13 24 A21 21 0 0 1 26 11" fill="none" stroke="#c8fbf8" stroke-width="4" stroke-linecap="round"/>\n'
    svg("Icon_Exp", 64, 64, b)


def lock():
    """A padlock for locked slots and features."""
    b = '<path d="M15 22 V16 A9 9 0 0 1 33 16 V22" fill="none" stroke="#0b1430" stroke-width="10"/>'
    b += '<path d="M15 22 V16 A9 9 0 0 1 33 16 V22" fill="none" stroke="#b3bacb" stroke-width="4.5"/>'
    b += rect(6, 20, 36, 24, 6, "#4a2a06") + rect(9, 23, 30, 18, 4, "#c47a12") + rect(9, 23, 30, 14, 4, "#f4b02c")
    b += rect(12, 25, 24, 4, 2, "#ffe07a")
    b += '<circle cx="24" cy="31" r="3.5" fill="#4a2a06"/><rect x="22.5" y="31" width="3" height="6" rx="1.5" fill="#4a2a06"/>\n'
    svg("Icon_Lock", 48, 48, b)


def main():
    build()
    os.makedirs(OUT, exist_ok=True)
    for old in os.listdir(OUT):
        if old.endswith(".svg") and old[:-4] not in sprites:
            os.remove(os.path.join(OUT, old))
    for name, text in sprites.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"{len(sprites)} sprites")


if __name__ == "__main__":
    main()
