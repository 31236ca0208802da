"""Builds content/ into the given folder: atlases, sounds, asset packages, loose resources and the chart archive.

Usage: build.py OUT [--source DIR]; the sources default to this script's folder. Whatever is up to date is skipped; a broken source stops the build with one line that
names it.
"""

import concurrent.futures
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pipeline import atlas, charts, package, sound, units  # noqa: E402
from pipeline.errors import ContentError, display  # noqa: E402
from pipeline.stamps import Stamps  # noqa: E402

WORKERS = 3


class Job:
    """One step with its stamp: what it is called, the key of its inputs, and how to run it."""

    def __init__(self, label, key, source, run):
        self.label, self.key, self.source, self.run = label, key, source, run


def source_jobs(unit, stamps):
    jobs = []
    for name, (folder, svgs) in unit.atlases.items():
        inputs = svgs + [p for p in [os.path.join(folder, "atlas.json")] if os.path.exists(p)]
        work = os.path.join(unit.work, "atlas", name)
        key = stamps.key(atlas.STEP, [atlas.__file__] + inputs, [name])
        jobs.append(Job(f"atlas {unit.name}/{name}", key, folder,
                        lambda name=name, folder=folder, svgs=svgs, work=work: atlas.build(name, folder, svgs, work)))
    for source in unit.sounds:
        stem, ext = os.path.splitext(os.path.basename(source))
        out = os.path.join(unit.work, "sound", stem + ".wav")
        step = sound.STEP_MUSIC if ext == ".abc" else sound.STEP_EFFECT
        maker = sound.music if ext == ".abc" else sound.effect
        key = stamps.key(step, [sound.__file__, source])

        def run(source=source, out=out, maker=maker):
            os.makedirs(os.path.dirname(out), exist_ok=True)
            maker(source, out + ".tmp.wav")
            os.replace(out + ".tmp.wav", out)
            return [out]

        jobs.append(Job(f"sound {unit.name}/{stem}", key, source, run))
    return jobs


def chart_job(unit, source_root, out_dir, stamps):
    """The generator runs as a step of the LocalChart unit: its two shipped tables are copied with the unit's
    own files, and the chart archive goes beside the packages."""
    folder = os.path.join(source_root, "charts")
    if unit.name != "LocalChart" or not os.path.isdir(folder):
        return []
    key = stamps.key(charts.STEP, [charts.__file__] + charts.sources(folder))
    work = os.path.join(out_dir, ".work", "charts")
    return [Job("charts", key, folder, lambda: charts.build(folder, work, out_dir))]


def run_all(pool, jobs, stamps):
    """Runs the jobs that are not fresh; returns every job's products and the errors met."""
    products, errors, pending = {}, [], {}
    for job in jobs:
        done = stamps.fresh(job.label, job.key)
        if done is not None:
            products[job.label] = done
        else:
            stamps.forget(job.label)
            pending[pool.submit(job.run)] = job
    for future in concurrent.futures.as_completed(pending):
        job = pending[future]
        try:
            products[job.label] = future.result()
        except ContentError as e:
            errors.append(str(e))
            continue
        except OSError as e:
            errors.append(f"{display(job.source)}: {e.strerror}: {display(e.filename or '')} ({job.label})")
            continue
        except Exception as e:  # a source shaped in a way no check foresaw still names its file
            errors.append(f"{display(job.source)}: {type(e).__name__}: {e} ({job.label})")
            continue
        stamps.mark(job.label, job.key, products[job.label])
        print(f"content: built {job.label}", flush=True)
    return products, errors


def prune(out_dir, made):
    """Removes packages and loose files whose sources are gone."""
    for kind in ("AssetBundle", "Resources", "LocalChart"):
        for folder, _, files in os.walk(os.path.join(out_dir, kind)):
            for f in files:
                path = os.path.join(folder, f)
                if path not in made:
                    os.remove(path)


def build(out_dir, source_root):
    out_dir = os.path.abspath(out_dir)
    stamps = Stamps(out_dir)
    found = units.find(source_root, out_dir)
    lower = {}
    for unit in found:
        if unit.zipped and unit.target in lower:
            raise ContentError(unit.folder, f"package name clashes with {lower[unit.target]} in lower case")
        lower[unit.target] = unit.name

    per_unit = {unit.name: source_jobs(unit, stamps) + chart_job(unit, source_root, out_dir, stamps) for unit in found}
    with concurrent.futures.ThreadPoolExecutor(max_workers=WORKERS) as pool:
        products, errors = run_all(pool, [j for jobs in per_unit.values() for j in jobs], stamps)
        if errors:
            return errors
        package_jobs = []
        for unit in found:
            made = sorted(p for j in per_unit[unit.name] for p in products[j.label] if not p.endswith(".zip"))
            key = stamps.key(package.STEP, [package.__file__] + unit.files,
                             [unit.target] + [j.label + "=" + j.key for j in per_unit[unit.name]])
            package_jobs.append(Job(f"package {unit.name}", key, unit.folder,
                                    lambda unit=unit, made=made: package.build(unit, made)))
        made, errors = run_all(pool, package_jobs, stamps)
    if not errors:
        prune(out_dir, {path for paths in made.values() for path in paths})
        if not any(j.label == "charts" for jobs in per_unit.values() for j in jobs):
            archive = os.path.join(out_dir, charts.ARCHIVE)
            if os.path.exists(archive):
                os.remove(archive)
    stamps.save()
    return errors


def main(argv):
    args = argv[1:]
    source_root = os.path.dirname(os.path.abspath(__file__))
    if len(args) == 3 and args[1] == "--source":
        source_root = os.path.abspath(args[2])
    elif len(args) != 1:
        print("usage: build.py OUT [--source DIR]", file=sys.stderr)
        return 2
    try:
        errors = build(args[0], source_root)
    except ContentError as e:
        errors = [str(e)]
    for error in errors:
        print(f"content: error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
