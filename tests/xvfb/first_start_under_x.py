"""The real game under a real X server: a first start clicked through with xdotool, then a second start on
the same data folder that goes straight to touch to start. The game runs its own server on a loopback
port, so every request crosses a real socket. Where the game is comes from its log on stderr.

Usage: first_start_under_x.py PATH/TO/varnholt
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# Where the controls are on the 1280x720 canvas, in screen pixels from the top-left corner, worked out from
# the login screen's, the intro's and the test sheet's templates.
SKIP = (1178, 50)
TERMS_TOGGLE = (316, 264)
PRIVACY_TOGGLE = (316, 328)
PUSH_NIGHT_TOGGLE = (332, 484)
AGREE = (640, 576)
PUSH_OK = (640, 488)
GUEST = (640, 464)
SHEET_FIRST = (512, 496)
NAME_FIELD = (640, 344)
NAME_CONFIRM = (640, 504)
ANYWHERE = (640, 360)

# The game shows nothing for a moment while it builds a screen, and a loaded machine is slow; these are
# limits, not pauses, except where noted.
WAIT = 60
WAIT_LONG = 120


class Failure(Exception):
    pass


class Game:
    """The game's process and its stderr, read on a thread so that a wait can time out."""

    def __init__(self, program, data, display, log_path, extra=()):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        self.lines = []
        self.cond = threading.Condition()
        self.log = open(log_path, "a", encoding="utf-8")
        self.proc = subprocess.Popen(
            [program, "--data-dir", data, "--window", "1280x720", *extra],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            start_new_session=True)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.proc.stderr:
            line = raw.decode("utf-8", "replace").rstrip("\n")
            self.log.write(line + "\n")
            self.log.flush()
            with self.cond:
                self.lines.append(line)
                self.cond.notify_all()
        with self.cond:
            self.cond.notify_all()

    def mark(self):
        with self.cond:
            return len(self.lines)

    def until(self, step, text, since=0, limit=WAIT):
        """Waits for a log line that contains the text, after the given mark."""
        deadline = time.monotonic() + limit
        with self.cond:
            while True:
                for line in self.lines[since:]:
                    if text in line:
                        return
                if self.proc.poll() is not None and not self.reader.is_alive():
                    raise Failure(f"{step}: the game ended (exit {self.proc.returncode}) before '{text}'")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure(f"{step}: no '{text}' in the game's log within {limit} s")
                self.cond.wait(min(left, 0.5))

    def seen(self, text, since=0):
        with self.cond:
            return any(text in line for line in self.lines[since:])

    def exit_fault(self, program):
        """Stops the game; None when it ended cleanly, else what went wrong."""
        code = self.stop(graceful=True)
        if code == 0:
            return None
        with self.cond:
            why = system_leaks_only(list(self.lines), program)
        return None if why is None else f"the game exited {code}: {why}"

    def stop(self, graceful):
        if self.proc.poll() is None and graceful:
            try:
                self.proc.send_signal(signal.SIGTERM)
                self.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                pass
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait(timeout=20)
        self.reader.join(timeout=10)
        self.log.close()
        return self.proc.returncode


class Screen:
    """A fresh X server on a free display, and xdotool against it."""

    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        number = b""
        deadline = time.monotonic() + 30
        os.set_blocking(read, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                os.close(read)
                self.stop()
                raise Failure("start the X server: no display number from Xvfb within 30 s")
            try:
                chunk = os.read(read, 16)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            self.stop()
            raise Failure("start the X server: Xvfb gave no display number")
        self.display = ":" + number.decode().strip()

    def xdotool(self, step, *args):
        env = dict(os.environ, DISPLAY=self.display)
        try:
            done = subprocess.run(["xdotool", *args], env=env, capture_output=True, timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure(f"{step}: xdotool {' '.join(args)} took over 20 s")
        if done.returncode != 0:
            raise Failure(f"{step}: xdotool {' '.join(args)} failed: {done.stderr.decode().strip()}")
        return done.stdout.decode()

    def click(self, step, at):
        self.xdotool(step, "mousemove", "--sync", str(at[0]), str(at[1]))
        self.xdotool(step, "mousedown", "1")
        time.sleep(0.1)
        self.xdotool(step, "mouseup", "1")

    def wait_window(self, step, game, limit=WAIT):
        """Waits until the game's window is mapped, then gives it the keyboard."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if game.proc.poll() is not None:
                raise Failure(f"{step}: the game ended (exit {game.proc.returncode}) before its window showed")
            env = dict(os.environ, DISPLAY=self.display)
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Varnholt"], env=env,
                                   capture_output=True, timeout=20)
            window = found.stdout.decode().split()
            if found.returncode == 0 and window:
                self.xdotool(step, "windowfocus", window[0])
                return
            time.sleep(0.25)
        raise Failure(f"{step}: no game window within {limit} s")

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait(timeout=10)


SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def system_leaks_only(lines, program):
    """Why a failed exit is the game's fault, or None when it is a leak report of the X and GL libraries
    alone. Under the X server the window system's libraries (D-Bus, fontconfig, a GL driver that is
    unloaded before the report) keep memory to the end; a leak with any frame in the game's own code, or
    any other sanitizer report, is the game's fault."""
    report = [i for i, line in enumerate(lines) if "ERROR: LeakSanitizer: detected memory leaks" in line]
    if not report:
        return "no leak report explains it"
    for line in lines:
        if "ERROR: AddressSanitizer" in line or "runtime error:" in line:
            return f"a sanitizer spoke: {line.strip()}"
    for line in lines[report[0]:]:
        if line.lstrip().startswith("#") and (SOURCE_ROOT in line or program in line):
            return f"a leak in the game's own code: {line.strip()}"
    return None


def shows(name):
    return f"the login screen shows {name}"


def first_start(screen, game):
    screen.wait_window("open the window", game)
    # The intro skips on its button; it also ends by itself, so pressing again until the consent shows is
    # safe: over the login screen that corner holds no control.
    mark = game.mark()
    deadline = time.monotonic() + WAIT
    while not game.seen(shows("Terms"), mark):
        if time.monotonic() > deadline:
            raise Failure(f"skip the intro: the consent did not show within {WAIT} s")
        if game.proc.poll() is not None:
            raise Failure(f"skip the intro: the game ended (exit {game.proc.returncode})")
        screen.click("skip the intro", SKIP)
        time.sleep(1)

    time.sleep(0.5)
    for at in (TERMS_TOGGLE, PRIVACY_TOGGLE, PUSH_NIGHT_TOGGLE):
        screen.click("consent", at)
        time.sleep(0.3)
    mark = game.mark()
    screen.click("consent", AGREE)
    game.until("consent", shows("PushCheck"), mark)

    time.sleep(0.5)
    mark = game.mark()
    screen.click("push summary", PUSH_OK)
    game.until("provider choice", shows("Providers"), mark)

    time.sleep(0.5)
    screen.click("provider choice", GUEST)
    # The test sheet is built inside that press; give it a moment to be laid out.
    time.sleep(1.5)
    mark = game.mark()
    screen.click("test sign-in sheet", SHEET_FIRST)
    game.until("test sign-in sheet", shows("NickName"), mark, WAIT_LONG)

    time.sleep(0.5)
    screen.click("nickname", NAME_FIELD)
    time.sleep(0.3)
    screen.xdotool("nickname", "type", "--delay", "60", "Aldric")
    time.sleep(0.5)
    mark = game.mark()
    screen.click("nickname", NAME_CONFIRM)
    game.until("nickname", shows("TouchToStart"), mark, WAIT_LONG)
    enter_game(screen, game, "first start")


def enter_game(screen, game, start):
    time.sleep(0.5)
    mark = game.mark()
    screen.click(f"{start}: touch to start", ANYWHERE)
    game.until(f"{start}: touch to start", "End InitializeApp", mark)
    game.until(f"{start}: chart download", "entering DataLoadContent", mark, WAIT_LONG)
    game.until(f"{start}: game scene", "entering InGameContent", mark, WAIT_LONG)


def second_start(screen, game):
    screen.wait_window("second start: open the window", game)
    game.until("second start: touch to start", shows("TouchToStart"), 0, WAIT_LONG)
    for step in ("Terms", "NickName", "Providers"):
        if game.seen(shows(step)):
            raise Failure(f"second start: the login screen showed {step} again")
    enter_game(screen, game, "second start")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAILED: {tool} is not installed (scripts/packages.txt lists it)", file=sys.stderr)
            return 1
    folder = tempfile.mkdtemp(prefix="varnholt-x-")
    data = os.path.join(folder, "data")
    log_path = os.path.join(folder, "game.log")
    screen = None
    game = None
    passed = False
    step = "start the X server"
    try:
        screen = Screen()
        step = "first start"
        game = Game(program, data, screen.display, log_path)
        first_start(screen, game)
        fault = game.exit_fault(program)
        game = None
        if fault:
            raise Failure(f"quit after the first start: {fault}")
        step = "second start"
        game = Game(program, data, screen.display, log_path)
        second_start(screen, game)
        fault = game.exit_fault(program)
        game = None
        if fault:
            raise Failure(f"quit after the second start: {fault}")
        print("passed: a first start and a second start under X")
        passed = True
        return 0
    except Failure as failure:
        print(f"FAILED at {failure}", file=sys.stderr)
        return 1
    except Exception as error:  # a fault of this script still names the step and cleans up
        print(f"FAILED during {step}: {error!r}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.stop(graceful=False)
        if screen is not None:
            screen.stop()
        if not passed and os.path.exists(log_path):
            with open(log_path, encoding="utf-8", errors="replace") as log:
                tail = log.readlines()[-120:]
            if tail:
                print("the game's log ends:\n" + "".join(tail), file=sys.stderr)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
