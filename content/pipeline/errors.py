"""The one error type of the content build: a bad source file and what is wrong with it."""

import os


class ContentError(Exception):
    def __init__(self, path, message):
        super().__init__(f"{display(path)}: {message}")
        self.path = path


def display(path):
    """A path as the developer knows it: relative to the repository when it lies inside it."""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    path = os.path.abspath(path)
    return os.path.relpath(path, root) if path.startswith(root + os.sep) else path
