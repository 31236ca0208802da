"""What the screens' sign sheets share: the outline ink, the SVG page, the round sign under a picture, an
outlined shape, and writing a sheet's sprites into its atlas folder."""

import os

INK = "#0b1430"


def page(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}</svg>\n')


def disc(fill, rim):
    return (f'<circle cx="32" cy="32" r="30" fill="{INK}"/><circle cx="32" cy="32" r="27" fill="{rim}"/>'
            f'<circle cx="32" cy="32" r="23" fill="{fill}"/>'
            f'<path d="M14 30 A18 18 0 0 1 32 12" fill="none" stroke="#ffffff55" stroke-width="4" stroke-linecap="round"/>')


def outlined(path, body, shadow=None, width=5):
    b = f'<path d="{path}" fill="{INK}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'
    b += f'<path d="{path}" fill="{shadow or body}"/>'
    return b


def write_sheet(out, sprites):
    """Writes every sprite as NAME.svg into the folder, and removes the folder's sprites no longer drawn."""
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".svg") and old[:-4] not in sprites:
            os.remove(os.path.join(out, old))
    for name, text in sprites.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
