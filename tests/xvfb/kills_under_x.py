"""The real game and its server killed at random moments: SIGKILL of the game, of the server, or of both,
then started again on the same data folders. Whatever the server had committed before a kill is still
there after it (the player, the farm ladder, the gold, which only grows while the knight farms), and the
game comes back on its saved files: straight to touch to start, as the same player, never a new one.

Usage: kills_under_x.py PATH/TO/bin KILLS [SEED]
"""

import os
import random
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import first_start_under_x as x  # noqa: E402

GOLD = 202


class Server:
    """varnholt-server on a free port, its output in a file."""

    def __init__(self, program, data, port, log_path):
        self.log = open(log_path, "a", encoding="utf-8")
        self.proc = subprocess.Popen([program, "--port", str(port), "--data-dir", data], stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        deadline = time.monotonic() + x.WAIT
        while True:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return
            except OSError:
                if self.proc.poll() is not None or time.monotonic() > deadline:
                    raise x.Failure(f"start the server: it did not listen on {port} (exit {self.proc.poll()})")
                time.sleep(0.1)

    def kill(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
        self.proc.wait(timeout=20)
        self.log.close()


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def committed(store):
    """What the server has committed: players, and the first player's ladder and gold."""
    db = sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=10)
    try:
        players = db.execute("SELECT COUNT(*) FROM players").fetchone()[0]
        ladder = db.execute("SELECT COALESCE(MAX(farm_clear_max_stage_id), 0), COALESCE(MAX(farm_reach_max_stage_id), 0)"
                            " FROM knights WHERE player_uid = 1").fetchone()
        gold = db.execute("SELECT COALESCE(MAX(currency_amount), 0) FROM wallet WHERE player_uid = 1 AND currency_id = ?",
                          (GOLD,)).fetchone()[0]
        return {"players": players, "clear": ladder[0], "reach": ladder[1], "gold": gold}
    finally:
        db.close()


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    bin_dir = os.path.abspath(sys.argv[1])
    kills = int(sys.argv[2])
    dice = random.Random(int(sys.argv[3]) if len(sys.argv) == 4 else 20261229)
    game_program = os.path.join(bin_dir, "varnholt")
    server_program = os.path.join(bin_dir, "varnholt-server")
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAILED: {tool} is not installed (scripts/packages.txt lists it)", file=sys.stderr)
            return 1
    folder = tempfile.mkdtemp(prefix="varnholt-kills-")
    game_data = os.path.join(folder, "game")
    server_data = os.path.join(folder, "server")
    store = os.path.join(server_data, "server.db")
    log_path = os.path.join(folder, "game.log")
    server_log = os.path.join(folder, "server.log")
    port = free_port()
    url = f"http://127.0.0.1:{port}/"
    screen = server = game = None
    passed = False
    step = "start"
    tally = {"game": 0, "server": 0, "both": 0}

    def start_game():
        # The game plays against the server started here, never one of its own.
        return x.Game(game_program, game_data, screen.display, log_path, ["--server", url])

    try:
        screen = x.Screen()
        server = Server(server_program, server_data, port, server_log)
        step = "first start"
        game = start_game()
        x.first_start(screen, game)
        before = committed(store)
        for kill in range(kills):
            # Play on for a random while, then kill at a random moment.
            time.sleep(dice.uniform(0.5, 6.0))
            target = dice.choice(["game", "server", "both"])
            tally[target] += 1
            step = f"kill {kill + 1} of the {target}"
            seen = committed(store)
            if target in ("server", "both"):
                server.kill()
            if target in ("game", "both"):
                game.stop(graceful=False)
            if target in ("server", "both"):
                server = Server(server_program, server_data, port, server_log)
            after = committed(store)
            for key in ("clear", "reach", "gold"):
                if after[key] < seen[key]:
                    raise x.Failure(f"{step}: the server lost what it had committed: {key} {seen[key]} -> {after[key]}")
            if after["players"] != 1:
                raise x.Failure(f"{step}: the server holds {after['players']} players, not the one")
            if target in ("game", "both"):
                game = start_game()
                x.second_start(screen, game)
        step = "quit"
        fault = game.exit_fault(game_program)
        game = None
        if fault:
            raise x.Failure(f"quit after the kills: {fault}")
        last = committed(store)
        print(f"passed: {kills} kills ({tally['game']} of the game, {tally['server']} of the server, "
              f"{tally['both']} of both); the player kept, ladder {before['clear']}->{last['clear']}, "
              f"gold {before['gold']:.0f}->{last['gold']:.0f}")
        passed = True
        return 0
    except x.Failure as failure:
        print(f"FAILED at {failure}", file=sys.stderr)
        return 1
    except Exception as error:  # a fault of this script still names the step and cleans up
        print(f"FAILED during {step}: {error!r}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.stop(graceful=False)
        if server is not None:
            server.kill()
        if screen is not None:
            screen.stop()
        if not passed:
            for path in (log_path, server_log):
                if os.path.exists(path):
                    with open(path, encoding="utf-8", errors="replace") as log:
                        tail = log.readlines()[-60:]
                    print(f"{os.path.basename(path)} ends:\n" + "".join(tail), file=sys.stderr)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
