"""Runs the chart generator and packs its forty files into the chart archive the server hands out."""

import os
import subprocess
import sys
import zipfile

from .errors import ContentError
from .package import ZIP_TIME

STEP = "charts 1 generate zip deflate fixed-time"
ARCHIVE = "chart.zip"


def sources(charts_dir):
    """The generator's files: any change to them makes new charts."""
    return sorted(os.path.join(charts_dir, f) for f in os.listdir(charts_dir) if f.endswith(".py"))


def build(charts_dir, work, out_dir):
    """Writes OUT/chart.zip; returns it and the two shipped tables, which the LocalChart unit copies."""
    script = os.path.join(charts_dir, "make_charts.py")
    if not os.path.isfile(script):
        raise ContentError(charts_dir, "the chart folder needs make_charts.py")
    result = subprocess.run([sys.executable, "-B", script, work], capture_output=True, text=True)
    if result.returncode != 0:
        lines = (result.stderr or result.stdout).strip().splitlines()
        raise ContentError(script, lines[-1] if lines else f"failed with status {result.returncode}")
    charts = os.path.join(work, "charts")
    names = sorted(f for f in os.listdir(charts) if f.endswith(".json"))
    archive = os.path.join(out_dir, ARCHIVE)
    tmp = archive + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
        for name in names:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(charts, name), "rb") as f:
                z.writestr(info, f.read())
    os.replace(tmp, archive)
    local = os.path.join(work, "LocalChart")
    return [archive] + sorted(os.path.join(local, f) for f in os.listdir(local))
