"""Remembers what each output was built from, so that an unchanged input costs one look-up."""

import hashlib
import json
import os


class Stamps:
    """A stamp per output holds the hash of its inputs and tool step; file hashes are cached by mtime."""

    def __init__(self, out_dir):
        self.folder = os.path.join(out_dir, ".stamps")
        self.cache_path = os.path.join(self.folder, "files.json")
        try:
            with open(self.cache_path, encoding="utf-8") as f:
                self.cache = json.load(f)
        except (OSError, ValueError):
            self.cache = {}
        self.cache_dirty = False

    def file_hash(self, path):
        st = os.stat(path)
        key = [st.st_mtime_ns, st.st_size]
        entry = self.cache.get(path)
        if entry and entry[:2] == key:
            return entry[2]
        with open(path, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        self.cache[path] = key + [digest]
        self.cache_dirty = True
        return digest

    def key(self, step, files, extra=()):
        """The hash of a tool step description, the given files' names and contents, and extra strings."""
        h = hashlib.sha256(step.encode())
        for path in files:
            h.update(b"\0" + os.path.basename(path).encode() + b"\0" + self.file_hash(path).encode())
        for item in extra:
            h.update(b"\1" + str(item).encode())
        return h.hexdigest()

    def _path(self, output):
        return os.path.join(self.folder, output.replace("/", "__").replace(":", "--") + ".stamp")

    def fresh(self, output, key):
        """The files an output made, if it was built from this key and they all still exist; else None."""
        try:
            with open(self._path(output), encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError:
            return None
        if not lines or lines[0] != key or not all(os.path.exists(p) for p in lines[1:]):
            return None
        return lines[1:]

    def mark(self, output, key, products):
        os.makedirs(self.folder, exist_ok=True)
        with open(self._path(output), "w", encoding="utf-8") as f:
            f.write("\n".join([key] + list(products)) + "\n")

    def forget(self, output):
        try:
            os.remove(self._path(output))
        except OSError:
            pass

    def save(self):
        if not self.cache_dirty:
            return
        os.makedirs(self.folder, exist_ok=True)
        self.cache = {p: v for p, v in self.cache.items() if os.path.exists(p)}
        tmp = self.cache_path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.cache, f)
        os.replace(tmp, self.cache_path)
