"""The real game in a real window under a virtual X server: how soon after the program starts its title
shows, and how much processor time it takes at rest on the title, shown and minimised.

A first start is clicked through to the battle screen (so that the charts are cached), then the game is
started again STARTS times on the same data folder. Each start is timed from just before the program is
started to the first picture of the title on the screen, which is read from the X server as the game
draws; the first of them is the first since the program was first run (cold), the others follow it (warm).
On the last start, at rest on touch to start, the process's and its main thread's processor time are read
over ten seconds with the window shown, then with it unmapped, which the game takes as minimised.

Usage: window_start.py PATH/TO/varnholt [STARTS] [SHOT.png]
"""

import ctypes
import os
import shutil
import struct
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "xvfb"))
import first_start_under_x as under_x  # noqa: E402

REST_SECONDS = 10
WIDTH, HEIGHT = 1280, 720
# The root window of a bare X server shows two colours, an opened window one; the title a great many.
TITLE_COLOURS = 16


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class ScreenReader:
    """Reads what the X server shows, through Xlib."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise under_x.Failure(f"open the display {display}")
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def pixels(self):
        """The screen as rows of 32-bit pixels (BGRX)."""
        image = self.x.XGetImage(self.dpy, self.root, 0, 0, WIDTH, HEIGHT, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        stride = image.contents.bytes_per_line
        data = ctypes.string_at(image.contents.data, stride * HEIGHT)
        self.x.XFree(image.contents.data)
        self.x.XFree(image)
        return data, stride

    def colours(self):
        got = self.pixels()
        if got is None:
            return 0, None
        data, stride = got
        seen = {data[at:at + 3] for row in range(0, HEIGHT, 12) for at in range(row * stride, row * stride + WIDTH * 4, 44)}
        return len(seen), got


def save_png(path, got):
    data, stride = got
    rows = b"".join(b"\0" + bytes(b for px in range(WIDTH) for b in (data[y * stride + px * 4 + 2],
                                                                         data[y * stride + px * 4 + 1],
                                                                         data[y * stride + px * 4]))
                    for y in range(HEIGHT))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def time_to_title(reader, game, started, limit=30):
    """Seconds from the start to the first frame of a screen with a picture (the title, or the intro of a
    first start), and that frame."""
    deadline = started + limit
    while time.monotonic() < deadline:
        count, got = reader.colours()
        if count >= TITLE_COLOURS:
            return time.monotonic() - started, got
        if game.proc.poll() is not None:
            raise under_x.Failure(f"the game ended (exit {game.proc.returncode}) before its title showed")
        time.sleep(0.005)
    raise under_x.Failure(f"no title within {limit} s")


def cpu_ticks(pid, thread=None):
    path = f"/proc/{pid}/task/{thread}/stat" if thread else f"/proc/{pid}/stat"
    with open(path) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # user and system time


def rest_share(pid, seconds=REST_SECONDS):
    """The process's and its main thread's processor time over `seconds`, as shares of one core."""
    tick = os.sysconf("SC_CLK_TCK")
    whole, main = cpu_ticks(pid), cpu_ticks(pid, pid)
    time.sleep(seconds)
    return (cpu_ticks(pid) - whole) / tick / seconds, (cpu_ticks(pid, pid) - main) / tick / seconds


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    shot = sys.argv[3] if len(sys.argv) > 3 else None
    folder = tempfile.mkdtemp(prefix="varnholt-window-")
    data = os.path.join(folder, "data")
    log_path = os.path.join(folder, "game.log")
    screen = game = None
    try:
        screen = under_x.Screen()
        reader = ScreenReader(screen.display)
        started = time.monotonic()
        game = under_x.Game(program, data, screen.display, log_path)
        seconds, _ = time_to_title(reader, game, started)
        print(f"first start, a fresh data folder: the intro shows {seconds:.3f} s after the program starts")
        under_x.first_start(screen, game)
        game.stop(graceful=True)
        times = []
        for start in range(starts):
            time.sleep(1)  # the X server shows its bare root again
            started = time.monotonic()
            game = under_x.Game(program, data, screen.display, log_path)
            seconds, frame = time_to_title(reader, game, started)
            times.append(seconds)
            print(f"start {start + 1}: the title shows {seconds:.3f} s after the program starts", flush=True)
            if start == 0 and shot:
                save_png(shot, frame)
            if start < starts - 1:
                game.stop(graceful=True)
        game.until("rest", under_x.shows("TouchToStart"), 0, under_x.WAIT_LONG)
        time.sleep(2)
        shown = rest_share(game.proc.pid)
        print(f"at rest on the title, shown: the process {shown[0]:.1%} of a core, its main thread {shown[1]:.1%}; "
              f"resident {resident_mb(game.proc.pid):.0f} MB")
        found = screen.xdotool("find the window", "search", "--onlyvisible", "--name", "Varnholt").split()
        screen.xdotool("minimise", "windowunmap", found[0])
        time.sleep(1)
        hidden = rest_share(game.proc.pid)
        print(f"at rest on the title, minimised: the process {hidden[0]:.1%} of a core, its main thread {hidden[1]:.1%}")
        screen.xdotool("restore", "windowmap", found[0])
        game.stop(graceful=True)
        game = None
        warm = sorted(times[1:]) or times
        print(f"cold {times[0]:.3f} s; warm {warm[0]:.3f}-{warm[-1]:.3f} s (median {warm[len(warm) // 2]:.3f})")
        return 0
    except under_x.Failure as failure:
        print(f"FAILED at {failure}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.stop(graceful=False)
        if screen is not None:
            screen.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
