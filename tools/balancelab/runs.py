"""Runs one autoplay a seed in parallel processes and reads their reports."""
import csv
import os
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor


class RunFailed(Exception):
    pass


def game_binary():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    binary = os.environ.get("SPINNERS_BIN", os.path.join(repo, "build", "release", "spinners"))
    if not os.access(binary, os.X_OK):
        raise RunFailed(f"no game at {binary} (build it with tools/build-release, or set SPINNERS_BIN)")
    return binary


def play_one(binary, seed, levels, mode, content, work):
    """One seed's autoplay on its own new folder; its CSV rows as dicts."""
    report = os.path.join(work, f"seed-{seed}.csv")
    args = [binary, "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed),
            "--data-dir", os.path.join(work, f"data-{seed}"), "--report", report]
    if mode != "main":
        args += ["--mode", mode]
    if content:
        args += ["--content", content]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
    if done.returncode != 0 or not os.path.exists(report):
        tail = "\n".join(done.stderr.strip().splitlines()[-3:])
        raise RunFailed(f"seed {seed}: the autoplay exited with {done.returncode}: {tail}")
    with open(report, newline="") as f:
        return list(csv.DictReader(f))


def play_all(binary, seeds, levels, mode, contents, jobs):
    """For each content folder (None: the shipped one), {seed: rows} and the
    wall time until its last seed ended; all runs share one pool of `jobs`
    processes, so a comparison costs no idle cores."""
    start = time.monotonic()
    ended = [0.0] * len(contents)
    with tempfile.TemporaryDirectory(prefix="balance-") as work:
        def run(i, seed):
            folder = os.path.join(work, str(i))
            os.makedirs(folder, exist_ok=True)
            rows = play_one(binary, seed, levels, mode, contents[i], folder)
            ended[i] = max(ended[i], time.monotonic() - start)
            return rows
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = [{s: pool.submit(run, i, s) for s in seeds} for i in range(len(contents))]
            played = [{s: f.result() for s, f in side.items()} for side in futures]
    return list(zip(played, ended))
